#include <sys/resource.h>

#include <algorithm>
#include <cmath>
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
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "cli/cli_program.h"
#include "commands/ground_presets.h"
#include "commands/program_state.h"
#include "platform/number_text.h"
#include "ui/program_settings.h"
#include "ui/study/study_bars.h"
#include "ui/study/study_chart_data.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_heat_map.h"
#include "ui/study/study_window.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

// The positions of the inputs in the window's lists.
constexpr int Length = 0, Height = 1, Angle = 2, Eps = 4, Ground = 6;
constexpr int NoSecondInput = 0;
// The items of the view's list.
constexpr int FamilyView = 0, MapView = 1;
constexpr int TakeoffQuantity = 3, EfficiencyQuantity = 5;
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
    void tabGoesThroughTheControlsRowByRow();
    void buildsACurveWithAxesAndTheOptimum();
    void buildsAMapWithGapsThatTellTheirMessage();
    void buildsAFamilyOfCurvesForASecondInputOfFewValues();
    void axesAndColourBarReadWell();
    void variesTheGroundOverTheStandardGrounds();
    void clickingAPointWritesItsTextsIntoTheMainWindow();
    void exportsThePicturesAndTheCliCsv();
    void anExportThatCannotBeWrittenChangesNoFile_data();
    void anExportThatCannotBeWrittenChangesNoFile();
    void aCancelledStudyShowsAndSavesThePointsComputed();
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

void StudyWindowTest::tabGoesThroughTheControlsRowByRow() {
    Box("StudySecondParameterBox")->setCurrentIndex(1 + Height);
    QStringList expected{"StudyParameterBox",    "StudyFromField",          "StudyToField",
                         "StudyCountField",      "StudySecondParameterBox", "StudySecondFromField",
                         "StudySecondToField",   "StudySecondCountField",   "StudyViewBox",
                         "StudyContourBox",      "StudyQuantityBox",        "StudyBuildButton",
                         "StudyCancelButton",    "StudyPngScaleBox",        "StudyExportPngButton",
                         "StudyExportSvgButton", "StudyExportCsvButton"};
    QStringList visited = TabCycleFrom(Box("StudyParameterBox"));
    // The charts take no keyboard focus of their own.
    visited.removeIf([&expected](const QString& name) { return !expected.contains(name); });
    QCOMPARE(visited, expected);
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
    QCOMPARE(curve.lines.size(), std::size_t(1));
    const std::vector<std::optional<double>>& y = curve.lines[0].y;
    for (const std::optional<double>& value : y) QVERIFY(value.has_value());
    QVERIFY(curve.best.has_value());
    for (const std::optional<double>& value : y) QVERIFY(*value <= *y[*curve.best]);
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
    QVERIFY(*Curve()->Data().lines[0].y[0] < 90);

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
    Box("StudyViewBox")->setCurrentIndex(MapView);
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

// A second input of at most ten values draws a family: a curve for each
// value, named in the legend by the input and its value, each in a colour of
// its own; hovering names the curve under the mouse, a click writes its point
// into the main window. With more values the map is drawn, and the family
// comes back with fewer.
void StudyWindowTest::buildsAFamilyOfCurvesForASecondInputOfFewValues() {
    QComboBox* view = Box("StudyViewBox");
    QVERIFY(!view->isEnabled());
    Choose(Height, "0", "2", "9", 1 + Length, "0.25", "0.75", "3");
    QVERIFY(view->isEnabled());
    QCOMPARE(view->currentIndex(), FamilyView);
    QVERIFY(BuildAndWait());
    QCOMPARE(Find<QStackedWidget>(StudyForm, "StudyChartStack")->currentWidget(),
             static_cast<QWidget*>(Curve()));
    const CurveData& family = Curve()->Data();
    QCOMPARE(family.x.size(), std::size_t(9));
    QStringList names;
    for (const CurveLine& line : family.lines) names << line.name;
    const QStringList expected{"Длина вибратора, L = 0.25", "Длина вибратора, L = 0.5",
                               "Длина вибратора, L = 0.75"};
    QCOMPARE(names, expected);
    QApplication::processEvents();
    QStringList legend;
    for (QLegendMarker* marker : Curve()->chart()->legend()->markers()) {
        if (marker->isVisible()) legend << marker->label();
    }
    QCOMPARE(legend, expected + QStringList{"оптимум"});
    QSet<QRgb> colours;
    for (QAbstractSeries* series : Curve()->chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series);
            line && series->metaObject() == &QLineSeries::staticMetaObject)
            colours.insert(line->pen().color().rgb());
    }
    QCOMPARE(colours.size(), 3);

    HoverOver(Curve()->viewport(), Curve()->PointPosition(4 * 3 + 2));
    QVERIFY2(Readout().startsWith(QStringLiteral(
                 "Высота над землей, L = 1; Длина вибратора, L = 0.75: Усиление Ga, dBi = ")),
             qPrintable(Readout()));
    QTest::mouseClick(Curve()->viewport(), Qt::LeftButton, {}, Curve()->PointPosition(4 * 3 + 2));
    QCOMPARE(MainField("DField")->text(), QStringLiteral("1"));
    QCOMPARE(MainField("LField")->text(), QStringLiteral("0.75"));

    auto* items = qobject_cast<QStandardItemModel*>(view->model());
    TypeInto(Field("StudySecondCountField"), "11");
    QCOMPARE(view->currentIndex(), MapView);
    QVERIFY(!items->item(FamilyView)->isEnabled());
    QVERIFY(BuildAndWait());
    QCOMPARE(Find<QStackedWidget>(StudyForm, "StudyChartStack")->currentWidget(),
             static_cast<QWidget*>(Map()));
    TypeInto(Field("StudySecondCountField"), "10");
    QCOMPARE(view->currentIndex(), FamilyView);
    QVERIFY(items->item(FamilyView)->isEnabled());
    // The map chosen stays chosen.
    view->setCurrentIndex(MapView);
    emit view->activated(MapView);
    TypeInto(Field("StudySecondCountField"), "11");
    TypeInto(Field("StudySecondCountField"), "4");
    QCOMPARE(view->currentIndex(), MapView);

    // Ten curves in ten pens.
    QSet<QString> pens;
    for (std::size_t l = 0; l < FamilyLineLimit; ++l) {
        const QPen pen = FamilyPen(l, FamilyLineLimit);
        pens.insert(pen.color().name() + QString::number(pen.style()));
    }
    QCOMPARE(pens.size(), int(FamilyLineLimit));
}

