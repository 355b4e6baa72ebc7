#include "ui/study/study_curve.h"

#include <QMouseEvent>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/study/curve_points.h"
#include "ui/study/study_axis_ticks.h"

namespace quandrel {

namespace {

const QColor CurveColour(0x31, 0x68, 0x8e);
const QColor BestColour(0xe0, 0x70, 0x10);
const QColor GapColour(0xb0, 0x20, 0x20);
const QColor GapFill(0xb0, 0x20, 0x20, 0x70);

// Blue, vermillion, bluish green, reddish purple, orange, sky blue, black.
const QColor FamilyColours[] = {{0x00, 0x72, 0xb2}, {0xd5, 0x5e, 0x00}, {0x00, 0x9e, 0x73},
                                {0xcc, 0x79, 0xa7}, {0xe6, 0x9f, 0x00}, {0x56, 0xb4, 0xe9},
                                {0x00, 0x00, 0x00}};

// About this many ticks on either axis.
constexpr int WantedTicks = 6;
// The band of gaps takes this share of the figure's span below its ticks.
constexpr double GapBandShare = 0.08;
// The values keep this share of their span clear of the axis's ends.
constexpr double MarkRoom = 0.025;
// A point without figures is a block at least this many pixels wide.
constexpr double GapBlockPixels = 6;

// An axis with round ticks `step` apart, counted from 0, each labelled with
// the decimals of the step, in the window's face, its title bold.
QValueAxis* NewAxis(const QString& title, double low, double high, double step, const QFont& font) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelsFont(font);
    QFont bold = font;
    bold.setBold(true);
    axis->setTitleFont(bold);
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(TickDecimals(step)));
    return axis;
}

// A range that is not empty: a single value padded either side.
std::pair<double, double> Widened(double low, double high) {
    if (low != high) return {low, high};
    const double pad = low == 0 ? 1 : std::fabs(low) * 0.05;
    return {low - pad, high + pad};
}

}  // namespace

std::size_t CurveData::IndexOf(std::size_t line, std::size_t i) const {
    return linesSlowest ? line * x.size() + i : i * lines.size() + line;
}

std::size_t CurveData::LineOf(std::size_t index) const {
    return linesSlowest ? index / x.size() : index % lines.size();
}

std::size_t CurveData::PointOf(std::size_t index) const {
    return linesSlowest ? index % x.size() : index / lines.size();
}

QPen FamilyPen(std::size_t l, std::size_t count) {
    if (count == 1) return QPen(CurveColour, 2);
    constexpr std::size_t colours = std::size(FamilyColours);
    QPen pen(FamilyColours[l % colours], 2);
    if (l >= colours) pen.setStyle(Qt::DashLine);
    return pen;
}

StudyCurve::StudyCurve(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    // The view's events come from its viewport, which reports moves only so.
    viewport()->setMouseTracking(true);
    // The chart fills the view, so that a small window still has room for the
    // axes' labels.
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->setBackgroundRoundness(0);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    // Numbers with the locale's decimal separator, as the window's fields.
    chart()->setLocalizeNumbers(true);
    connect(chart(), &QChart::plotAreaChanged, this, &StudyCurve::plotAreaChanged);
}

void StudyCurve::SetData(CurveData data) {
    data_ = std::move(data);
    chart()->legend()->setFont(font());
    hovered_ = -1;
    QChart* plot = chart();
    plot->removeAllSeries();
    for (QAbstractAxis* axis : plot->axes()) {
        plot->removeAxis(axis);
        delete axis;
    }
    xAxis_ = yAxis_ = nullptr;
    if (data_.x.empty() || data_.lines.empty()) return;
    setAxes();
    drawPoints();
}

bool StudyCurve::anyGap() const {
    return std::any_of(data_.lines.begin(), data_.lines.end(), [](const CurveLine& line) {
        return std::any_of(line.y.begin(), line.y.end(), [](const auto& y) { return !y; });
    });
}

