// The windows in either language: the main paths in Russian and in English,
// every text of every window translated, the language switched while windows
// are open (in place, nothing typed lost, the Russian layout back to the
// pixel), the choice kept for the next start, and Qt's own texts following.
// Runs with a settings folder of its own (see CMakeLists.txt).

#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

#include "ui/study/study_curve.h"
#include "ui/study/study_window.h"
#include "ui/windows_language.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

const QRegularExpression Cyrillic(QStringLiteral("\\p{Cyrillic}"));

// The program started as `quandrel` starts with QUANDREL_LANG set to `code`
// (empty: unset, so the remembered choice or Russian).
std::unique_ptr<ProgramUnderTest> ProgramIn(const QByteArray& code) {
    qputenv("QUANDREL_LANG", code);
    auto program = std::make_unique<ProgramUnderTest>();
    qunsetenv("QUANDREL_LANG");
    return program;
}

QStringList ChartTitles(const QChart* chart) {
    QStringList titles;
    for (const QAbstractAxis* axis : chart->axes()) titles << axis->titleText();
    for (const QAbstractSeries* series : chart->series()) titles << series->name();
    return titles;
}

QStringList WithCyrillic(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        if (text.contains(Cyrillic)) found << text;
    }
    return found;
}

// The window's size and every control's place in it, to the pixel.
QStringList Geometry(const QWidget* window) {
    QStringList places{QStringLiteral("%1x%2").arg(window->width()).arg(window->height())};
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow()) continue;
        const QRect place = control->geometry();
        places << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(control->objectName())
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height());
    }
    return places;
}

// A short curve of the gain over the height, computed to its end.
bool RunHeightCurve() {
    ShowStudyForm();
    StudyForm->StudyParameterBox->setCurrentIndex(1);
    StudyForm->StudyCountField->setText(QStringLiteral("5"));
    StudyForm->StudyBuildButtonClick();
    return QTest::qWaitFor([] { return !StudyForm->Running(); }, 20000);
}

void ChooseLanguage(TForm1* mainWindow, const char* item) {
    Find<QMenu>(mainWindow, "LanguageMenu")->findChild<QAction*>(QLatin1String(item))->trigger();
    // The windows show their texts anew on the change event Qt posts them.
    QCoreApplication::processEvents();
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { program.reset(); }

    void mainPathsInEitherLanguage_data();
    void mainPathsInEitherLanguage();
    void everyTextOfEveryWindowIsEnglish();
    void switchingRetranslatesOpenWindowsInPlace();
    void theChoiceIsKeptForTheNextStart();
    void aChoiceThatCannotBeKeptStillApplies();
    void qtsOwnTextsFollowTheLanguage();

  private:
    // A new start of the program, after the last has ended.
    void start(const QByteArray& code) {
        program.reset();
        program = ProgramIn(code);
    }

    std::unique_ptr<ProgramUnderTest> program;
};

void LanguagesTest::mainPathsInEitherLanguage_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("mainTexts");  // Button1, Label2, LField's tip, the plot menu
    QTest::addColumn<QStringList>("efficiencyTexts");  // title, StaticText1, KPDCalcButton
    QTest::addColumn<QStringList>("converterTexts");   // title, Label3, OKLengthButton
    QTest::addColumn<QStringList>("studyTexts");       // title, StudyBuildButton, first figure
    QTest::addColumn<QStringList>("messages");  // LField 0, Theta0Field 90, the converter, a range

    QTest::newRow("Russian")
        << QByteArray("ru")
        << QStringList{"Вычислить",
                       "Высота над землей, L",
                       "Длина вибратора в длинах волн (L), больше 0. Двойной щелчок: пересчет из "
                       "метров",
                       "Расчет эффективности (КПД)",
                       "Исследование зависимостей…",
                       "Грунт",
                       "Язык / Language"}
        << QStringList{"Расчет эффективности.", "Расчет эффективности (КПД) вертикала по ",
                       "OK (Рассчитать)"}
        << QStringList{"Пересчет метров в Lambda", "Длина в метрах:", "OK"}
        << QStringList{"Исследование зависимостей", "Построить", "Усиление Ga, dBi"}
        << QStringList{"Неверное значение длины вибратора.",
                       "Неверное значение начального угла (должен быть >=0 и <90)",
                       "Неправильные значения!", "Неверное начальное значение диапазона."};
    QTest::newRow("English")
        << QByteArray("en")
        << QStringList{"Calculate",
                       "Height above ground, L",
                       "Vibrator length in wavelengths (L), greater than 0. Double-click: "
                       "convert from metres",
                       "Efficiency calculation",
                       "Parameter studies…",
                       "Ground",
                       "Язык / Language"}
        << QStringList{"Efficiency calculation.", "Efficiency of the vertical as the share of its ",
                       "OK (Calculate)"}
        << QStringList{"Metres to Lambda conversion", "Length in metres:", "OK"}
        << QStringList{"Parameter studies", "Plot", "Gain Ga, dBi"}
        << QStringList{"Invalid vibrator length.",
                       "Invalid start angle of the sector (it must be >=0 and <90)",
                       "Invalid values!", "Invalid start of the range."};
}

