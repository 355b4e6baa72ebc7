// The main window driven as a user would: controls found by their names,
// messages collected through the message hook (one test answers a real box).

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "../plot/image_probe.h"
#include "commands/program_state.h"
#include "model/integration_steps.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/busy_cursor.h"
#include "ui/message.h"
#include "ui/plot_image.h"
#include "window_test_support.h"

using namespace quandrel;

namespace {

// The tests compare these texts with the shown messages character for character, so a rewording in
// the program has to be repeated here. The four that recur in several rows are kept as constants,
// the others stand in their rows.
const QString LengthMessage = QStringLiteral("Неверное значение длины вибратора.");
const QString HeightMessage = QStringLiteral("Неверное значение высоты.");
const QString FrequencyMessage = QStringLiteral("Неверное значение частоты.");
const QString AngleMessage = QStringLiteral(
    "Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и "
    "всегда <90 град).");

// In the plot, blue belongs to the gain trace, grey to the grid and white to the ground it is
// drawn on: the start picture must have grey and white but no blue, and a calculation adds the
// blue.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Gray = qRgb(128, 128, 128);
const QRgb White = qRgb(255, 255, 255);

// Counts over the whole picture. The leading :: picks the three-argument function of the global
// namespace, which this one of the same name would otherwise hide.
int CountPixels(const QImage& image, QRgb colour) {
    return ::CountPixels(image, image.rect(), colour);
}

// What a failed command must leave exactly as it was.
struct VisibleState {
    QString memo;
    // Filled with a detached copy, so that what a command draws later cannot reach the picture
    // kept for the comparison.
    QImage plot;
    QString length;
    // The program-wide CalcDone flag, which no control shows directly; menuItemEnabled is its
    // visible counterpart.
    bool calcDone;
    bool menuItemEnabled;
};

}  // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. A slot whose name
// ends in _data fills the table for the test of the same name, which then runs once for each row
// and reads it with QFETCH. The tests share nothing but the helpers below, since the program is
// built anew for each run.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init before and cleanup after each test, and for a test with a table around
    // each single row, so edits made by one row do not reach the next.
    void init();
    void cleanup();

    void everyControlCarriesItsMemberName();
    void controlsStartWithTheirCaptionsAndTexts();
    void windowIsScaledFromTheDesignResolution();
    void controlsAreScaledFromTheDesignResolution_data();
    void controlsAreScaledFromTheDesignResolution();
    void captionsAreNeverCutOrCovered();
    void tabOrderFollowsTheLayout();
    void mainWindowPointerFollowsTheWindow();

    void startShowsTheEmptyGridAndNoResult();
    void calculationWritesTheTwoLinesAndTheTrace();
    void secondCalculationReplacesTheLines();
    void failedCommandShowsItsMessageAndChangesNothing_data();
    void failedCommandShowsItsMessageAndChangesNothing();
    void failureAfterSuccessKeepsTheEarlierResult();
    void searchWritesTheOptimumLength();
    void busyCursorLastsForItsScope();
    void applyResultShowsOnlyTheResult();

    void idealGroundBoxSwitchesTheGroundFields();
    void typedHeightRaisesTheStepCount_data();
    void typedHeightRaisesTheStepCount();
    void stepCountIsNeverLowered();
    void typedLengthLeavesTheStepCount();

    void fieldDoubleClickChecksBeforeOpeningTheConverter_data();
    void fieldDoubleClickChecksBeforeOpeningTheConverter();
    void memoDoubleClickDoesNothingBeforeACalculation();
    void efficiencyWindowOpensAfterACalculation_data();
    void efficiencyWindowOpensAfterACalculation();

    void realMessageBoxShowsTitleTextAndOneButton();
    void programSetsTitleIconAndDesktopName();

    void disabledMainWindowTakesNoDoubleClick();
    void pastedTabsAndLineBreaksCountAsBlanks_data();
    void pastedTabsAndLineBreaksCountAsBlanks();
    void keyboardRunsTheCalculation_data();
    void keyboardRunsTheCalculation();
    void menuKeyOpensThePopupMenus_data();
    void menuKeyOpensThePopupMenus();
    void memoMenuOffersTheEfficiencyWindow();
    void memoShowsItsFocusWhenTabReachesIt();
    void everyInputFieldExplainsItself();
    void searchShowsTheHourglass();

  private:
    template <class Control>
    Control* Find(const char* name) const {
        // Searches below the main window, so it needs form_ to be set. Controls of the two
        // secondary windows are looked up with testing::Find and their own window instead.
        return testing::Find<Control>(form_, name);
    }
    QLineEdit* Field(const QString& name) const;
    VisibleState Snapshot() const;
    void VerifyUnchanged(const VisibleState& before) const;

    // Owns the running program, with the main window and the collected messages in it. Resetting
    // it ends both.
    std::unique_ptr<testing::ProgramUnderTest> program_;
    // Borrowed from program_ and valid only as long as that lives.
    TForm1* form_ = nullptr;
    // Gives the live list, not a copy: messages shown after the call appear in it as well. It
    // dereferences program_ and must not be called once that is reset.
    QStringList& Messages() { return program_->messages; }
};

QLineEdit* MainWindowTest::Field(const QString& name) const {
    // The Latin-1 bytes are a temporary that lives to the end of this full expression, long enough
    // for the lookup but not for keeping the pointer.
    return Find<QLineEdit>(name.toLatin1().constData());
}

VisibleState MainWindowTest::Snapshot() const {
    // The values are given in the order of the fields of VisibleState, so a field added or moved
    // there has to be added or moved here too.
    return {Find<QPlainTextEdit>("ResField")->toPlainText(),
            Find<PlotImage>("GainPlotImage")->Bitmap().copy(), Field("LField")->text(), CalcDone,
            Find<QAction>("EfficiencyWindowCallMenuItem")->isEnabled()};
}

void MainWindowTest::VerifyUnchanged(const VisibleState& before) const {
    // A failing check returns from this helper, not from the test that called it. The failure is
    // recorded, but the caller goes on with its next line.
    const VisibleState after = Snapshot();
    QCOMPARE(after.memo, before.memo);
    QVERIFY(after.plot == before.plot);
    QCOMPARE(after.length, before.length);
    QCOMPARE(after.calcDone, before.calcDone);
    QCOMPARE(after.menuItemEnabled, before.menuItemEnabled);
}