// The input's axis spans its range exactly; the figure's the round ticks
// around its values, and below them the band of gaps where there are any.
void StudyCurve::setAxes() {
    const auto [xLow, xHigh] = std::minmax_element(data_.x.begin(), data_.x.end());
    const auto [xFrom, xTo] = Widened(*xLow, *xHigh);
    std::optional<double> yLow, yHigh;
    for (const CurveLine& line : data_.lines) {
        for (const std::optional<double>& y : line.y) {
            if (!y) continue;
            yLow = std::min(yLow.value_or(*y), *y);
            yHigh = std::max(yHigh.value_or(*y), *y);
        }
    }
    figures_ = Widened(yLow.value_or(0), yHigh.value_or(0));
    xAxis_ = NewAxis(data_.xTitle, xFrom, xTo, TickStep(xFrom, xTo, WantedTicks), font());
    yAxis_ = NewAxis(data_.yTitle, figures_.first, figures_.second, 1, font());
    figureTicks_ = 0;
    fitFigureAxis();
    chart()->addAxis(xAxis_, Qt::AlignBottom);
    chart()->addAxis(yAxis_, Qt::AlignLeft);
}

// The figure's round ticks as many as the plot's height has room for, about
// one every three lines of labels, so that a short plot still labels each;
// a little room above and below the values for the marks drawn on them, and
// the band of gaps below. Whether the axis changed.
bool StudyCurve::fitFigureAxis() {
    const qreal height =
        chart()->plotArea().height() > 0 ? chart()->plotArea().height() : viewport()->height();
    const int room = static_cast<int>(height / (3 * QFontMetrics(font()).lineSpacing()));
    const int ticks = std::clamp(room, 2, WantedTicks);
    if (ticks == figureTicks_) return false;
    figureTicks_ = ticks;
    const auto [from, to] = figures_;
    const double step = TickStep(from, to, ticks);
    const double margin = MarkRoom * (to - from);
    const double bottom = std::floor((from - margin) / step) * step;
    const double top = std::ceil((to + margin) / step) * step;
    const double band = anyGap() ? GapBandShare * (top - bottom) : 0;
    gapLevel_ = bottom - band / 2;
    yAxis_->setRange(bottom - band, top);
    yAxis_->setTickInterval(step);
    yAxis_->setLabelFormat(QStringLiteral("%.%1f").arg(TickDecimals(step)));
    return true;
}

QPointF StudyCurve::valueAt(std::size_t index) const {
    const std::size_t i = data_.PointOf(index);
    const std::optional<double>& y = data_.lines[data_.LineOf(index)].y[i];
    return {data_.x[i], y ? *y : gapLevel_};
}

// Each series is attached first and then handed all its points in one call:
// a series on a chart that takes its points one at a time lays out its whole
// path again at each of them.
void StudyCurve::drawPoints() {
    QChart* plot = chart();
    plot->removeAllSeries();
    drawnColumns_ = plotColumns();
    const std::size_t count = data_.lines.size();
    std::vector<double> gapsAt;
    for (std::size_t l = 0; l < count; ++l) {
        const CurveLine& line = data_.lines[l];
        std::optional<std::size_t> keep;
        if (data_.best && data_.LineOf(*data_.best) == l) keep = data_.PointOf(*data_.best);
        const CurvePoints drawn =
            PointsToDraw(data_.x, line.y, xAxis_->min(), xAxis_->max(), drawnColumns_, keep);
        // One series per run of points with figures, so that a gap breaks the
        // line; the legend names the first only.
        for (const std::vector<std::size_t>& run : drawn.lines) {
            auto* series = new QLineSeries;
            series->setName(line.name);
            series->setPen(FamilyPen(l, count));
            attach(series);
            if (run.front() != drawn.lines.front().front())
                plot->legend()->markers(series).front()->setVisible(false);
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(run.size()));
            for (std::size_t i : run) points.append(QPointF(data_.x[i], *line.y[i]));
            // A single point is drawn as a line of no length.
            if (data_.x.size() == 1) points.append(points.front());
            series->replace(points);
        }
        for (std::size_t i : drawn.gaps) gapsAt.push_back(data_.x[i]);
    }
    if (!gapsAt.empty()) drawGaps(std::move(gapsAt));
    if (data_.best) {
        auto* best = new QScatterSeries;
        best->setName(tr("оптимум"));
        // A star, unlike any line's colour or the gaps' marks.
        best->setMarkerShape(QScatterSeries::MarkerShapeStar);
        best->setMarkerSize(15);
        best->setColor(BestColour);
        best->setBorderColor(Qt::black);
        attach(best);
        best->replace({valueAt(*data_.best)});
    }
}