// The curve's input axis spans exactly the study's range; both its axes have
// round ticks with the same decimals throughout and bold titles. A refused
// point is a mark in a band of its own below the lowest tick, drawn whole, and
// hovering over it says why. The map's colour bar is labelled at round ticks
// across its range and at its lowest and highest value; contour lines, when
// asked for, lie at round levels.
void StudyWindowTest::axesAndColourBarReadWell() {
    Choose(Angle, "1", "89", "89");
    QVERIFY(BuildAndWait());
    const auto axis = [this](Qt::Orientation orientation) {
        return qobject_cast<QValueAxis*>(Curve()->chart()->axes(orientation).front());
    };
    QCOMPARE(axis(Qt::Horizontal)->min(), 1.0);
    QCOMPARE(axis(Qt::Horizontal)->max(), 89.0);
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QValueAxis* shown = axis(orientation);
        QCOMPARE(shown->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(shown->tickAnchor(), 0.0);
        QVERIFY(shown->titleFont().bold());
        const double step = shown->tickInterval();
        const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
        QCOMPARE(shown->labelFormat(), QStringLiteral("%.%1f").arg(decimals));
    }

    Choose(Angle, "0", "30", "7");
    QVERIFY(BuildAndWait());
    QChart* chart = Curve()->chart();
    QAreaSeries* band = nullptr;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* area = qobject_cast<QAreaSeries*>(series)) band = area;
    }
    QVERIFY(band != nullptr);
    QCOMPARE(band->name(), QStringLiteral("нет расчета"));
    const QList<QPointF> outline = band->upperSeries()->points();
    QCOMPARE(outline.size(), 4);  // one block, the point at the axis's start
    QCOMPARE(outline[1].x(), 1.0 * 0);
    QValueAxis* figures = axis(Qt::Vertical);
    const double lowestTick =
        std::ceil(figures->min() / figures->tickInterval()) * figures->tickInterval();
    QVERIFY(outline[1].y() <= lowestTick + 1e-9);
    QCOMPARE(outline[0].y(), figures->min());
    const QRectF plot = chart->plotArea();
    const QPointF left = chart->mapToPosition(outline[1]), right = chart->mapToPosition(outline[2]);
    QVERIFY(right.x() - left.x() >= 3);
    QVERIFY(left.x() >= plot.left() - 0.5);
    const QPoint gap = Curve()->PointPosition(0);
    for (std::size_t i = 1; i < 7; ++i) QVERIFY(Curve()->PointPosition(i).y() < gap.y());
    HoverOver(Curve()->viewport(), gap);
    QVERIFY(Readout().endsWith(RealGroundAngle));

    // At the window's design size: its gains run from about -3.8 to 2.9 dBi.
    StudyForm->resize(DesignSize);
    Choose(Height, "0", "2", "41", 1 + Length, "0.05", "1", "41");
    Box("StudyViewBox")->setCurrentIndex(MapView);
    QVERIFY(BuildAndWait());
    QApplication::processEvents();
    const std::vector<double> labels = Map()->ColourBarLabels();
    QVERIFY(labels.size() >= 5);
    QCOMPARE(labels.front(), Map()->Data().low);
    QCOMPARE(labels.back(), Map()->Data().high);
    const double step = labels[2] - labels[1];
    for (std::size_t k = 1; k + 1 < labels.size(); ++k) {
        QVERIFY(labels[k - 1] < labels[k]);
        QVERIFY(std::fabs(labels[k] / step - std::round(labels[k] / step)) < 1e-9);
    }

    QVERIFY(Map()->Contours().empty());
    Find<QCheckBox>(StudyForm, "StudyContourBox")->click();
    const auto& contours = Map()->Contours();
    QVERIFY(contours.size() >= 3);
    const double spacing = contours[1].first - contours[0].first;
    for (const auto& [level, segments] : contours) {
        QVERIFY(level > Map()->Data().low && level < Map()->Data().high);
        QVERIFY(std::fabs(level / spacing - std::round(level / spacing)) < 1e-9);
        QVERIFY(!segments.empty());
    }
}