void MainWindowTest::init() {
    // The program has to exist first, because the main window is taken from it.
    program_ = std::make_unique<testing::ProgramUnderTest>();
    form_ = program_->mainWindow;
}

void MainWindowTest::cleanup() {
    // A test may have reset the program already; a second reset of the empty pointer does nothing.
    program_.reset();
    form_ = nullptr;
}

// The other tests reach the controls by object name, while the program uses its members. This test
// ties the two together: the name has to lead to the very object the member points to.
void MainWindowTest::everyControlCarriesItsMemberName() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    const std::pair<const char*, QObject*> members[] = {
        {"LField", form_->LField},
        {"DField", form_->DField},
        {"ThetaField", form_->ThetaField},
        {"Step0Field", form_->Step0Field},
        {"AccuracyField", form_->AccuracyField},
        {"FreqField", form_->FreqField},
        {"EPSField", form_->EPSField},
        {"SigmaField", form_->SigmaField},
        {"IdealGNDCheckBox", form_->IdealGNDCheckBox},
        {"Button1", form_->Button1},
        {"Button2", form_->Button2},
        {"ResField", form_->ResField},
        {"GainPlotImage", form_->GainPlotImage},
        {"MainPopupMenu", form_->MainPopupMenu},
        {"EfficiencyWindowCallMenuItem", form_->EfficiencyWindowCallMenuItem},
        {"Label1", form_->Label1},
        {"Label2", form_->Label2},
        {"Label3", form_->Label3},
        {"Label4", form_->Label4},
        {"Label5", form_->Label5},
        {"Label6", form_->Label6},
        {"Label7", form_->Label7},
        {"Label8", form_->Label8},
    };
    // The null check comes first. A member that was never created would otherwise match a failed
    // lookup, since findChild gives null as well.
    for (const auto& [name, member] : members) {
        QVERIFY2(member != nullptr, name);
        QCOMPARE(form_->findChild<QObject*>(QString::fromLatin1(name)), member);
    }
    QVERIFY(form_->MainPopupMenu->actions().contains(form_->EfficiencyWindowCallMenuItem));
    // With this policy the plot emits a signal where a context menu is asked for, and it is left
    // to a handler to show MainPopupMenu.
    QCOMPARE(form_->GainPlotImage->contextMenuPolicy(), Qt::CustomContextMenu);
}

// The exact results expected further down, such as Ga = 0.6239991 dBi, are computed from these
// starting texts. A changed default shows up here by name before it shows up there as a different
// number.
void MainWindowTest::controlsStartWithTheirCaptionsAndTexts() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Quandrel (ver 1.2)."));
    // The texts are compared as written, exponent form included: "25E-2" must not turn into
    // "0.25".
    const std::pair<const char*, const char*> fields[] = {
        {"LField", "25E-2"},    {"DField", "3E-1"},        {"ThetaField", "13"},
        {"Step0Field", "1E-1"}, {"AccuracyField", "1E-5"}, {"FreqField", "14"},
        {"EPSField", "13"},     {"SigmaField", "5E-3"},
    };
    for (const auto& [name, text] : fields) {
        QCOMPARE(Find<QLineEdit>(name)->text(), QString::fromUtf8(text));
        QVERIFY2(Find<QLineEdit>(name)->isEnabled(), name);
    }
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Длина вибратора, L"},
        {"Label2", "Высота над землей, L"},
        {"Label3", "Sigma:"},
        {"Label4", "EPS:"},
        {"Label5", "Угол возвышения, град."},
        {"Label6", "Частота:"},
        {"Label7", "Начальный шаг"},
        {"Label8", "Точность"},
    };
    for (const auto& [name, caption] : labels) {
        QCOMPARE(Find<QLabel>(name)->text(), QString::fromUtf8(caption));
    }
    QCOMPARE(Find<QPushButton>("Button1")->text(), QStringLiteral("Вычислить"));
    QCOMPARE(Find<QPushButton>("Button2")->text(), QStringLiteral("Максимум усиления"));
    QCOMPARE(Find<QCheckBox>("IdealGNDCheckBox")->text(), QStringLiteral("Идеальная земля"));
    QVERIFY(!Find<QCheckBox>("IdealGNDCheckBox")->isChecked());
    QCOMPARE(Find<QAction>("EfficiencyWindowCallMenuItem")->text(),
             QStringLiteral("Расчет эффективности (КПД)"));
    auto* memo = Find<QPlainTextEdit>("ResField");
    // Read-only matters beyond the look: the memo holds the program's output, which other tests
    // compare as a whole.
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->toPlainText().isEmpty());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// The frequency field is wider than the layout by the room a seven-character
// frequency needs in the layout's face, made as a column inserted at the
// field's right edge: the controls beyond it move on by as much, those across
// it grow, and so does the window.
constexpr int FrequencyRoom = 8;

// The design measures 721 x 295 pixels at 120 per inch. At 96 that is 721 * 0.8 = 576.8, rounded
// to 577, and 295 * 0.8 = 236. With the 8 pixels of FrequencyRoom the window becomes 585 x 236.
void MainWindowTest::windowIsScaledFromTheDesignResolution() {
    // The expected sizes hold at 96 pixels per inch alone, so a different screen setting is
    // reported here and not as a puzzling wrong size.
    QCOMPARE(form_->logicalDpiX(), 96);
    // 721 x 295 at 120 pixels per inch.
    QCOMPARE(form_->size(), QSize(577 + FrequencyRoom, 236));
    // Equal limits are what fixes the size, which is also why the window offers no maximize
    // button.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->font().pixelSize(), 11);
    // The window takes the colour of a button face, the same colour that the plot shows outside
    // its half-disc.
    QCOMPARE(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));
}

namespace {

// Where a control of the layout lies with respect to the frequency's room.
enum class BesideFrequency { Before, Across, Beyond };

}  // namespace

