#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include "cli/cli_program.h"
#include "commands/program_state.h"
#include "platform/number_text.h"
#include "ui/settings.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_heat_map.h"
#include "ui/study/study_window.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

// The positions of the inputs in the window's lists.
constexpr int Length = 0, Height = 1, Angle = 2;
constexpr int NoSecondInput = 0;
constexpr int TakeoffQuantity = 3;
// The size the window is laid out for.
const QSize DesignSize(860, 620);

const QString RealGroundAngle = QStringLiteral(
    "Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и всегда "
    "<90 град).");

// A mouse move over `widget` at `at`, sent to the widget itself: where the
// windows lie on the screen does not matter (the offscreen platform hands a
// chart's viewport no moves of its own, and a window over the point would
// take a move delivered through the screen).
void HoverOver(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A limit on the size of the files the process writes, with SIGXFSZ ignored:
// a write beyond it fails part way, as on a full disk, for a user without root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class StudyWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // What the program keeps between starts goes into a folder of the test's.
    void initTestCase() {
        QVERIFY(settingsFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    }
    void init() {
        ProgramSettings().clear();
        StartAndOpen();
    }
    void cleanup() { program.reset(); }

    void opensModelessFromThePlotsAndTheMemosMenus();
    void opensBesideTheMainWindowWhereverItSits();
    void remembersItsSizeAndPlaceButNotAPlaceOffTheScreens();
    void showsEveryTextAtItsSmallest();
    void buildsACurveWithAxesAndTheOptimum();
    void buildsAMapWithGapsThatTellTheirMessage();
    void clickingAPointWritesItsTextsIntoTheMainWindow();
    void exportsThePicturesAndTheCliCsv();
    void anExportThatCannotBeWrittenChangesNoFile_data();
    void anExportThatCannotBeWrittenChangesNoFile();
    void cancelStopsTheRunAndKeepsTheWindowResponsive();
    void escapeStopsARunningStudyElseClosesTheWindow();
    void badFieldsShowAMessageAndComputeNothing_data();
    void badFieldsShowAMessageAndComputeNothing();

  private:
    // The program started anew (its main window where `mainWindowAt` says, the
    // screen's centre by default) and the study window opened from the menu.
    void StartAndOpen(std::optional<QPoint> mainWindowAt = std::nullopt) {
        program.reset();
        program = std::make_unique<ProgramUnderTest>();
        if (mainWindowAt) MainWindow()->move(*mainWindowAt);
        MainWindow()->StudyWindowCallMenuItem->trigger();
        QVERIFY(StudyForm != nullptr);
    }
    QRect Available() const { return MainWindow()->screen()->availableGeometry(); }
    TForm1* MainWindow() const { return program->mainWindow; }
    QLineEdit* MainField(const char* name) const { return Find<QLineEdit>(MainWindow(), name); }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(StudyForm, name); }
    QComboBox* Box(const char* name) const { return Find<QComboBox>(StudyForm, name); }
    StudyCurve* Curve() const { return Find<StudyCurve>(StudyForm, "StudyCurveView"); }
    StudyHeatMap* Map() const { return Find<StudyHeatMap>(StudyForm, "StudyHeatMapView"); }
    QString Readout() const { return Find<QLabel>(StudyForm, "StudyReadoutLabel")->text(); }

    void Choose(int first, const QString& from, const QString& to, const QString& count,
                int second = NoSecondInput, const QString& secondFrom = {},
                const QString& secondTo = {}, const QString& secondCount = {}) {
        Box("StudyParameterBox")->setCurrentIndex(first);
        TypeInto(Field("StudyFromField"), from);
        TypeInto(Field("StudyToField"), to);
        TypeInto(Field("StudyCountField"), count);
        Box("StudySecondParameterBox")->setCurrentIndex(second);
        if (second == NoSecondInput) return;
        TypeInto(Field("StudySecondFromField"), secondFrom);
        TypeInto(Field("StudySecondToField"), secondTo);
        TypeInto(Field("StudySecondCountField"), secondCount);
    }
    void Build() {
        QTest::mouseClick(Find<QPushButton>(StudyForm, "StudyBuildButton"), Qt::LeftButton);
    }
    bool BuildAndWait() {
        Build();
        return QTest::qWaitFor([] { return !StudyForm->Running(); }, 20000);
    }

    std::unique_ptr<ProgramUnderTest> program;
    QTemporaryDir settingsFolder;
};