// The ground varied over the standard grounds: alone, a bar per ground, the
// optimum's bar marked; with another input, a curve per ground. Hovering
// names the ground, a click writes its EPS and Sigma over real ground, and
// the CSV is quandrel-cli's --vary ground.
void StudyWindowTest::variesTheGroundOverTheStandardGrounds() {
    Box("StudyParameterBox")->setCurrentIndex(Ground);
    for (const char* name : {"StudyFromField", "StudyToField", "StudyCountField"})
        QVERIFY(!Field(name)->isEnabled());
    QCOMPARE(Field("StudyCountField")->text(), QString::number(GroundPresets().size()));
    QVERIFY(BuildAndWait());
    StudyBars* bars = Find<StudyBars>(StudyForm, "StudyBarsView");
    QCOMPARE(Find<QStackedWidget>(StudyForm, "StudyChartStack")->currentWidget(),
             static_cast<QWidget*>(bars));
    QCOMPARE(bars->Data().categories.size(), qsizetype(GroundPresets().size()));
    QCOMPARE(bars->Data().categories.front(), QStringLiteral("Морская вода"));
    QCOMPARE(bars->Data().best, std::optional<std::size_t>(0));  // sea water, the most gain
    auto* series = qobject_cast<QHorizontalBarSeries*>(bars->chart()->series().front());
    QVERIFY(series != nullptr);
    // Drawn bottom up: the first ground's bar is the last, and the one selected.
    const QBarSet* set = series->barSets().front();
    QCOMPARE(set->selectedBars(), QList<int>{set->count() - 1});
    emit series->hovered(true, set->count() - 2, series->barSets().front());
    QVERIFY2(Readout().startsWith(QStringLiteral("Грунт = Влажная почва: Усиление Ga, dBi = ")),
             qPrintable(Readout()));
    MainWindow()->IdealGNDCheckBox->setChecked(false);
    emit series->clicked(set->count() - 1, series->barSets().front());
    QCOMPARE(MainField("EPSField")->text(), QStringLiteral("70"));
    QCOMPARE(MainField("SigmaField")->text(), QStringLiteral("5"));
    QTemporaryDir dir;
    QVERIFY(StudyForm->ExportCsv(dir.filePath("grounds.csv")));
    std::ostringstream out, err;
    QCOMPARE(
        RunCliProgram({"study", "--vary", "ground", "--eps", "70", "--sigma", "5"}, '.', out, err),
        2);
    out.str("");
    err.str("");
    QCOMPARE(RunCliProgram({"study", "--vary", "ground"}, '.', out, err), 0);
    QCOMPARE(FileBytes(dir.filePath("grounds.csv")).toStdString(), out.str());

    // With another input, a curve per ground; the map is not offered.
    Choose(Height, "0", "2", "9", 1 + Ground);
    QVERIFY(!Box("StudyViewBox")->isEnabled());
    QCOMPARE(Box("StudyViewBox")->currentIndex(), FamilyView);
    QVERIFY(BuildAndWait());
    QCOMPARE(Curve()->Data().lines.size(), GroundPresets().size());
    QCOMPARE(Curve()->Data().lines[0].name, QStringLiteral("Грунт = Морская вода"));
    // The ground first too: its curves run along the other input.
    Choose(Ground, {}, {}, {}, 1 + Angle, "5", "45", "5");
    QVERIFY(BuildAndWait());
    QCOMPARE(Curve()->Data().x.size(), std::size_t(5));
    QCOMPARE(Curve()->Data().lines.size(), GroundPresets().size());
    HoverOver(Curve()->viewport(), Curve()->PointPosition(2 * 5 + 3));  // the third ground at 35
    QVERIFY2(
        Readout().startsWith(QStringLiteral("Грунт = Пресная вода; Угол возвышения, град. = 35: ")),
        qPrintable(Readout()));

    // Refused: over ideal ground, and beside EPS.
    MainWindow()->IdealGNDCheckBox->setChecked(true);
    Build();
    MainWindow()->IdealGNDCheckBox->setChecked(false);
    Choose(Ground, {}, {}, {}, 1 + Eps, "2", "3", "2");
    Build();
    QCOMPARE(program->messages,
             (QStringList{"Грунты сравниваются над реальной землей: снимите отметку «Идеальная "
                          "земля» в главном окне.",
                          "Грунт задает EPS и Sigma: вторая величина должна быть другой."}));
}