// The row's name is also the object name of the control, and the test looks the control up by it.
// The column for the extra room is inserted at x = 55 + 40 = 95, the right edge of FreqField. What
// ends by there is Before, like Label7 at 8 + 86 = 94; what starts to the right is Beyond, like
// Label4 at 102; what spans it, and FreqField itself, is Across.
void MainWindowTest::controlsAreScaledFromTheDesignResolution_data() {
    QTest::addColumn<QRect>("expected");
    // The layout at 120 pixels per inch, scaled to 96: every value times 0.8,
    // rounded; then the frequency's room.
    const auto row = [](const char* name, QRect design, BesideFrequency where) {
        // The left edge stays and the width grows: LField goes from 103 to 111 pixels.
        if (where == BesideFrequency::Across) design.setWidth(design.width() + FrequencyRoom);
        // The size stays and the place moves: DField starts at 134 in place of 126.
        if (where == BesideFrequency::Beyond) design.translate(FrequencyRoom, 0);
        QTest::newRow(name) << design;
    };
    using B = BesideFrequency;
    row("LField", QRect(8, 24, 103, 19), B::Across);
    row("DField", QRect(126, 24, 134, 19), B::Beyond);
    row("ThetaField", QRect(126, 63, 134, 19), B::Beyond);
    row("Button1", QRect(8, 126, 253, 24), B::Across);
    row("Button2", QRect(8, 205, 253, 25), B::Across);
    row("Step0Field", QRect(8, 174, 119, 19), B::Across);
    row("AccuracyField", QRect(134, 174, 127, 19), B::Beyond);
    row("GainPlotImage", QRect(276, 8, 295, 147), B::Beyond);
    row("ResField", QRect(276, 166, 292, 64), B::Beyond);
    row("FreqField", QRect(55, 94, 40, 19), B::Across);
    row("EPSField", QRect(134, 94, 41, 19), B::Beyond);
    row("SigmaField", QRect(221, 94, 40, 19), B::Beyond);
    // Captioned controls keep their place and grow only if their caption
    // needs it.
    row("IdealGNDCheckBox", QRect(8, 63, 111, 17), B::Across);
    row("Label1", QRect(8, 8, 106, 13), B::Across);
    row("Label2", QRect(126, 8, 118, 13), B::Beyond);
    row("Label3", QRect(181, 98, 34, 13), B::Beyond);
    row("Label4", QRect(102, 98, 24, 13), B::Beyond);
    row("Label5", QRect(126, 47, 131, 13), B::Beyond);
    row("Label6", QRect(8, 98, 50, 13), B::Before);
    row("Label7", QRect(8, 158, 86, 13), B::Before);
    row("Label8", QRect(134, 158, 52, 13), B::Beyond);
}

// The corner has to match exactly for each control. The size has to match exactly for edits,
// buttons, plot and memo, but for labels and the check box it is a lower limit.
void MainWindowTest::controlsAreScaledFromTheDesignResolution() {
    QFETCH(QRect, expected);
    const auto* control = Find<QWidget>(QTest::currentDataTag());
    const QRect actual = control->geometry();
    QCOMPARE(actual.topLeft(), expected.topLeft());
    // The width a caption needs depends on the font in use, so a caption may have made its control
    // larger than the layout says.
    if (qobject_cast<const QLabel*>(control) != nullptr ||
        qobject_cast<const QCheckBox*>(control) != nullptr) {
        QVERIFY(actual.width() >= expected.width());
        QVERIFY(actual.height() >= expected.height());
    } else {
        QCOMPARE(actual.size(), expected.size());
    }
}

void MainWindowTest::captionsAreNeverCutOrCovered() {
    // The eight are Label1 to Label8, which the other tests check by name. A ninth label would
    // have no row in their tables.
    QCOMPARE(form_->findChildren<QLabel*>().size(), 8);
    // The text itself, not the label's box: the layout lets a label's box
    // reach under the edit beside it.
    QCOMPARE(testing::CutOrCoveredCaptions(form_).join(", "), QString());
    auto* checkBox = Find<QCheckBox>("IdealGNDCheckBox");
    QVERIFY(checkBox->sizeHint().width() <= checkBox->width());
    // The check box may have grown to the right for its caption, and ThetaField is its neighbour
    // there.
    QVERIFY(!checkBox->geometry().intersects(Field("ThetaField")->geometry()));
}

void MainWindowTest::tabOrderFollowsTheLayout() {
    // The order runs down the window, and in the third row from right to left: ThetaField comes
    // before IdealGNDCheckBox. The plot is absent although it accepts focus by a click.
    const QStringList expected = {"LField",     "DField",        "ThetaField", "IdealGNDCheckBox",
                                  "FreqField",  "EPSField",      "SigmaField", "Button1",
                                  "Step0Field", "AccuracyField", "Button2",    "ResField"};
    const QStringList actual = testing::TabCycleFrom(Field("LField"));
    QCOMPARE(actual, expected);
}

void MainWindowTest::mainWindowPointerFollowsTheWindow() {
    QCOMPARE(Form1, form_);
    // From here on form_ points to a destroyed window. Nothing may use it until cleanup clears it.
    program_.reset();
    QCOMPARE(Form1, nullptr);
}

void MainWindowTest::startShowsTheEmptyGridAndNoResult() {
    // The step count is a program-wide value that typed heights can raise. The count at the start
    // is the base the height tests reckon from.
    QCOMPARE(IntegrationSteps, 180u);
    QVERIFY(!CalcDone);
    QVERIFY(!Find<QAction>("EfficiencyWindowCallMenuItem")->isEnabled());
    const QImage& plot = Find<PlotImage>("GainPlotImage")->Bitmap();
    // The same size as the GainPlotImage row of the layout table, so the bitmap fills its control
    // without scaling.
    QCOMPARE(plot.size(), QSize(295, 147));
    QVERIFY(CountPixels(plot, White) > 0);
    QVERIFY(CountPixels(plot, Gray) > 0);
    QCOMPARE(CountPixels(plot, Blue), 0);
    // The corner outside the half-disc is the window's background.
    QCOMPARE(plot.pixel(0, 0) & 0xFFFFFF,
             form_->palette().color(QPalette::Button).rgb() & 0xFFFFFF);
}

