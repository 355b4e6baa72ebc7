// The pieces the study window's charts are drawn from: round axis ticks, the
// colour map, the optimum and the colour scale of a map, the points a curve
// draws and how it hands them to the chart.
#include <QChildEvent>
#include <QTest>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "ui/study/contour_lines.h"
#include "ui/study/curve_points.h"
#include "ui/study/study_axis_ticks.h"
#include "ui/study/study_chart_data.h"
#include "ui/study/study_colour_map.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_quantities.h"

using namespace quandrel;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

using Indices = std::vector<std::size_t>;

// Counts, for every series the chart takes on, the points it is then given
// one at a time and the calls that hand it all its points at once.
class SeriesWatch : public QObject {
  public:
    // The chart keeps its series among the children of an object of its own.
    explicit SeriesWatch(QChart* chart) {
        for (QObject* part : chart->findChildren<QObject*>()) part->installEventFilter(this);
    }
    int pointsAddedOneByOne = 0;
    int pointsHandedOver = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ChildAdded) return false;
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // An area is drawn between two lines of its own.
        if (auto* area = qobject_cast<QAreaSeries*>(child)) {
            watch(area->upperSeries());
            watch(area->lowerSeries());
        } else if (auto* series = qobject_cast<QXYSeries*>(child)) {
            watch(series);
        }
        return false;
    }

  private:
    void watch(QXYSeries* series) {
        connect(series, &QXYSeries::pointAdded, this, [this] { ++pointsAddedOneByOne; });
        connect(series, &QXYSeries::pointsReplaced, this, [this] { ++pointsHandedOver; });
    }
};

// The points of the chart's series of one kind.
template <class Series>
QList<QPointF> PointsOf(StudyCurve& curve) {
    QList<QPointF> points;
    for (QAbstractSeries* series : curve.chart()->series()) {
        if (auto* xy = qobject_cast<Series*>(series);
            xy && series->metaObject() == &Series::staticMetaObject)
            points += xy->points();
    }
    return points;
}

}  // namespace

class StudyChartPartsTest : public QObject {
    Q_OBJECT

  private slots:
    void ticksAreRoundAndWithinTheRange_data();
    void ticksAreRoundAndWithinTheRange();
    void tickLabelsHaveTheDecimalsOfTheirStep();
    void contourLinesCrossWhereTheValuesCrossTheLevel();
    void colourMapRunsFromDarkToLight();
    void optimumIsTheFirstBestPointWithFigures();
    void mapScaleOfLevelsSpansAtMostFortyDecibels();
    void curveDrawsEveryPointWhereTheColumnsHoldThem_data();
    void curveDrawsEveryPointWhereTheColumnsHoldThem();
    void longCurveDrawsEachColumnsLowestAndHighest();
    void curveHandsEachSeriesItsPointsInOneCall();
    void millionPointCurveHandsTheChartTwoPointsPerColumn();
};

void StudyChartPartsTest::ticksAreRoundAndWithinTheRange_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<std::vector<double>>("expected");
    QTest::newRow("lengths") << 0.05 << 1.0 << std::vector<double>{0.2, 0.4, 0.6, 0.8, 1.0};
    QTest::newRow("heights") << 0.0 << 2.0 << std::vector<double>{0, 0.5, 1, 1.5, 2};
    QTest::newRow("descending") << 30.0 << 0.0 << std::vector<double>{0, 5, 10, 15, 20, 25, 30};
    QTest::newRow("negative levels")
        << -25.0 << -3.0 << std::vector<double>{-25, -20, -15, -10, -5};
    QTest::newRow("one value") << 7.0 << 7.0 << std::vector<double>{7};
    QTest::newRow("not finite") << 0.0 << qInf() << std::vector<double>{};
}

void StudyChartPartsTest::ticksAreRoundAndWithinTheRange() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(std::vector<double>, expected);
    const std::vector<double> ticks = RoundTicks(low, high, 6);
    QCOMPARE(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
        QVERIFY(qFuzzyCompare(1 + ticks[i], 1 + expected[i]));
}