// The same steps and the same result lines in either language; the captions,
// tool tips and messages in it.
void LanguagesTest::mainPathsInEitherLanguage() {
    QFETCH(QByteArray, code);
    QFETCH(QStringList, mainTexts);
    QFETCH(QStringList, efficiencyTexts);
    QFETCH(QStringList, converterTexts);
    QFETCH(QStringList, studyTexts);
    QFETCH(QStringList, messages);
    start(code);
    TForm1* mainWindow = program->mainWindow;
    QCOMPARE(ShownLanguage(), *LanguageNamed(code.toStdString()));

    QStringList menu;
    for (const QAction* action : Find<QMenu>(mainWindow, "MainPopupMenu")->actions()) {
        if (!action->isSeparator()) menu << action->text();
    }
    QCOMPARE((QStringList{Find<QPushButton>(mainWindow, "Button1")->text(),
                          Find<QLabel>(mainWindow, "Label2")->text(),
                          Find<QLineEdit>(mainWindow, "LField")->toolTip()} +
              menu),
             mainTexts);
    mainWindow->Button1Click();
    QCOMPARE(MemoLines(mainWindow->ResField),
             (QStringList{"Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;",
                          "Outer arc level: 0.78 dBi. DblClick here for efficiency."}));

    ShowEfficiencyForm();
    QCOMPARE(
        (QStringList{KPDCalcForm->windowTitle(), Find<QLabel>(KPDCalcForm, "StaticText1")->text(),
                     Find<QPushButton>(KPDCalcForm, "KPDCalcButton")->text()}),
        efficiencyTexts);
    Find<QLineEdit>(KPDCalcForm, "Theta0Field")->setText(QStringLiteral("90"));
    KPDCalcForm->KPDCalcButtonClick();
    Find<QLineEdit>(KPDCalcForm, "Theta0Field")->setText(QStringLiteral("0"));
    KPDCalcForm->KPDCalcButtonClick();
    QCOMPARE(MemoLines(mainWindow->ResField).last(),
             QStringLiteral("Efficiency ( 0 - 20 ) = 14 %"));

    mainWindow->LFieldDblClick();
    QCOMPARE((QStringList{LabmdaFreqLengthForm->windowTitle(),
                          Find<QLabel>(LabmdaFreqLengthForm, "Label3")->text(),
                          Find<QPushButton>(LabmdaFreqLengthForm, "OKLengthButton")->text()}),
             converterTexts);
    Find<QLineEdit>(LabmdaFreqLengthForm, "LengthField")->setText(QStringLiteral("-"));
    LabmdaFreqLengthForm->OKLengthButtonClick();
    LabmdaFreqLengthForm->close();

    ShowStudyForm();
    QCOMPARE((QStringList{StudyForm->windowTitle(),
                          Find<QPushButton>(StudyForm, "StudyBuildButton")->text(),
                          Find<QComboBox>(StudyForm, "StudyQuantityBox")->itemText(0)}),
             studyTexts);
    Find<QLineEdit>(StudyForm, "StudyFromField")->setText(QStringLiteral("x"));
    StudyForm->StudyBuildButtonClick();
    StudyForm->close();

    // The message boxes: the main window's last, in a real box.
    SetMessageHandlerForTests({});
    QString boxed;
    MessageBoxAnswer answer([&boxed](const QMessageBox& box) {
        QStringList buttons;
        for (const QAbstractButton* button : box.buttons()) buttons << button->text();
        boxed = box.windowTitle() + " | " + box.text() + " | " + buttons.join(",");
    });
    mainWindow->LField->setText(QStringLiteral("0"));
    mainWindow->Button1Click();
    QVERIFY(answer.answered);
    QCOMPARE(program->messages + QStringList{boxed},
             messages.mid(1) + QStringList{"Quandrel | " + messages.first() + " | OK"});
}