void StudyWindowTest::opensModelessFromThePlotsAndTheMemosMenus() {
    QAction* item = Find<QAction>(MainWindow(), "StudyWindowCallMenuItem");
    QCOMPARE(item->text(), QStringLiteral("Исследование зависимостей…"));
    QVERIFY(item->isEnabled());
    QVERIFY(MainWindow()->MainPopupMenu->actions().contains(item));
    QVERIFY(StudyForm->isVisible());
    QVERIFY(StudyForm->isWindow());
    QCOMPARE(StudyForm->parentWidget(), nullptr);
    QCOMPARE(StudyForm->objectName(), QStringLiteral("StudyForm"));
    QVERIFY(MainWindow()->isEnabled());
    for (const char* name :
         {"StudyParameterBox", "StudyFromField", "StudyToField", "StudyCountField",
          "StudyQuantityBox", "StudyBuildButton", "StudyCancelButton", "StudyProgressBar",
          "StudyExportPngButton", "StudyExportSvgButton", "StudyExportCsvButton"}) {
        QVERIFY2(StudyForm->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);
    }
    // Each input brings a range of its own.
    Box("StudyParameterBox")->setCurrentIndex(Height);
    QCOMPARE(Field("StudyFromField")->text(), QStringLiteral("0"));
    QCOMPARE(Field("StudyToField")->text(), QStringLiteral("2"));
    QCOMPARE(Field("StudyCountField")->text(), QStringLiteral("101"));
    QVERIFY(!Field("StudySecondFromField")->isEnabled());

    // The memo's menu offers the window beside copying.
    QPlainTextEdit* memo = Find<QPlainTextEdit>(MainWindow(), "ResField");
    emit memo->customContextMenuRequested(QPoint(5, 5));
    QMenu* memoMenu = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("ResFieldPopupMenu"))
            memoMenu = qobject_cast<QMenu*>(widget);
    }
    QVERIFY(memoMenu != nullptr);
    QVERIFY(memoMenu->actions().contains(item));
    QVERIFY(memoMenu->actions().size() > 2);
    memoMenu->close();

    // Asked for again while minimised, the window comes back.
    StudyForm->showMinimized();
    item->trigger();
    QVERIFY(!StudyForm->isMinimized());
    QVERIFY(StudyForm->isVisible());
}

QString Described(const QRect& frame) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.width())
        .arg(frame.height());
}

// The window opens beside the main window, wherever that sits, and wholly on
// the screen's free area: at its design size where the screen has room for
// it there, shrunk where it has room only for less, and over the main window
// only where it has no room beside it even for the window's minimum size (at
// that size then). So the fields a clicked point fills and "Вычислить" stay
// in view wherever the screen allows. Run on screens of 800 by 800 (the
// offscreen platform's own), 1024 by 768, 1280 by 1024 and 640 by 512 (1280
// by 1024 at twice the scale); see CMakeLists.txt.
void StudyWindowTest::opensBesideTheMainWindowWhereverItSits() {
    const QRect area = Available();
    const QSize mainSize = MainWindow()->frameGeometry().size();
    const QPoint corners[] = {
        MainWindow()->frameGeometry().topLeft(),  // centred, as it starts
        area.topLeft(),
        area.bottomRight() - QPoint(mainSize.width(), mainSize.height()) + QPoint(1, 1),
        QPoint(area.left(), area.center().y() - mainSize.height() / 2),
        QPoint(area.right() + 1 - mainSize.width() - 40, area.top() + 40),
    };
    for (const QPoint& corner : corners) {
        // The program's end keeps the window's place: each start is a first.
        program.reset();
        ProgramSettings().clear();
        StartAndOpen(corner);
        const QRect main = MainWindow()->frameGeometry();
        const QRect frame = StudyForm->frameGeometry();
        const QSize margins = frame.size() - StudyForm->size();
        const QSize minimum = StudyForm->minimumSize() + margins;
        const QSize design = DesignSize + margins;
        const QString where =
            QStringLiteral("main window at %1, study window at %2 (at least %3x%4) on %5")
                .arg(Described(main), Described(frame))
                .arg(minimum.width())
                .arg(minimum.height())
                .arg(Described(area));
        QVERIFY2(area.contains(frame), qPrintable(where));
        // The room beside the main window: to its right and left the area's
        // height, below and above it the area's width.
        const QSize rooms[] = {
            {area.right() - main.right(), area.height()},
            {main.left() - area.left(), area.height()},
            {area.width(), area.bottom() - main.bottom()},
            {area.width(), main.top() - area.top()},
        };
        const auto holds = [&rooms](const QSize& size) {
            return std::any_of(std::begin(rooms), std::end(rooms), [&size](const QSize& room) {
                return room.width() >= size.width() && room.height() >= size.height();
            });
        };
        if (holds(minimum)) {
            QVERIFY2(!frame.intersects(main), qPrintable(where));
            if (holds(design)) QVERIFY2(frame.size() == design, qPrintable(where));
        } else {
            QVERIFY2(frame.size() == minimum.boundedTo(area.size()), qPrintable(where));
        }
    }
}