void StudyChartPartsTest::tickLabelsHaveTheDecimalsOfTheirStep() {
    const struct {
        double step;
        int decimals;
    } cases[] = {{20, 0}, {5, 0}, {1, 0}, {0.5, 1}, {0.2, 1}, {0.1, 1}, {0.05, 2}, {0.001, 3}};
    for (const auto& row : cases) QCOMPARE(TickDecimals(row.step), row.decimals);
    QCOMPARE(TickStep(-3.6, 2.9, 6), 2.0);
    QCOMPARE(TickStep(-3.6, 2.9, 8), 1.0);
    QCOMPARE(TickStep(1, 89, 6), 20.0);
    QCOMPARE(TickStep(2, 2, 6), 0.0);
}

// Marching squares over a grid: a plane is cut along a straight line, a
// square with a gap is left alone, and a saddle is split as its mean says.
void StudyChartPartsTest::contourLinesCrossWhereTheValuesCrossTheLevel() {
    const auto grid = [](int columns, int rows, auto value) {
        std::vector<std::optional<double>> values;
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) values.push_back(value(c, r));
        }
        return values;
    };
    // The value is the column: the level 1.5 runs up between columns 1 and 2.
    std::vector<std::optional<double>> plane = grid(5, 3, [](int c, int) { return c; });
    std::vector<ContourSegment> segments = ContourSegments(plane, 5, 3, 1.5);
    QCOMPARE(segments.size(), std::size_t(2));
    for (const ContourSegment& s : segments) {
        QCOMPARE(s.x0, 1.5);
        QCOMPARE(s.x1, 1.5);
        QCOMPARE(std::fabs(s.y1 - s.y0), 1.0);
    }
    plane[1 * 3 + 2].reset();
    QCOMPARE(ContourSegments(plane, 5, 3, 1.5).size(), std::size_t(1));
    QVERIFY(ContourSegments(plane, 5, 3, 9).empty());

    // Highs at two opposite corners: the mean at the level joins them, so the
    // lines cut off the two low corners.
    const std::vector<std::optional<double>> saddle =
        grid(2, 2, [](int c, int r) { return c == r ? 1.0 : 0.0; });
    segments = ContourSegments(saddle, 2, 2, 0.5);
    QCOMPARE(segments.size(), std::size_t(2));
    std::set<std::pair<double, double>> ends;
    for (const ContourSegment& s : segments) {
        ends.insert({s.x0, s.y0});
        ends.insert({s.x1, s.y1});
        // Each cuts a low corner, (1, 0) or (0, 1): its ends lie on the sides there.
        QCOMPARE(std::fabs(s.x0 - s.x1), 0.5);
        QVERIFY((s.x0 + s.x1 == 1.5 && s.y0 + s.y1 == 0.5) ||
                (s.x0 + s.x1 == 0.5 && s.y0 + s.y1 == 1.5));
    }
    QCOMPARE(ends.size(), std::size_t(4));
}

void StudyChartPartsTest::colourMapRunsFromDarkToLight() {
    QCOMPARE(PerceptualColour(0), qRgb(0x44, 0x01, 0x54));
    QCOMPARE(PerceptualColour(1), qRgb(0xfd, 0xe7, 0x25));
    QCOMPARE(PerceptualColour(-3), PerceptualColour(0));
    QCOMPARE(PerceptualColour(qQNaN()), PerceptualColour(0));
    // Lightness grows along the map, so it reads in grey as well.
    int lastGrey = -1;
    for (int k = 0; k <= 20; ++k) {
        const int grey = qGray(PerceptualColour(k / 20.0));
        QVERIFY2(grey > lastGrey, qPrintable(QString::number(k)));
        lastGrey = grey;
    }
}

void StudyChartPartsTest::optimumIsTheFirstBestPointWithFigures() {
    const std::vector<std::optional<double>> values{std::nullopt, 3, 5, std::nullopt, 5, 1};
    QCOMPARE(BestPoint(values, BestIs::Highest), std::optional<std::size_t>(2));
    QCOMPARE(BestPoint(values, BestIs::Lowest), std::optional<std::size_t>(5));
    QCOMPARE(BestPoint(values, BestIs::Nowhere), std::optional<std::size_t>());
    QCOMPARE(BestPoint({std::nullopt}, BestIs::Highest), std::optional<std::size_t>());
}