// Clicks the button with the mouse and so covers the connection from button to handler as well,
// which tests calling Button1Click directly leave out.
void MainWindowTest::calculationWritesTheTwoLinesAndTheTrace() {
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(Messages().isEmpty());
    // The whole text is compared, so the test fixes the seven printed decimals, the line break
    // between the two lines and the hint at the end together.
    QCOMPARE(Find<QPlainTextEdit>("ResField")->toPlainText(),
             QStringLiteral("Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;\n"
                            "Outer arc level: 0.78 dBi. DblClick here for efficiency."));
    QVERIFY(CalcDone);
    QVERIFY(Find<QAction>("EfficiencyWindowCallMenuItem")->isEnabled());
    const QImage& plot = Find<PlotImage>("GainPlotImage")->Bitmap();
    // A lower limit and not an exact count: the test asks for a visible trace but does not tie
    // itself to the way the line is drawn.
    QVERIFY(CountPixels(plot, Blue) > 100);
    QVERIFY(CountPixels(plot, Gray) > 0);
}

void MainWindowTest::secondCalculationReplacesTheLines() {
    form_->Button1Click();
    const QString first = Find<QPlainTextEdit>("ResField")->toPlainText();
    const QImage firstPlot = Find<PlotImage>("GainPlotImage")->Bitmap().copy();
    form_->Button1Click();
    QCOMPARE(Find<QPlainTextEdit>("ResField")->toPlainText(), first);
    // Lines appended to those of the first run would make four blocks.
    QCOMPARE(Find<QPlainTextEdit>("ResField")->blockCount(), 2);
    // The same input has to give the same picture pixel for pixel, so nothing of the first run may
    // add to the second.
    QVERIFY(Find<PlotImage>("GainPlotImage")->Bitmap() == firstPlot);
}

// An edit is either "Name=text", which replaces the text of a field, or the bare name of the check
// box, which clicks it. Rows with several bad fields fix the order of the checks, since one
// message alone is expected, that of the check that comes first.
void MainWindowTest::failedCommandShowsItsMessageAndChangesNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("message");

    const QString gain = QStringLiteral("Button1");
    const QString search = QStringLiteral("Button2");
    // Zero, letters and an empty text are three ways to fail, but the user gets the same message
    // for them.
    QTest::newRow("gain: zero length") << gain << QStringList{"LField=0"} << LengthMessage;
    QTest::newRow("gain: letters for length") << gain << QStringList{"LField=abc"} << LengthMessage;
    QTest::newRow("gain: empty length") << gain << QStringList{"LField="} << LengthMessage;
    QTest::newRow("gain: negative height") << gain << QStringList{"DField=-1"} << HeightMessage;
    // Zero is refused because the box is unticked at the start; the ideal ground allows it.
    QTest::newRow("gain: zero angle over real ground")
        << gain << QStringList{"ThetaField=0"} << AngleMessage;
    QTest::newRow("gain: angle 90") << gain << QStringList{"ThetaField=90"} << AngleMessage;
    QTest::newRow("gain: EPS 1") << gain << QStringList{"EPSField=1"}
                                 << QStringLiteral("EPS должно быть больше 1.");
    QTest::newRow("gain: negative Sigma")
        << gain << QStringList{"SigmaField=-1"} << QStringLiteral("Неверное значение Sigma.");
    // Ticking the box puts 0 into the angle, which is valid over ideal ground, and disables
    // FreqField. The frequency is checked even so, and is the first value found wrong.
    QTest::newRow("gain: zero frequency over ideal ground")
        << gain << QStringList{"IdealGNDCheckBox", "FreqField=0"} << FrequencyMessage;
    // The edits are listed in another order than the checks run: EPS is set first, yet the height
    // is reported.
    QTest::newRow("gain: first bad field in order")
        << gain << QStringList{"EPSField=1", "DField=-1", "SigmaField=-1"} << HeightMessage;
    // Step and accuracy are both zero here, and the search would refuse either. The gain command
    // passes them over and reports the frequency.
    QTest::newRow("gain: step and accuracy not read")
        << gain << QStringList{"Step0Field=0", "AccuracyField=0", "FreqField=0"}
        << FrequencyMessage;
    // The step is zero as well, so this row also shows that the accuracy is checked before the
    // step.
    QTest::newRow("search: zero accuracy")
        << search << QStringList{"AccuracyField=0", "Step0Field=0"}
        << QStringLiteral("Неверное значение точности.");
    // The accuracy at the start is 1E-5 and ten times that is 1E-4, so 9E-5 falls just short.
    QTest::newRow("search: step below ten accuracies")
        << search << QStringList{"Step0Field=9E-5"}
        << QStringLiteral(
               "Значение начального шага нужно сделать больше (и он не должен быть =0).");
    QTest::newRow("search: step before EPS")
        << search << QStringList{"Step0Field=0", "EPSField=1"}
        << QStringLiteral(
               "Значение начального шага нужно сделать больше (и он не должен быть =0).");
    QTest::newRow("search: angle before accuracy")
        << search << QStringList{"ThetaField=-5", "AccuracyField=0"} << AngleMessage;
    // The first step leads from 0.1 to 0.1 - 0.1 = 0, where the search gives up. A negative step
    // is thus accepted by the check that refuses 9E-5; it lets the search run towards shorter
    // lengths.
    QTest::newRow("search: length reaches zero")
        << search << QStringList{"LField=1E-1", "Step0Field=-1E-1"}
        << QStringLiteral("Максимум не найден. Попробуйте его искать при другом угле возвышения.");
}

void MainWindowTest::failedCommandShowsItsMessageAndChangesNothing() {
    QFETCH(QString, button);
    QFETCH(QStringList, edits);
    QFETCH(QString, message);
    // The edits are applied in the order of the list, because a click on the check box rewrites
    // the angle and would undo an angle set before it.
    for (const QString& edit : edits) {
        if (edit == QLatin1String("IdealGNDCheckBox")) {
            QTest::mouseClick(Find<QCheckBox>("IdealGNDCheckBox"), Qt::LeftButton);
            continue;
        }
        const QString name = edit.section('=', 0, 0);
        // Takes what follows the first "=", so "LField=" gives an empty text.
        Field(name)->setText(edit.section('=', 1));
    }
    // Taken after the edits, since these change the length themselves. What is compared is the
    // effect of the command alone.
    const VisibleState before = Snapshot();
    auto* pressed = Find<QPushButton>(button.toLatin1().constData());
    QTest::mouseClick(pressed, Qt::LeftButton);
    // Comparing the whole list makes sure that the command stops at its first error and shows no
    // second message.
    QCOMPARE(Messages(), QStringList{message});
    VerifyUnchanged(before);
    // A failed command must also give up the waiting cursor, or the button would keep it until the
    // next search.
    QVERIFY(!pressed->testAttribute(Qt::WA_SetCursor));
}