// The size and place the window had when it was closed, or when the program
// ended with it open, are where it opens at the next start; a place on a
// screen that is no longer there is not.
void StudyWindowTest::remembersItsSizeAndPlaceButNotAPlaceOffTheScreens() {
    const QRect area = Available();
    const QSize size = StudyForm->minimumSize() + QSize(10, 20);
    StudyForm->resize(size);
    StudyForm->move(area.topLeft() + QPoint(7, 9));
    QVERIFY(QTest::qWaitFor([&] { return StudyForm->size() == size; }));
    const QRect frame = StudyForm->frameGeometry();
    StartAndOpen();
    QCOMPARE(StudyForm->size(), size);
    QCOMPARE(StudyForm->frameGeometry(), frame);

    StudyForm->move(area.topLeft() + QPoint(3, 15));
    StudyForm->close();
    StartAndOpen();
    QCOMPARE(StudyForm->frameGeometry().topLeft(), area.topLeft() + QPoint(3, 15));

    ProgramSettings().setValue(QStringLiteral("StudyWindow/place"),
                               QPoint(area.right() + 200, area.top()));
    StartAndOpen();
    QVERIFY2(area.contains(StudyForm->frameGeometry()),
             qPrintable(Described(StudyForm->frameGeometry())));
}

// At its smallest the window still shows every text whole.
void StudyWindowTest::showsEveryTextAtItsSmallest() {
    StudyForm->resize(StudyForm->minimumSize());
    QVERIFY(QTest::qWaitFor([] { return StudyForm->size() == StudyForm->minimumSize(); }));
    QApplication::processEvents();
    QCOMPARE(CutOrCoveredCaptions(StudyForm), QStringList());
    for (const QWidget* control : StudyForm->findChildren<QWidget*>()) {
        if (qobject_cast<const QComboBox*>(control) || qobject_cast<const QPushButton*>(control)) {
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(control->objectName()));
        }
    }
    Box("StudySecondParameterBox")->setCurrentIndex(1 + Height);
    for (const char* name :
         {"StudyFromField", "StudyToField", "StudyCountField", "StudySecondFromField",
          "StudySecondToField", "StudySecondCountField"}) {
        QCOMPARE(HowTextShows(Field(name), QStringLiteral("1000000")), QString());
    }
}