void StudyChartPartsTest::mapScaleOfLevelsSpansAtMostFortyDecibels() {
    Study study;
    study.axes = {{StudyInput::Length, 0.1, 0.2, 2}, {StudyInput::Angle, 10, 20, 2}};
    StudyResult result;
    const double gains[] = {-200, 2, 5, 6};
    for (double gain : gains) {
        CommandFigures figures;
        figures.gainDbi = gain;
        figures.resistanceOhm = gain + 300;
        result.rows.push_back({{0, 0}, figures, std::nullopt});
    }
    const std::vector<StudyQuantity>& quantities = StudyQuantities();
    const HeatMapData levels = StudyHeatMapData(study, result, quantities[0], "Ga");
    QCOMPARE(levels.high, 6.0);
    QCOMPARE(levels.low, -34.0);
    QCOMPARE(levels.best, std::optional<std::size_t>(3));
    const HeatMapData ohms = StudyHeatMapData(study, result, quantities[1], "R");
    QCOMPARE(ohms.low, 100.0);
    QCOMPARE(ohms.best, std::optional<std::size_t>());
}

Q_DECLARE_METATYPE(std::vector<std::optional<double>>)
Q_DECLARE_METATYPE(std::vector<Indices>)
Q_DECLARE_METATYPE(Indices)

// At most two points per column: every point, each run of values a line.
void StudyChartPartsTest::curveDrawsEveryPointWhereTheColumnsHoldThem_data() {
    QTest::addColumn<std::vector<std::optional<double>>>("y");
    QTest::addColumn<std::vector<Indices>>("lines");
    QTest::addColumn<Indices>("gaps");
    const std::optional<double> none;
    QTest::newRow("no gaps") << std::vector<std::optional<double>>{1, 3, 2, 5}
                             << std::vector<Indices>{{0, 1, 2, 3}} << Indices{};
    QTest::newRow("a gap breaks the line") << std::vector<std::optional<double>>{1, none, 2, 5}
                                           << std::vector<Indices>{{0}, {2, 3}} << Indices{1};
    QTest::newRow("gaps at the ends") << std::vector<std::optional<double>>{none, 2, none, none}
                                      << std::vector<Indices>{{1}} << Indices{0, 2, 3};
    QTest::newRow("no values") << std::vector<std::optional<double>>{none, none}
                               << std::vector<Indices>{} << Indices{0, 1};
}

void StudyChartPartsTest::curveDrawsEveryPointWhereTheColumnsHoldThem() {
    QFETCH(std::vector<std::optional<double>>, y);
    QFETCH(std::vector<Indices>, lines);
    QFETCH(Indices, gaps);
    std::vector<double> x;
    for (std::size_t i = 0; i < y.size(); ++i) x.push_back(static_cast<double>(i));
    const CurvePoints drawn = PointsToDraw(x, y, 0, 3, 2, std::nullopt);
    QCOMPARE(drawn.lines, lines);
    QCOMPARE(drawn.gaps, gaps);
}

// Ten points in each of three columns (x 0 to 29 on an axis from 0 to 30).
void StudyChartPartsTest::longCurveDrawsEachColumnsLowestAndHighest() {
    std::vector<double> x;
    std::vector<std::optional<double>> y;
    for (int i = 0; i < 30; ++i) {
        x.push_back(i);
        y.push_back((i * 7) % 10);  // 0 7 4 1 8 5 2 9 6 3 in each column
    }
    // The first column: its lowest (0) and highest (9) in order, the optimum
    // kept among them; the second: without values but one, a mark for the
    // first point without; the third: nothing but marks, so the line breaks.
    y[13] = y[15] = std::nullopt;
    for (int i = 20; i < 30; ++i) y[i] = std::nullopt;
    CurvePoints drawn = PointsToDraw(x, y, 0, 30, 3, 4);
    QCOMPARE(drawn.lines, (std::vector<Indices>{{0, 4, 7, 10, 17}}));
    QCOMPARE(drawn.gaps, (Indices{13, 20}));
    // A column whose points all lack values breaks the line there.
    for (int i = 10; i < 20; ++i) y[i] = std::nullopt;
    y[20] = 1;
    drawn = PointsToDraw(x, y, 0, 30, 3, std::nullopt);
    QCOMPARE(drawn.lines, (std::vector<Indices>{{0, 7}, {20}}));
    QCOMPARE(drawn.gaps, (Indices{10, 21}));
}