// Every caption, tool tip, list item, menu item, chart title and readout of
// the four windows is English; only the language menu names Russian.
void LanguagesTest::everyTextOfEveryWindowIsEnglish() {
    start("en");
    TForm1* mainWindow = program->mainWindow;
    QStringList texts = OwnTexts(mainWindow);
    for (const QAction* action : mainWindow->MainPopupMenu->actions()) texts << action->text();
    mainWindow->Button1Click();
    ShowEfficiencyForm();
    texts << OwnTexts(KPDCalcForm);
    KPDCalcForm->close();
    mainWindow->LFieldDblClick();
    texts << OwnTexts(LabmdaFreqLengthForm);
    LabmdaFreqLengthForm->close();
    QVERIFY(RunHeightCurve());
    texts << OwnTexts(StudyForm) << ChartTitles(StudyForm->StudyCurveView->chart());
    QVERIFY2(texts.size() > 60, qPrintable(QString::number(texts.size())));
    QCOMPARE(WithCyrillic(texts), QStringList{"Язык / Language"});
    QCOMPARE(mainWindow->LanguageMenu->actions().first()->text(), QStringLiteral("Русский"));
}

// The efficiency window and the study window open, with texts typed into
// them and a chart shown: the language changes in place, every window's
// texts and the chart's follow, the typed texts stay, the captions get their
// room, and Russian brings back the Russian layout to the pixel.
void LanguagesTest::switchingRetranslatesOpenWindowsInPlace() {
    start("ru");
    TForm1* mainWindow = program->mainWindow;
    TypeInto(mainWindow->DField, QStringLiteral("0.4"));
    mainWindow->Button1Click();
    QVERIFY(RunHeightCurve());
    TStudyForm* study = StudyForm;
    TypeInto(study->StudyFromField, QStringLiteral("0.5"));
    study->StudySecondParameterBox->setCurrentIndex(4);
    TypeInto(study->StudySecondToField, QStringLiteral("21"));
    ShowEfficiencyForm();
    TKPDCalcForm* efficiency = KPDCalcForm;
    TypeInto(efficiency->Theta0Field, QStringLiteral("5"));
    TypeInto(efficiency->Theta1Field, QStringLiteral("25"));
    const QStringList russianLayout = Geometry(mainWindow) + Geometry(efficiency);
    const auto typed = [&] {
        return QStringList{efficiency->Theta0Field->text(),
                           efficiency->Theta1Field->text(),
                           study->StudyFromField->text(),
                           study->StudySecondToField->text(),
                           study->StudyParameterBox->currentText(),
                           study->StudySecondParameterBox->currentText(),
                           mainWindow->DField->text()};
    };
    QCOMPARE(typed(),
             (QStringList{"5", "25", "0.5", "21", "Высота над землей, L", "Частота, МГц", "0.4"}));

    // The main window is disabled behind the efficiency window; its menu
    // items still work.
    ChooseLanguage(mainWindow, "EnglishMenuItem");
    QCOMPARE(KPDCalcForm, efficiency);
    QCOMPARE(StudyForm, study);
    QVERIFY(efficiency->isVisible() && study->isVisible());
    QCOMPARE(typed(), (QStringList{"5", "25", "0.5", "21", "Height above ground, L",
                                   "Frequency, MHz", "0.4"}));
    QCOMPARE(WithCyrillic(OwnTexts(efficiency) + OwnTexts(study) + OwnTexts(mainWindow)),
             QStringList{});
    QCOMPARE(ChartTitles(study->StudyCurveView->chart()),
             (QStringList{"Height above ground, L", "Gain Ga, dBi", "Gain Ga, dBi", "optimum"}));
    QVERIFY2(study->StudyReadoutLabel->text().startsWith("Points: 5, not computed: 0."),
             qPrintable(study->StudyReadoutLabel->text()));
    const QWidget* const laidOut[] = {mainWindow, efficiency, efficiency->GroupBox1};
    for (const QWidget* window : laidOut)
        QCOMPARE(CutOrCoveredCaptions(window).join(", "), QString());
    QVERIFY(Find<QAction>(mainWindow->LanguageMenu, "EnglishMenuItem")->isChecked());
    QVERIFY(!Find<QAction>(mainWindow->LanguageMenu, "RussianMenuItem")->isChecked());

    ChooseLanguage(mainWindow, "RussianMenuItem");
    QCOMPARE(Geometry(mainWindow) + Geometry(efficiency), russianLayout);
    QCOMPARE(typed(),
             (QStringList{"5", "25", "0.5", "21", "Высота над землей, L", "Частота, МГц", "0.4"}));
    QCOMPARE(efficiency->windowTitle(), QStringLiteral("Расчет эффективности."));
    QVERIFY(program->messages.isEmpty());
}