// The points without figures as blocks filling the band below the lowest
// tick, each as wide as the space between points (and no narrower than a
// few pixels), so that a block at either end of the input's axis still shows
// whole inside the plot.
void StudyCurve::drawGaps(std::vector<double> at) {
    std::sort(at.begin(), at.end());
    const double spacing =
        data_.x.size() > 1 ? std::fabs(data_.x[1] - data_.x[0]) : xAxis_->max() - xAxis_->min();
    const double pixel = (xAxis_->max() - xAxis_->min()) / plotColumns() * devicePixelRatioF();
    const double half = std::max(spacing / 2, GapBlockPixels / 2 * pixel);
    const double bottom = yAxis_->min(), top = 2 * gapLevel_ - yAxis_->min();
    // The blocks' outline: up and down at each end of a run of blocks that
    // meet, along the band's top between; the area reaches down to its bottom.
    QList<QPointF> outline;
    for (std::size_t k = 0; k < at.size();) {
        const double from = std::max(xAxis_->min(), at[k] - half);
        while (k + 1 < at.size() && at[k + 1] - half <= at[k] + half) ++k;
        const double to = std::min(xAxis_->max(), at[k] + half);
        outline << QPointF(from, bottom) << QPointF(from, top) << QPointF(to, top)
                << QPointF(to, bottom);
        ++k;
    }
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    auto* gaps = new QAreaSeries(upper, lower);
    gaps->setName(tr("нет расчета"));
    gaps->setColor(GapFill);
    gaps->setBorderColor(GapColour);
    attach(gaps);
    // The area series leaves its two lines to the caller: they go with it.
    upper->setParent(gaps);
    lower->setParent(gaps);
    upper->replace(outline);
    lower->replace({QPointF(outline.front().x(), bottom), QPointF(outline.back().x(), bottom)});
}

void StudyCurve::attach(QAbstractSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(xAxis_);
    series->attachAxis(yAxis_);
}

// The plot's width in the screen's own pixels; before the chart is first
// laid out, the view's.
int StudyCurve::plotColumns() const {
    const qreal width =
        chart()->plotArea().width() > 0 ? chart()->plotArea().width() : viewport()->width();
    return std::max(1, static_cast<int>(std::ceil(width * devicePixelRatioF())));
}

// A curve drawn from its pixel columns, or to be drawn so now, is drawn
// again for the new width.
void StudyCurve::plotAreaChanged() {
    if (xAxis_ == nullptr) return;
    // The band of gaps moves with the figure's axis.
    if (fitFigureAxis()) {
        drawPoints();
        return;
    }
    const int columns = plotColumns();
    if (columns == drawnColumns_) return;
    if (data_.x.size() > 2 * static_cast<std::size_t>(std::min(columns, drawnColumns_)))
        drawPoints();
}

QPoint StudyCurve::PointPosition(std::size_t index) const {
    const QPointF inChart = chart()->mapToPosition(valueAt(index));
    return mapFromScene(chart()->mapToScene(inChart));
}

int StudyCurve::pointNear(const QPoint& position) const {
    if (xAxis_ == nullptr) return -1;
    const QPointF inChart = chart()->mapFromScene(mapToScene(position));
    if (!chart()->plotArea().contains(inChart)) return -1;
    const double x = chart()->mapToValue(inChart).x();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < data_.x.size(); ++i) {
        if (std::fabs(data_.x[i] - x) < std::fabs(data_.x[nearest] - x)) nearest = i;
    }
    // Across, the line drawn nearest the mouse there (a gap in its band).
    std::size_t line = 0;
    double closest = qInf();
    for (std::size_t l = 0; l < data_.lines.size(); ++l) {
        const double distance =
            std::fabs(chart()->mapToPosition(valueAt(data_.IndexOf(l, nearest))).y() - inChart.y());
        if (distance < closest) {
            closest = distance;
            line = l;
        }
    }
    return static_cast<int>(data_.IndexOf(line, nearest));
}

void StudyCurve::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    const int index = pointNear(event->position().toPoint());
    if (index == hovered_) return;
    hovered_ = index;
    emit PointHovered(index);
}

void StudyCurve::mouseReleaseEvent(QMouseEvent* event) {
    QChartView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const int index = pointNear(event->position().toPoint());
    if (index >= 0) emit PointClicked(index);
}

void StudyCurve::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    if (hovered_ < 0) return;
    hovered_ = -1;
    emit PointHovered(-1);
}

}  // namespace quandrel