void StudyWindowTest::clickingAPointWritesItsTextsIntoTheMainWindow() {
    // The base over ideal ground; the box is unticked before the click.
    MainWindow()->IdealGNDCheckBox->setChecked(true);
    TypeInto(MainField("ThetaField"), "13");
    Choose(Height, "0", "4", "5", 1 + Length, "0.25", "0.75", "3");
    Box("StudyViewBox")->setCurrentIndex(MapView);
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

// The CSV is quandrel-cli's byte for byte. The pictures are black on white,
// the figure over the inputs as their title and the inputs kept fixed, with
// their units, under it, then the chart; a PNG has twice the window's pixels
// unless another scale is chosen.
void StudyWindowTest::exportsThePicturesAndTheCliCsv() {
    Choose(Length, "0.1", "0.9", "9", 1 + Angle, "0", "20", "3");
    QVERIFY(BuildAndWait());
    QTemporaryDir dir;
    const QString csvPath = dir.filePath("study.csv");
    QVERIFY(StudyForm->ExportCsv(csvPath));
    std::ostringstream out, err;
    QCOMPARE(RunCliProgram({"study", "--vary", "length=0.1:0.9:9", "--vary", "angle=0:20:3"}, '.',
                           out, err),
             0);
    QCOMPARE(FileBytes(csvPath).toStdString(), out.str());

    const auto exported = [&dir](const QString& name) {
        const QString path = dir.filePath(name);
        return name.endsWith(QStringLiteral(".png")) ? StudyForm->ExportPng(path)
                                                     : StudyForm->ExportSvg(path);
    };
    QComboBox* scales = Box("StudyPngScaleBox");
    QCOMPARE(scales->currentText(), QStringLiteral("2×"));
    const QStringList views{"curves", "map"};
    for (const QString& view : views) {
        Box("StudyViewBox")->setCurrentIndex(view == "map" ? MapView : FamilyView);
        QWidget* chart = view == "map" ? static_cast<QWidget*>(Map()) : Curve();
        QCOMPARE(Find<QStackedWidget>(StudyForm, "StudyChartStack")->currentWidget(), chart);
        // At least the chart's size on screen, and the title above it.
        QSize single;
        for (int scale : {1, 2, 4}) {
            scales->setCurrentIndex(scales->findText(QStringLiteral("%1×").arg(scale)));
            QVERIFY(exported(view + ".png"));
            const QImage png(dir.filePath(view + ".png"));
            if (scale == 1) single = png.size();
            QCOMPARE(png.size(), single * scale);
            QVERIFY(png.width() >= chart->width() * scale);
            QVERIFY(png.height() > chart->height() * scale);
            for (const QPoint corner : {QPoint(0, 0), QPoint(png.width() - 1, png.height() - 1)})
                QCOMPARE(png.pixel(corner), qRgb(255, 255, 255));
            // The title's letters in the top eighth.
            bool ink = false;
            for (int y = 0; y < png.height() / 8 && !ink; ++y) {
                for (int x = 0; x < png.width() && !ink; ++x) ink = qGray(png.pixel(x, y)) < 100;
            }
            QVERIFY(ink);
        }
        QVERIFY(exported(view + ".svg"));
        const QString svg = QString::fromUtf8(FileBytes(dir.filePath(view + ".svg")));
        QVERIFY(
            svg.contains(QStringLiteral("<title>Усиление Ga, dBi в зависимости от: Длина "
                                        "вибратора, L; Угол возвышения, град.</title>")));
        QVERIFY2(svg.contains(QStringLiteral("<desc>Высота над землей, L = 0.3; Частота, МГц = "
                                             "14; EPS = 13; Sigma, См/м = 0.005; Грунт = "
                                             "Средняя земля</desc>")),
                 qPrintable(svg.left(600)));
        QCOMPARE(svg.contains(QStringLiteral("<image")), view == "map");
    }

    // The efficiency names its sector; over ideal ground the soil is left out.
    MainWindow()->IdealGNDCheckBox->setChecked(true);
    TypeInto(MainField("ThetaField"), "5");
    Choose(Height, "0", "1", "5");
    Box("StudyQuantityBox")->setCurrentIndex(EfficiencyQuantity);
    QVERIFY(BuildAndWait());
    QVERIFY(exported(QStringLiteral("efficiency.svg")));
    QVERIFY(QString::fromUtf8(FileBytes(dir.filePath("efficiency.svg")))
                .contains(QStringLiteral("<desc>Длина вибратора, L = 0.25; Угол возвышения, град. "
                                         "= 5; Частота, МГц = 14; земля идеальная; сектор 0–20 "
                                         "град.</desc>")));

    // A file that cannot be written says so.
    QVERIFY(!StudyForm->ExportCsv(dir.filePath("missing/study.csv")));
    QCOMPARE(program->messages.size(), 1);
    QVERIFY(program->messages[0].startsWith(QStringLiteral("Не удалось записать файл ")));
}

// The exports onto a disk that takes only part of the file: the old file
// stays byte for byte, a new name leaves no file, and the message says so.
// Files below 16 KiB are the ones a buffered write kept in memory and then
// renamed into place cut short; the window's pictures are all above.
void StudyWindowTest::anExportThatCannotBeWrittenChangesNoFile_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("map");
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("pngScale");  // the item of the PNG's scale
    QTest::newRow("csv below 16 KiB") << "csv" << false << true << 1;
    QTest::newRow("csv above 16 KiB") << "csv" << true << false << 1;
    QTest::newRow("png of a curve at the window's pixels") << "png" << false << false << 0;
    QTest::newRow("png of a map at twice") << "png" << true << false << 1;
    QTest::newRow("svg of a curve") << "svg" << false << false << 1;
    QTest::newRow("svg of a map") << "svg" << true << false << 1;
}