// The menu's choice holds at the next start, where QUANDREL_LANG does not
// say otherwise; QUANDREL_LANG holds for its start only.
void LanguagesTest::theChoiceIsKeptForTheNextStart() {
    const auto calculateButton = [this] { return program->mainWindow->Button1->text(); };
    start("");
    ChooseLanguage(program->mainWindow, "EnglishMenuItem");
    start("");
    QCOMPARE(calculateButton(), QStringLiteral("Calculate"));
    QVERIFY(Find<QAction>(program->mainWindow->LanguageMenu, "EnglishMenuItem")->isChecked());
    start("ru");
    QCOMPARE(calculateButton(), QStringLiteral("Вычислить"));
    start("");
    QCOMPARE(calculateButton(), QStringLiteral("Calculate"));
    ChooseLanguage(program->mainWindow, "RussianMenuItem");
    start("");
    QCOMPARE(calculateButton(), QStringLiteral("Вычислить"));
    QVERIFY(program->messages.isEmpty());
}

// Settings that cannot be written: the language still changes, and a message
// says that it will not be kept.
void LanguagesTest::aChoiceThatCannotBeKeptStillApplies() {
    QVERIFY(RememberLanguage(Language::Russian));
    start("");
    const QString settings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("/dev/null/no-folder"));
    ChooseLanguage(program->mainWindow, "EnglishMenuItem");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QCOMPARE(program->mainWindow->Button1->text(), QStringLiteral("Calculate"));
    QCOMPARE(program->messages,
             QStringList{"The language is chosen, but it could not be kept for the next start: "
                         "the settings cannot be written."});
    start("");
    QCOMPARE(program->mainWindow->Button1->text(), QStringLiteral("Вычислить"));
}

// Qt's texts in the edits' menus and its dialogs' buttons change with the
// windows' language.
void LanguagesTest::qtsOwnTextsFollowTheLanguage() {
    start("ru");
    const auto standardTexts = [this] {
        const std::unique_ptr<QMenu> menu(
            Find<QLineEdit>(program->mainWindow, "LField")->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        const QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        for (const QAbstractButton* button : box.buttons()) texts << button->text();
        // Without the marks of the keyboard's shortcuts.
        return texts.replaceInStrings(QStringLiteral("&"), QString());
    };
    const QStringList russian = standardTexts();
    QCOMPARE(WithCyrillic(russian), russian);
    ChooseLanguage(program->mainWindow, "EnglishMenuItem");
    const QStringList english = standardTexts();
    QCOMPARE(english.size(), russian.size());
    QCOMPARE(WithCyrillic(english), QStringList{});
    QVERIFY2(english.contains("Copy") && english.contains("Save") && english.contains("Cancel"),
             qPrintable(english.join(", ")));
    ChooseLanguage(program->mainWindow, "RussianMenuItem");
    QCOMPARE(standardTexts(), russian);
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