void StudyWindowTest::buildsACurveWithAxesAndTheOptimum() {
    Choose(Length, "0.1", "0.9", "9");
    // Return in a field builds, as "Построить" does.
    QTest::keyClick(Field("StudyCountField"), Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([] { return !StudyForm->Running(); }, 20000));
    QCOMPARE(Find<QStackedWidget>(StudyForm, "StudyChartStack")->currentWidget(),
             static_cast<QWidget*>(Curve()));
    const CurveData& curve = Curve()->Data();
    QCOMPARE(curve.x.size(), std::size_t(9));
    QCOMPARE(curve.x[1], 0.2);
    for (const std::optional<double>& y : curve.y) QVERIFY(y.has_value());
    QVERIFY(curve.best.has_value());
    for (const std::optional<double>& y : curve.y) QVERIFY(*y <= *curve.y[*curve.best]);
    QCOMPARE(Curve()->chart()->axes(Qt::Horizontal).front()->titleText(),
             QStringLiteral("Длина вибратора, L"));
    QCOMPARE(Curve()->chart()->axes(Qt::Vertical).front()->titleText(),
             QStringLiteral("Усиление Ga, dBi"));
    QVERIFY(Readout().contains(QStringLiteral("Оптимум: Длина вибратора, L = ")));
    QCOMPARE(Find<QProgressBar>(StudyForm, "StudyProgressBar")->value(), 9);

    // Another figure is shown from the same rows, without computing again.
    Box("StudyQuantityBox")->setCurrentIndex(TakeoffQuantity);
    QCOMPARE(Curve()->chart()->axes(Qt::Vertical).front()->titleText(),
             QStringLiteral("Угол максимума излучения, град."));
    QVERIFY(*Curve()->Data().y[0] < 90);

    // The readout follows the mouse; the chart keeps its place under the mouse
    // though the readout takes one line in place of the summary's two (in a
    // window as narrow as on a screen 640 pixels across).
    StudyForm->resize(StudyForm->minimumWidth(), StudyForm->height());
    QVERIFY(QTest::qWaitFor([] { return StudyForm->width() == StudyForm->minimumWidth(); }));
    QApplication::processEvents();
    const QRect chartBefore = Curve()->geometry();
    HoverOver(Curve()->viewport(), Curve()->PointPosition(4));
    QVERIFY(Readout().startsWith(QStringLiteral("Длина вибратора, L = 0.5: Угол максимума")));
    QApplication::processEvents();
    QCOMPARE(Curve()->geometry(), chartBefore);
    // The point's tip stays when the mouse rests and the chart is asked for
    // a tip of its own.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), Readout());
    QHelpEvent rest(QEvent::ToolTip, Curve()->PointPosition(4),
                    Curve()->viewport()->mapToGlobal(Curve()->PointPosition(4)));
    QApplication::sendEvent(Curve()->viewport(), &rest);
    QTest::qWait(400);  // a tip asked to hide goes after 300 ms
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), Readout());
}

void StudyWindowTest::buildsAMapWithGapsThatTellTheirMessage() {
    Choose(Angle, "0", "30", "4", 1 + Height, "0", "1", "3");
    QVERIFY(BuildAndWait());
    QCOMPARE(Find<QStackedWidget>(StudyForm, "StudyChartStack")->currentWidget(),
             static_cast<QWidget*>(Map()));
    const HeatMapData& map = Map()->Data();
    QCOMPARE(map.columns, 4);
    QCOMPARE(map.rows, 3);
    QCOMPARE(map.xTitle, QStringLiteral("Угол возвышения, град."));
    QCOMPARE(map.yTitle, QStringLiteral("Высота над землей, L"));
    QCOMPARE(map.valueTitle, QStringLiteral("Усиление Ga, dBi"));
    // The angle 0 is refused over real ground: its column is a gap.
    for (int i = 0; i < 12; ++i) QCOMPARE(map.values[i].has_value(), i >= 3);
    QVERIFY(map.best.has_value() && *map.best >= 3);
    QVERIFY(map.low < map.high);

    HoverOver(Map(), Map()->PointCentre(1));
    QCOMPARE(Readout(), QStringLiteral("Угол возвышения, град. = 0; Высота над землей, L = 0.5: ") +
                            RealGroundAngle);
}