// A series takes its points one at a time, each laying out its whole path
// again; the curve hands every series all its points in one call.
void StudyChartPartsTest::curveHandsEachSeriesItsPointsInOneCall() {
    StudyCurve curve;
    curve.resize(600, 400);
    SeriesWatch watch(curve.chart());
    CurveData data;
    data.x = {0.1, 0.2, 0.3, 0.4, 0.5};
    data.lines = {{QStringLiteral("Ga"), {1, 2, std::nullopt, 4, 3}}};
    data.best = 3;
    curve.SetData(data);
    // Two lines, the band of the gap (its outline and its floor) and the
    // optimum.
    QCOMPARE(curve.chart()->series().size(), 4);
    QCOMPARE(watch.pointsAddedOneByOne, 0);
    QCOMPARE(watch.pointsHandedOver, 5);
    QCOMPARE(PointsOf<QLineSeries>(curve),
             (QList<QPointF>{{0.1, 1}, {0.2, 2}, {0.4, 4}, {0.5, 3}}));
}

// The curve of a million points draws at most two per pixel column of its
// plot and the optimum, and each point lies within the lowest and highest
// drawn in its column or one beside it; the mouse still reads any point.
void StudyChartPartsTest::millionPointCurveHandsTheChartTwoPointsPerColumn() {
    StudyCurve curve;
    curve.resize(800, 500);
    curve.show();
    QVERIFY(QTest::qWaitForWindowExposed(&curve));
    CurveData data;
    const std::size_t count = 1000000;
    std::uint32_t noise = 1;
    std::vector<std::optional<double>>& y = data.lines.emplace_back().y;
    for (std::size_t i = 0; i < count; ++i) {
        noise = noise * 1664525u + 1013904223u;
        data.x.push_back(0.05 + 0.95 * static_cast<double>(i) / (count - 1));
        y.push_back(std::sin(30 * data.x.back()) + (noise >> 8) * 1e-8);
    }
    data.best = 777777;
    *y[*data.best] = 5;
    curve.SetData(data);
    QApplication::processEvents();

    const QRectF area = curve.chart()->plotArea();
    const int columns = static_cast<int>(std::ceil(area.width() * curve.devicePixelRatioF()));
    const QList<QPointF> drawn = PointsOf<QLineSeries>(curve);
    QVERIFY2(drawn.size() <= 2 * columns + 1, qPrintable(QString::number(drawn.size())));
    QVERIFY(drawn.contains(QPointF(data.x[*data.best], 5)));
    QCOMPARE(PointsOf<QScatterSeries>(curve), (QList<QPointF>{{data.x[*data.best], 5}}));

    const auto columnOf = [&](double x) {
        return static_cast<int>((curve.chart()->mapToPosition(QPointF(x, 0)).x() - area.left()) *
                                curve.devicePixelRatioF());
    };
    std::map<int, std::pair<double, double>> drawnRange;
    for (const QPointF& point : drawn) {
        auto [entry, fresh] = drawnRange.try_emplace(columnOf(point.x()), point.y(), point.y());
        entry->second.first = std::min(entry->second.first, point.y());
        entry->second.second = std::max(entry->second.second, point.y());
    }
    for (std::size_t i = 0; i < count; i += 1 + i % 7) {
        const int column = columnOf(data.x[i]);
        double low = qInf(), high = -qInf();
        for (int c = column - 1; c <= column + 1; ++c) {
            if (auto found = drawnRange.find(c); found != drawnRange.end()) {
                low = std::min(low, found->second.first);
                high = std::max(high, found->second.second);
            }
        }
        QVERIFY2(low <= *y[i] && *y[i] <= high, qPrintable(QString::number(i)));
    }

    // Hovering over where a point lies reads a point within a pixel of it.
    std::vector<int> hovered;
    connect(&curve, &StudyCurve::PointHovered, [&hovered](int index) { hovered.push_back(index); });
    const std::size_t shown = 123456;
    const QPoint at = curve.PointPosition(shown);
    QMouseEvent move(QEvent::MouseMove, at, curve.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(curve.viewport(), &move);
    QCOMPARE(hovered.size(), std::size_t(1));
    const double pixel = (data.x.back() - data.x.front()) / area.width();
    QVERIFY(std::fabs(data.x[static_cast<std::size_t>(hovered[0])] - data.x[shown]) <= pixel);
}

QTEST_MAIN(StudyChartPartsTest)
#include "study_chart_parts_test.moc"