// The checks are written out here and do not use VerifyUnchanged, because the test itself changes
// the length after the snapshot. The memo, plot and flag of the search have to outlive the failed
// calculation.
void MainWindowTest::failureAfterSuccessKeepsTheEarlierResult() {
    form_->Button2Click();
    QVERIFY(Messages().isEmpty());
    const VisibleState afterSearch = Snapshot();
    // Makes sure that there is a result to lose; without it the comparisons below could hold for
    // an empty memo.
    QVERIFY(afterSearch.calcDone);
    Field("LField")->setText(QStringLiteral("-1"));
    form_->Button1Click();
    QCOMPARE(Messages(), QStringList{LengthMessage});
    QCOMPARE(Find<QPlainTextEdit>("ResField")->toPlainText(), afterSearch.memo);
    QVERIFY(Find<PlotImage>("GainPlotImage")->Bitmap() == afterSearch.plot);
    QVERIFY(CalcDone);
    QVERIFY(Find<QAction>("EfficiencyWindowCallMenuItem")->isEnabled());
}

void MainWindowTest::searchWritesTheOptimumLength() {
    auto* button = Find<QPushButton>("Button2");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(Messages().isEmpty());
    // The length goes back into the field with the same seven decimals as in the memo, so a
    // calculation started next uses the printed length.
    QCOMPARE(Field("LField")->text(), QStringLiteral("0.4960512"));
    const QStringList lines =
        Find<QPlainTextEdit>("ResField")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Lopt = 0.4960512 lambda;   Ga = 1.0322884 dBi"));
    // Unlike the line after a gain calculation, this one carries no hint about the double-click,
    // although the efficiency window is available here too.
    QCOMPARE(lines[1], QStringLiteral("Outer arc level: 1.03 dBi"));
    QVERIFY(CalcDone);
    QVERIFY(Find<QAction>("EfficiencyWindowCallMenuItem")->isEnabled());
    QVERIFY(CountPixels(Find<PlotImage>("GainPlotImage")->Bitmap(), Blue) > 100);
    QVERIFY(!button->testAttribute(Qt::WA_SetCursor));
    // With its own cursor removed the button shows the inherited one, here the ordinary arrow.
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
}

void MainWindowTest::busyCursorLastsForItsScope() {
    auto* button = Find<QPushButton>("Button2");
    // WithHourglass runs the callable and hands its value back, so the shape is read while the
    // cursor is in force and checked after it has been taken away.
    const Qt::CursorShape during =
        WithHourglass(button, [button] { return button->cursor().shape(); });
    QCOMPARE(during, Qt::WaitCursor);
    QVERIFY(!button->testAttribute(Qt::WA_SetCursor));
}

void MainWindowTest::applyResultShowsOnlyTheResult() {
    // A result made by hand, with no calculation behind it. This separates showing a result from
    // the command that produces one.
    CommandResult result;
    result.lines = {"first", "second", "third"};
    result.pattern.fill(1.0);
    form_->ApplyResult(result);
    QCOMPARE(Find<QPlainTextEdit>("ResField")->toPlainText(),
             QStringLiteral("first\nsecond\nthird"));
    QCOMPARE(Field("LField")->text(), QStringLiteral("25E-2"));
    // The menu item stays disabled, as no calculation has been done. Showing lines and a trace
    // does not by itself open the way to the efficiency window.
    QVERIFY(!Find<QAction>("EfficiencyWindowCallMenuItem")->isEnabled());
    QVERIFY(CountPixels(Find<PlotImage>("GainPlotImage")->Bitmap(), Blue) > 100);

    // Without a length text the field kept its own "25E-2" above; with one it is overwritten.
    result.lengthText = "0.5000000";
    form_->ApplyResult(result);
    QCOMPARE(Field("LField")->text(), QStringLiteral("0.5000000"));
}

void MainWindowTest::idealGroundBoxSwitchesTheGroundFields() {
    auto* box = Find<QCheckBox>("IdealGNDCheckBox");
    const char* groundFields[] = {"FreqField", "EPSField", "SigmaField"};
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    // Ticking the box overwrites the angle with 0, whatever it was.
    QCOMPARE(Field("ThetaField")->text(), QStringLiteral("0"));
    for (const char* name : groundFields) QVERIFY2(!Find<QLineEdit>(name)->isEnabled(), name);
    // The ground fields are disabled but keep their texts, so the values are there again when the
    // box is unticked.
    QCOMPARE(Field("FreqField")->text(), QStringLiteral("14"));

    // An angle typed while the box is ticked has to survive the unticking, which enables the
    // fields but writes no angle.
    Field("ThetaField")->setText(QStringLiteral("13"));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    for (const char* name : groundFields) QVERIFY2(Find<QLineEdit>(name)->isEnabled(), name);
    QCOMPARE(Field("ThetaField")->text(), QStringLiteral("13"));

    // Ticking sets the angle to 0 and unticking leaves it, so the window ends over real ground
    // with an angle that is not allowed there, and the calculation has to say so.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(Field("ThetaField")->text(), QStringLiteral("0"));
    form_->Button1Click();
    QCOMPARE(Messages(), QStringList{AngleMessage});
}

void MainWindowTest::typedHeightRaisesTheStepCount_data() {
    QTest::addColumn<QString>("typed");
    // The table takes values of exactly the declared type, hence the u on the numbers below.
    QTest::addColumn<uint>("steps");
    // The limits belong to the lower count: 3 still gives 180 and 10 still gives 360, while 3.5
    // and 15 lie above them and double it.
    QTest::newRow("exactly 3") << QString("3") << 180u;
    QTest::newRow("3.5") << QString("3.5") << 360u;
    QTest::newRow("exactly 10") << QString("10") << 360u;
    QTest::newRow("15") << QString("15") << 720u;
    // Each key changes the text, so the handler sees "2" first, which asks for 180, and then "25",
    // which asks for 1440. The count has to follow the last text.
    QTest::newRow("25 passes through 2") << QString("25") << 1440u;
    // A text that is no number leaves the count as it was.
    QTest::newRow("letters") << QString("x") << 180u;
}