void StudyWindowTest::clickingAPointWritesItsTextsIntoTheMainWindow() {
    // The base over ideal ground; the box is unticked before the click.
    MainWindow()->IdealGNDCheckBox->setChecked(true);
    TypeInto(MainField("ThetaField"), "13");
    Choose(Height, "0", "4", "5", 1 + Length, "0.25", "0.75", "3");
    QVERIFY(BuildAndWait());
    MainWindow()->IdealGNDCheckBox->setChecked(false);
    TypeInto(MainField("SigmaField"), "1E-2");

    QTest::mouseClick(Map(), Qt::LeftButton, {}, Map()->PointCentre(3 * 3 + 2));  // H 3, L 0.75
    QCOMPARE(MainField("DField")->text(), QStringLiteral("3"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0.75"));
    QVERIFY(MainWindow()->IdealGNDCheckBox->isChecked());
    QCOMPARE(MainField("ThetaField")->text(), QStringLiteral("13"));
    QCOMPARE(MainField("SigmaField")->text(), QStringLiteral("5E-3"));

    // "Вычислить" then shows that point, with the gain the map holds.
    QTest::mouseClick(Find<QPushButton>(MainWindow(), "Button1"), Qt::LeftButton);
    const QStringList lines = MemoLines(Find<QPlainTextEdit>(MainWindow(), "ResField"));
    QVERIFY(!lines.isEmpty());
    const double gain = *Map()->Data().values[3 * 3 + 2];
    QVERIFY2(lines[0].startsWith(QStringLiteral("Ga = ") +
                                 QString::fromStdString(FormatFixed(gain, 10, 7, '.'))),
             qPrintable(lines[0]));

    // A curve's point is clicked the same way.
    Choose(Length, "0.1", "0.9", "9");
    QVERIFY(BuildAndWait());
    QTest::mouseClick(Curve()->viewport(), Qt::LeftButton, {}, Curve()->PointPosition(6));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0.7"));
}

void StudyWindowTest::exportsThePicturesAndTheCliCsv() {
    Choose(Length, "0.1", "0.9", "9", 1 + Angle, "0", "20", "3");
    QVERIFY(BuildAndWait());
    QTemporaryDir dir;
    const QString csvPath = dir.filePath("study.csv");
    QVERIFY(StudyForm->ExportCsv(csvPath));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    std::ostringstream out, err;
    QCOMPARE(RunCliProgram({"study", "--vary", "length=0.1:0.9:9", "--vary", "angle=0:20:3"}, '.',
                           out, err),
             0);
    QCOMPARE(csv.readAll().toStdString(), out.str());

    QVERIFY(StudyForm->ExportPng(dir.filePath("study.png")));
    // In the screen's own pixels, as sharp as the map shows.
    const QImage png(dir.filePath("study.png"));
    QCOMPARE(png.size(), Map()->size() * Map()->devicePixelRatio());
    QVERIFY(StudyForm->ExportSvg(dir.filePath("study.svg")));
    QFile svg(dir.filePath("study.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    QVERIFY(text.contains("<svg") && text.contains("<image"));

    // A file that cannot be written says so.
    QVERIFY(!StudyForm->ExportCsv(dir.filePath("missing/study.csv")));
    QCOMPARE(program->messages.size(), 1);
    QVERIFY(program->messages[0].startsWith(QStringLiteral("Не удалось записать файл ")));
}

// The exports onto a disk that takes only part of the file: the old file
// stays byte for byte, a new name leaves no file, and the message says so.
// Files below 16 KiB are the ones a buffered write kept in memory and then
// renamed into place cut short; the window's SVGs are all above.
void StudyWindowTest::anExportThatCannotBeWrittenChangesNoFile_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("map");
    QTest::addColumn<bool>("small");
    QTest::newRow("csv below 16 KiB") << "csv" << false << true;
    QTest::newRow("csv above 16 KiB") << "csv" << true << false;
    QTest::newRow("png below 16 KiB") << "png" << false << true;
    QTest::newRow("png above 16 KiB") << "png" << true << false;
    QTest::newRow("svg of a curve") << "svg" << false << false;
    QTest::newRow("svg of a map") << "svg" << true << false;
}

void StudyWindowTest::anExportThatCannotBeWrittenChangesNoFile() {
    QFETCH(QString, format);
    QFETCH(bool, map);
    QFETCH(bool, small);
    if (map) {
        Choose(Length, "0.1", "0.9", "41", 1 + Height, "0", "2", "41");
    } else {
        Choose(Length, "0.1", "0.9", "9");
    }
    QVERIFY(BuildAndWait());
    const auto exportTo = [&format](const QString& path) {
        if (format == "csv") return StudyForm->ExportCsv(path);
        if (format == "png") return StudyForm->ExportPng(path);
        return StudyForm->ExportSvg(path);
    };
    QTemporaryDir wholeDir;
    QVERIFY(exportTo(wholeDir.filePath("whole." + format)));
    const qint64 size = QFileInfo(wholeDir.filePath("whole." + format)).size();
    // A picture at twice the scale has four times the pixels.
    if ((size < 16 * 1024) != small) QSKIP("the picture lies on the other side of 16 KiB here");

    QTemporaryDir dir;
    const QString kept = dir.filePath("keep." + format);
    const QByteArray old = "an earlier export\n";
    {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    const QString fresh = dir.filePath("new." + format);
    for (const QString& path : {kept, fresh}) {
        program->messages.clear();
        {
            const FileSizeLimit limit(static_cast<rlim_t>(size / 2));
            QVERIFY(!exportTo(path));
        }
        QCOMPARE(program->messages,
                 QStringList{QStringLiteral("Не удалось записать файл ") + path + "."});
    }
    QCOMPARE(FileBytes(kept), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep." + format});
}

void StudyWindowTest::cancelStopsTheRunAndKeepsTheWindowResponsive() {
    Choose(Length, "0.05", "1", "201", 1 + Height, "0", "2", "201");
    Build();
    QVERIFY(StudyForm->Running());
    QPushButton* cancel = Find<QPushButton>(StudyForm, "StudyCancelButton");
    QVERIFY(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([] { return !StudyForm->Running(); }, 20000));
    QCOMPARE(Readout(), QStringLiteral("Построение прервано."));
    QCOMPARE(Map()->Data().columns, 0);
    QVERIFY(!Find<QPushButton>(StudyForm, "StudyExportCsvButton")->isEnabled());
    QVERIFY(Find<QPushButton>(StudyForm, "StudyBuildButton")->isEnabled());
}

void StudyWindowTest::escapeStopsARunningStudyElseClosesTheWindow() {
    Choose(Length, "0.05", "1", "201", 1 + Height, "0", "2", "201");
    Build();
    QVERIFY(StudyForm->Running());
    QTest::keyClick(Field("StudyCountField"), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([] { return !StudyForm->Running(); }, 20000));
    QCOMPARE(Readout(), QStringLiteral("Построение прервано."));
    QVERIFY(StudyForm->isVisible());

    // With nothing running, Escape closes the window from any of its controls;
    // the menu brings it back as it was left.
    for (const char* name : {"StudyCountField", "StudyQuantityBox", "StudyBuildButton"}) {
        QWidget* control = Find<QWidget>(StudyForm, name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY2(!StudyForm->isVisible(), name);
        QVERIFY(MainWindow()->isVisible());
        MainWindow()->StudyWindowCallMenuItem->trigger();
        QVERIFY(StudyForm->isVisible());
        QCOMPARE(Field("StudyCountField")->text(), QStringLiteral("201"));
    }
}

void StudyWindowTest::badFieldsShowAMessageAndComputeNothing_data() {
    QTest::addColumn<QStringList>("fields");  // from, to, count, second from, to, count
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("mainEps");
    QTest::addColumn<QString>("message");
    const QStringList good{"0.1", "0.9", "9"};
    QTest::newRow("start not a number") << QStringList{"x", "0.9", "9"} << 0 << "13"
                                        << "Неверное начальное значение диапазона.";
    QTest::newRow("end empty") << QStringList{"0.1", "", "9"} << 0 << "13"
                               << "Неверное конечное значение диапазона.";
    QTest::newRow("one point") << QStringList{"0.1", "0.9", "1"} << 0 << "13"
                               << "Число точек должно быть целым, от 2 до 1000000.";
    QTest::newRow("a fractional count") << QStringList{"0.1", "0.9", "2.5"} << 0 << "13"
                                        << "Число точек должно быть целым, от 2 до 1000000.";
    QTest::newRow("equal ends") << QStringList{"0.5", "0.5", "9"} << 0 << "13"
                                << "Начало и конец диапазона совпадают.";
    QTest::newRow("the same input twice")
        << (good + QStringList{"0.1", "0.2", "3"}) << 1 + Length << "13"
        << "Вторая величина должна отличаться от первой.";
    QTest::newRow("second count not a number")
        << (good + QStringList{"0", "1", "abc"}) << 1 + Height << "13"
        << "Число точек второй величины должно быть целым, от 2 до 1000000.";
    QTest::newRow("too many points")
        << QStringList{"0.1", "0.9", "1001"} + QStringList{"0", "1", "1000"} << 1 + Height << "13"
        << "Слишком много точек: не более 1000000 на карту.";
    QTest::newRow("a main-window field refused") << good << 0 << "1"
                                                 << "EPS должно быть больше 1.";
}

void StudyWindowTest::badFieldsShowAMessageAndComputeNothing() {
    QFETCH(QStringList, fields);
    QFETCH(int, second);
    QFETCH(QString, mainEps);
    QFETCH(QString, message);
    TypeInto(MainField("EPSField"), mainEps);
    Choose(Length, fields[0], fields[1], fields[2], second, second ? fields[3] : QString(),
           second ? fields[4] : QString(), second ? fields[5] : QString());
    const QString readoutBefore = Readout();
    Build();
    QCOMPARE(program->messages, QStringList{message});
    QVERIFY(!StudyForm->Running());
    QCOMPARE(Readout(), readoutBefore);
    QVERIFY(Curve()->Data().x.empty());
    QCOMPARE(Map()->Data().columns, 0);
    QCOMPARE(Field("StudyFromField")->text(), fields[0]);
}

QTEST_MAIN(StudyWindowTest)
#include "study_window_test.moc"