void StudyWindowTest::anExportThatCannotBeWrittenChangesNoFile() {
    QFETCH(QString, format);
    QFETCH(bool, map);
    QFETCH(bool, small);
    QFETCH(int, pngScale);
    Box("StudyPngScaleBox")->setCurrentIndex(pngScale);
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
    QCOMPARE(size < 16 * 1024, small);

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

// A cancel stops the run and leaves the window responsive. What it shows and
// saves then is the study its status names: the new grid, the points computed
// before the cancel and the others as gaps, "прервано: N из M точек"; saved,
// every point of the grid, those not computed with empty figures and their
// message, the others as quandrel-cli writes them.
void StudyWindowTest::aCancelledStudyShowsAndSavesThePointsComputed() {
    Choose(Length, "0.1", "0.9", "9");
    QVERIFY(BuildAndWait());
    Choose(Length, "0.05", "1", "201", 1 + Height, "0", "2", "201");
    Build();
    QVERIFY(StudyForm->Running());
    // While it runs, the chart of the last study is gone.
    QVERIFY(Curve()->Data().x.empty());
    QVERIFY(!Find<QPushButton>(StudyForm, "StudyExportCsvButton")->isEnabled());
    QProgressBar* progress = Find<QProgressBar>(StudyForm, "StudyProgressBar");
    QVERIFY(QTest::qWaitFor([progress] { return progress->value() > 0; }, 20000));
    QPushButton* cancel = Find<QPushButton>(StudyForm, "StudyCancelButton");
    QVERIFY(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([] { return !StudyForm->Running(); }, 20000));
    QVERIFY(Find<QPushButton>(StudyForm, "StudyBuildButton")->isEnabled());

    const HeatMapData& map = Map()->Data();
    QCOMPARE(Find<QStackedWidget>(StudyForm, "StudyChartStack")->currentWidget(),
             static_cast<QWidget*>(Map()));
    QCOMPARE(map.columns, 201);
    QCOMPARE(map.rows, 201);
    const int total = 201 * 201;
    const int computed = progress->value();
    QVERIFY(computed > 0 && computed < total);
    QCOMPARE(progress->maximum(), total);
    QCOMPARE(progress->text(), QStringLiteral("прервано: %1 из %2 точек").arg(computed).arg(total));
    for (int i = 0; i < total; ++i) QCOMPARE(map.values[i].has_value(), i < computed);
    QVERIFY(Readout().startsWith(
        QStringLiteral("Точек: %1, без расчета: %2.").arg(total).arg(total - computed)));
    // A cell may be less than a pixel here: the point hovered is one near it.
    HoverOver(Map(), Map()->PointCentre(total - 1));
    QVERIFY2(
        Readout().startsWith(QStringLiteral("Длина вибратора, L = 1; Высота над землей, L = ")),
        qPrintable(Readout()));
    QVERIFY(Readout().endsWith(QStringLiteral(": Точка не вычислена: расчет прерван.")));

    QVERIFY(Find<QPushButton>(StudyForm, "StudyExportCsvButton")->isEnabled());
    QTemporaryDir dir;
    QVERIFY(StudyForm->ExportCsv(dir.filePath("cancelled.csv")));
    const QList<QByteArray> saved = FileBytes(dir.filePath("cancelled.csv")).split('\n');
    std::ostringstream out, err;
    QCOMPARE(RunCliProgram({"study", "--vary", "length=0.05:1:201", "--vary", "height=0:2:201"},
                           '.', out, err),
             0);
    const QList<QByteArray> whole = QByteArray::fromStdString(out.str()).split('\n');
    QCOMPARE(saved.size(), whole.size());
    for (int line = 0; line <= computed; ++line) QCOMPARE(saved[line], whole[line]);
    const QByteArray notComputed = ",,,,,,,Точка не вычислена: расчет прерван.";
    for (int line = computed + 1; line <= total; ++line) {
        const QByteArray values =
            whole[line].left(whole[line].indexOf(',', whole[line].indexOf(',') + 1));
        QCOMPARE(saved[line], values + notComputed.constData());
    }
}

void StudyWindowTest::escapeStopsARunningStudyElseClosesTheWindow() {
    Choose(Length, "0.05", "1", "201", 1 + Height, "0", "2", "201");
    Build();
    QVERIFY(StudyForm->Running());
    QTest::keyClick(Field("StudyCountField"), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([] { return !StudyForm->Running(); }, 20000));
    QVERIFY(Find<QProgressBar>(StudyForm, "StudyProgressBar")
                ->text()
                .startsWith(QStringLiteral("прервано: ")));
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