void MainWindowTest::typedHeightRaisesTheStepCount() {
    QFETCH(QString, typed);
    QFETCH(uint, steps);
    auto* height = Field("DField");
    // Keys are typed at the cursor, so without clearing they would be added to the starting
    // "3E-1".
    height->clear();
    QTest::keyClicks(height, typed);
    // Shows that the field took each key, letters included. A field that refused the "x" would
    // make that row pass without testing it.
    QCOMPARE(height->text(), typed);
    QCOMPARE(IntegrationSteps, steps);
}

void MainWindowTest::stepCountIsNeverLowered() {
    auto* height = Field("DField");
    height->clear();
    QTest::keyClicks(height, QStringLiteral("25"));
    QCOMPARE(IntegrationSteps, 1440u);
    height->clear();
    QTest::keyClicks(height, QStringLiteral("1"));
    QCOMPARE(IntegrationSteps, 1440u);
    // A height written by the program counts like a typed one.
    ResetProgramState();
    // Without the reset the earlier 1440 would still stand and the check after this line would
    // hold by itself. The text comes in one change here, with no keys in between.
    height->setText(QStringLiteral("20.5"));
    QCOMPARE(IntegrationSteps, 1440u);
}

// No handler reacts to the length: typing one, even the longest, changes no
// count, and the calculation at it takes its own count for its evaluation
// without storing it (the closed form of the wire on the ground gives
// 440.27755372 ohms).
void MainWindowTest::typedLengthLeavesTheStepCount() {
    auto* length = Field("LField");
    length->clear();
    QTest::keyClicks(length, QStringLiteral("999"));
    // Puts the wire on the ground. The write runs the height handler, but 0 lies in the lowest
    // range and asks for no more than 180.
    Field("DField")->setText(QStringLiteral("0"));
    QCOMPARE(IntegrationSteps, 180u);
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(Messages().isEmpty());
    // The field shows the closed form's value rounded to seven decimals: 440.27755372 becomes
    // 440.2775537.
    QVERIFY(Find<QPlainTextEdit>("ResField")
                ->toPlainText()
                .contains(QStringLiteral("Zrad = 440.2775537 Ohm;")));
    QCOMPARE(IntegrationSteps, 180u);
}

// An empty message marks the rows in which the converter has to open. The frequency is a column of
// its own because it is checked for both fields, after the clicked one.
void MainWindowTest::fieldDoubleClickChecksBeforeOpeningTheConverter_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("message");
    QTest::newRow("length letters")
        << QString("LField") << QString("abc") << QString("14") << LengthMessage;
    QTest::newRow("length zero") << QString("LField") << QString("0") << QString("14")
                                 << LengthMessage;
    QTest::newRow("length, zero frequency")
        << QString("LField") << QString("25E-2") << QString("0") << FrequencyMessage;
    QTest::newRow("height negative")
        << QString("DField") << QString("-1") << QString("14") << HeightMessage;
    QTest::newRow("height, frequency letters")
        << QString("DField") << QString("3E-1") << QString("f") << FrequencyMessage;
    QTest::newRow("length opens") << QString("LField") << QString("25E-2") << QString("14")
                                  << QString();
    // Zero is a valid height but not a valid length, so the two fields differ in this one value.
    QTest::newRow("height zero opens")
        << QString("DField") << QString("0") << QString("14") << QString();
}

void MainWindowTest::fieldDoubleClickChecksBeforeOpeningTheConverter() {
    QFETCH(QString, clicked);
    QFETCH(QString, text);
    QFETCH(QString, frequency);
    QFETCH(QString, message);
    Field(clicked)->setText(text);
    Field("FreqField")->setText(frequency);
    QTest::mouseDClick(Field(clicked), Qt::LeftButton);
    if (!message.isEmpty()) {
        QCOMPARE(Messages(), QStringList{message});
        QVERIFY(form_->isEnabled());
        // Either state counts as closed: the window need not exist, and if it does it must be
        // hidden.
        QVERIFY(LabmdaFreqLengthForm == nullptr || !LabmdaFreqLengthForm->isVisible());
        // The target is set only when the converter opens. A refused double-click that left a name
        // here would point to a field with a bad value.
        QVERIFY(ConvTarget.empty());
        return;
    }
    QVERIFY(Messages().isEmpty());
    // ConvTarget holds the name of the field from which the converter was opened, which is how
    // LField and DField are told apart.
    QCOMPARE(QString::fromStdString(ConvTarget), clicked);
    QVERIFY(LabmdaFreqLengthForm != nullptr && LabmdaFreqLengthForm->isVisible());
    QVERIFY(!form_->isEnabled());
}

void MainWindowTest::memoDoubleClickDoesNothingBeforeACalculation() {
    // The text area of a QPlainTextEdit is its viewport, and that is where the mouse events of a
    // real user arrive.
    QTest::mouseDClick(Find<QPlainTextEdit>("ResField")->viewport(), Qt::LeftButton);
    QVERIFY(Messages().isEmpty());
    QVERIFY(form_->isEnabled());
    QVERIFY(KPDCalcForm == nullptr || !KPDCalcForm->isVisible());
}

void MainWindowTest::efficiencyWindowOpensAfterACalculation_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("memo double-click") << false;
    QTest::newRow("plot menu item") << true;
}

void MainWindowTest::efficiencyWindowOpensAfterACalculation() {
    QFETCH(bool, fromMenu);
    // Needed before either way in: the memo ignores a double-click and the menu item is disabled
    // until a calculation is done.
    form_->Button1Click();
    if (fromMenu) {
        Find<QAction>("EfficiencyWindowCallMenuItem")->trigger();
    } else {
        QTest::mouseDClick(Find<QPlainTextEdit>("ResField")->viewport(), Qt::LeftButton);
    }
    QVERIFY(Messages().isEmpty());
    QVERIFY(KPDCalcForm != nullptr && KPDCalcForm->isVisible());
    // The main window is disabled while the efficiency window is open, so its inputs cannot change
    // behind it.
    QVERIFY(!form_->isEnabled());
}

void MainWindowTest::realMessageBoxShowsTitleTextAndOneButton() {
    // An empty handler takes the test's message hook away, so that the next message opens a real
    // box. Nothing is collected in Messages() in this test.
    SetMessageHandlerForTests({});
    Field("LField")->setText(QStringLiteral("0"));
    QString title;
    QString text;
    // Stays at -1 if the box never appears, a value that no real box can give.
    int buttons = -1;
    // Has to exist before the command that opens the box, as nobody else is there to answer it.
    // The lambda merely copies what it sees: a failing check inside would return from the lambda,
    // not from the test.
    const testing::MessageBoxAnswer answer([&](const QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        buttons = static_cast<int>(box.buttons().size());
    });
    form_->Button1Click();
    QVERIFY(answer.answered);
    QCOMPARE(title, QStringLiteral("Quandrel"));
    QCOMPARE(text, LengthMessage);
    QCOMPARE(buttons, 1);
    QVERIFY(Find<QPlainTextEdit>("ResField")->toPlainText().isEmpty());
}

void MainWindowTest::programSetsTitleIconAndDesktopName() {
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quandrel"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.quandrel.Quandrel"));
    // An icon without an image gives a null pixmap, so this notices a picture that did not get
    // into the program.
    QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());
    QVERIFY(!form_->windowIcon().pixmap(32, 32).isNull());
    // The secondary windows exist from the start, hidden and parentless.
    for (const QWidget* window :
         {static_cast<QWidget*>(KPDCalcForm), static_cast<QWidget*>(LabmdaFreqLengthForm)}) {
        QVERIFY(window != nullptr);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->parentWidget(), nullptr);
    }
}

// While a secondary window is open, the main window behind it reacts to no
// double-click: not on the length field, not on the memo.
void MainWindowTest::disabledMainWindowTakesNoDoubleClick() {
    form_->Button1Click();
    QTest::mouseDClick(Find<QPlainTextEdit>("ResField")->viewport(), Qt::LeftButton);
    TKPDCalcForm* efficiencyWindow = KPDCalcForm;
    QVERIFY(efficiencyWindow->isVisible());
    // The typed 5 serves as a mark. If the second double-click opened the window afresh, the field
    // would not be expected to keep it.
    testing::TypeInto(testing::Find<QLineEdit>(efficiencyWindow, "Theta0Field"), "5");

    QTest::mouseDClick(Field("LField"), Qt::LeftButton);
    QVERIFY(!LabmdaFreqLengthForm->isVisible());
    QTest::mouseDClick(Find<QPlainTextEdit>("ResField")->viewport(), Qt::LeftButton);
    QCOMPARE(KPDCalcForm, efficiencyWindow);
    QCOMPARE(testing::Find<QLineEdit>(efficiencyWindow, "Theta0Field")->text(),
             QStringLiteral("5"));
    QVERIFY(!form_->isEnabled());

    // The same behind the converter.
    efficiencyWindow->close();
    // This works only if closing the efficiency window has enabled the main window again, so the
    // line tests that as well.
    QTest::mouseDClick(Field("DField"), Qt::LeftButton);
    QVERIFY(LabmdaFreqLengthForm->isVisible());
    QTest::mouseDClick(Find<QPlainTextEdit>("ResField")->viewport(), Qt::LeftButton);
    QTest::mouseDClick(Field("LField"), Qt::LeftButton);
    QVERIFY(!KPDCalcForm->isVisible());
    // A double-click on LField that got through would have replaced the name.
    QCOMPARE(QString::fromStdString(ConvTarget), QStringLiteral("DField"));
    QVERIFY(Messages().isEmpty());
}

void MainWindowTest::pastedTabsAndLineBreaksCountAsBlanks_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line break after") << "0.3\n"
                                      << "0.3 ";
    QTest::newRow("tab after") << "0.3\t"
                               << "0.3 ";
    // Each character turns into one blank, so CR LF gives two and the text keeps its length.
    QTest::newRow("tab before, CR LF after") << "\t0.3\r\n"
                                             << " 0.3  ";
}

void MainWindowTest::pastedTabsAndLineBreaksCountAsBlanks() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QApplication::clipboard()->setText(pasted);
    // With the whole text selected the paste replaces the old value and does not land in the
    // middle of it.
    Field("LField")->selectAll();
    Field("LField")->paste();
    QCOMPARE(Field("LField")->text(), shown);
    // The blanks stay visible in the field, and the command has to accept the number between them.
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join(", ")));
    QCOMPARE(Find<QPlainTextEdit>("ResField")->blockCount(), 2);
}

void MainWindowTest::keyboardRunsTheCalculation_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::newRow("Return on the button") << "Button1" << int(Qt::Key_Return);
    QTest::newRow("Enter on the button") << "Button1" << int(Qt::Key_Enter);
    QTest::newRow("Return in the length") << "LField" << int(Qt::Key_Return);
    QTest::newRow("Enter in Sigma") << "SigmaField" << int(Qt::Key_Enter);
    // AccuracyField is an input of the search, yet Return in it runs the gain calculation like in
    // the other fields.
    QTest::newRow("Return in the accuracy") << "AccuracyField" << int(Qt::Key_Return);
}

void MainWindowTest::keyboardRunsTheCalculation() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QWidget* control = Find<QWidget>(focused.toLatin1().constData());
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key));
    QVERIFY(Messages().isEmpty());
    // The beginning of the text tells the commands apart: a search would write a line starting
    // with "Lopt".
    QVERIFY(Find<QPlainTextEdit>("ResField")->toPlainText().startsWith("Ga = 0.6239991 dBi;"));
    QVERIFY(CalcDone);
}

void MainWindowTest::menuKeyOpensThePopupMenus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("menu");
    QTest::newRow("plot") << "GainPlotImage"
                          << "MainPopupMenu";
    QTest::newRow("memo") << "ResField"
                          << "ResFieldPopupMenu";
}

// The context-menu key on the focused control, as the keyboard sends it.
void MainWindowTest::menuKeyOpensThePopupMenus() {
    QFETCH(QString, control);
    QFETCH(QString, menu);
    QWidget* widget = Find<QWidget>(control.toLatin1().constData());
    // Both controls must be able to take the focus by a click, because the menu key goes to the
    // focused control.
    QVERIFY(widget->focusPolicy() & Qt::ClickFocus);
    // The memo receives its context-menu events through its viewport, the plot directly.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) widget = memo->viewport();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &key);
    QMenu* shown = nullptr;
    // An open popup menu is a window of its own, so it is looked for among the top-level windows.
    // A menu that exists but is hidden does not count.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == menu && window->isVisible())
            shown = qobject_cast<QMenu*>(window);
    }
    QVERIFY(shown != nullptr);
    QVERIFY(shown->actions().contains(form_->EfficiencyWindowCallMenuItem));
    shown->close();
}

// The memo's own menu keeps its standard items and adds, after a separator,
// the plot's menu item for item in the plot's order: the efficiency
// window's first (enabled once a calculation is done), the languages last.
void MainWindowTest::memoMenuOffersTheEfficiencyWindow() {
    form_->Button1Click();
    auto* memo = Find<QPlainTextEdit>("ResField");
    // Emits the signal by hand, so the test starts at the handler; the way from the key to the
    // menu is covered by the test before.
    emit memo->customContextMenuRequested(QPoint(5, 5));
    QMenu* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "ResFieldPopupMenu" && window->isVisible())
            shown = qobject_cast<QMenu*>(window);
    }
    QVERIFY(shown != nullptr);
    QStringList texts;
    for (const QAction* action : shown->actions()) texts.append(action->text());
    QVERIFY2(texts.size() >= 4, qPrintable(texts.join(" | ")));
    const int efficiency = texts.indexOf(QStringLiteral("Расчет эффективности (КПД)"));
    // At least two standard items and the separator have to stand in front, at 0, 1 and 2, which
    // makes 3 the lowest index possible.
    QVERIFY2(efficiency >= 3, qPrintable(texts.join(" | ")));
    QVERIFY(shown->actions().at(efficiency - 1)->isSeparator());
    // Each item by its name, each submenu by its menu's, a separator as "-".
    const auto names = [](const QList<QAction*>& items) {
        QStringList named;
        for (const QAction* item : items) {
            named << (item->isSeparator() ? QStringLiteral("-")
                      : item->menu()      ? item->menu()->objectName()
                                          : item->objectName());
        }
        return named;
    };
    // Everything from the efficiency item to the end is compared with the plot's whole menu, so an
    // item added to one menu and not to the other is found here.
    QCOMPARE(names(shown->actions().mid(efficiency)), names(form_->MainPopupMenu->actions()));
    QCOMPARE(names(form_->MainPopupMenu->actions()).first(),
             QStringLiteral("EfficiencyWindowCallMenuItem"));
    QCOMPARE(shown->actions().last()->menu(), form_->LanguageMenu);
    form_->EfficiencyWindowCallMenuItem->trigger();
    QVERIFY(KPDCalcForm->isVisible());
    shown->close();
}

// Tab brings the keyboard to the memo after "Максимум усиления", and the memo
// shows it there, as every control does: its cursor is drawn.
void MainWindowTest::memoShowsItsFocusWhenTabReachesIt() {
    // Gives the memo a text; in an empty one the selection at the end of the test could not
    // succeed.
    form_->Button1Click();
    auto* memo = Find<QPlainTextEdit>("ResField");
    QWidget* before = Find<QWidget>("Button2");
    before->setFocus();
    // Lets the focus change take effect before the first picture is taken, so that the two
    // pictures differ by the memo's focus and not by pending work.
    QApplication::processEvents();
    const QImage unfocused = memo->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(memo->hasFocus());
    QVERIFY(memo->grab().toImage() != unfocused);
    // The keys select its text as the mouse does.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
    // Ctrl+Shift+Home selects from the cursor back to the start, so the cursor has to stand behind
    // some text for this to hold.
    QVERIFY(memo->textCursor().hasSelection());
}

// Every input field of the three windows tells its meaning, unit and range.
void MainWindowTest::everyInputFieldExplainsItself() {
    // A typical piece of each tooltip is enough, the unit or the limit, so the rest of the wording
    // may change freely.
    const std::pair<const char*, const char*> mainFields[] = {
        {"LField", "длинах волн"},     {"DField", "длинах волн"},        {"ThetaField", "градусах"},
        {"Step0Field", "длинах волн"}, {"AccuracyField", "длинах волн"}, {"FreqField", "МГц"},
        {"EPSField", "больше 1"},      {"SigmaField", "См/м"},
    };
    for (const auto& [name, unit] : mainFields) {
        QVERIFY2(Find<QLineEdit>(name)->toolTip().contains(QString::fromUtf8(unit)), name);
    }
    form_->Button1Click();
    ShowEfficiencyForm();
    for (const char* name : {"Theta0Field", "Theta1Field"}) {
        QVERIFY2(testing::Find<QLineEdit>(KPDCalcForm, name)->toolTip().contains("градусах"), name);
    }
    KPDCalcForm->close();
    // Called directly, without the mouse. The starting length and frequency pass the checks, so
    // the converter opens.
    form_->LFieldDblClick();
    const std::pair<const char*, const char*> converterFields[] = {
        {"Freq1Field", "МГц"}, {"LengthField", "метрах"}, {"LambdaField", "длинах волн"}};
    for (const auto& [name, unit] : converterFields) {
        QVERIFY2(testing::Find<QLineEdit>(LabmdaFreqLengthForm, name)
                     ->toolTip()
                     .contains(QString::fromUtf8(unit)),
                 name);
    }
}

void MainWindowTest::searchShowsTheHourglass() {
    auto* button = Find<QPushButton>("Button2");
    const QList<Qt::CursorShape> shapes = testing::CursorShapesDuring(
        button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    // Two entries mean that the cursor changes once to the hourglass and once back, with no
    // flicker between. The extra parentheses keep the macro from splitting its argument at the
    // comma inside the braces.
    QCOMPARE(shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    QVERIFY(Messages().isEmpty());
}

// Provides main with the QApplication that the windows need. The class with its Q_OBJECT is
// defined in a source file, so its generated meta-object code has to be included at the end.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
