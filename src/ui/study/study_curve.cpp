#include "ui/study/study_curve.h"

#include <QMouseEvent>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

#include "ui/study/curve_points.h"

namespace quandrel {

namespace {

const QColor CurveColour(0x31, 0x68, 0x8e);
const QColor BestColour(0xe0, 0x70, 0x10);
const QColor GapColour(0xb0, 0x20, 0x20);

QValueAxis* NewAxis(const QString& title, double low, double high) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    if (low == high) {
        const double pad = low == 0 ? 1 : std::fabs(low) * 0.05;
        low -= pad;
        high += pad;
    }
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    return axis;
}

// The points of a line, or (at `gapLevel`) the marks of points without figures.
QList<QPointF> PointsAt(const CurveData& data, const std::vector<std::size_t>& indices,
                        std::optional<double> gapLevel = std::nullopt) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(indices.size()));
    for (std::size_t i : indices)
        points.append(QPointF(data.x[i], gapLevel ? *gapLevel : *data.y[i]));
    return points;
}

}  // namespace

StudyCurve::StudyCurve(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    // The view's events come from its viewport, which reports moves only so.
    viewport()->setMouseTracking(true);
    setMinimumSize(360, 240);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    connect(chart(), &QChart::plotAreaChanged, this, &StudyCurve::plotAreaChanged);
}

void StudyCurve::SetData(CurveData data) {
    data_ = std::move(data);
    hovered_ = -1;
    QChart* plot = chart();
    plot->removeAllSeries();
    for (QAbstractAxis* axis : plot->axes()) {
        plot->removeAxis(axis);
        delete axis;
    }
    xAxis_ = yAxis_ = nullptr;
    if (data_.x.empty()) return;
    setAxes();
    drawPoints();
}

// The axes span the inputs' range and the figures' (a single value padded).
void StudyCurve::setAxes() {
    const auto [xLow, xHigh] = std::minmax_element(data_.x.begin(), data_.x.end());
    double yLow = 0, yHigh = 0;
    bool any = false;
    for (const std::optional<double>& y : data_.y) {
        if (!y) continue;
        yLow = any ? std::min(yLow, *y) : *y;
        yHigh = any ? std::max(yHigh, *y) : *y;
        any = true;
    }
    xAxis_ = NewAxis(data_.xTitle, *xLow, *xHigh);
    yAxis_ = NewAxis(data_.yTitle, yLow, yHigh);
    chart()->addAxis(xAxis_, Qt::AlignBottom);
    chart()->addAxis(yAxis_, Qt::AlignLeft);
}

// Each series is attached first and then handed all its points in one call:
// a series on a chart that takes its points one at a time lays out its whole
// path again at each of them.
void StudyCurve::drawPoints() {
    QChart* plot = chart();
    plot->removeAllSeries();
    drawnColumns_ = plotColumns();
    const CurvePoints drawn =
        PointsToDraw(data_.x, data_.y, xAxis_->min(), xAxis_->max(), drawnColumns_, data_.best);
    // One line per run of points with figures, so that a gap breaks the curve;
    // the legend names the first only.
    for (const std::vector<std::size_t>& run : drawn.lines) {
        auto* line = new QLineSeries;
        line->setName(data_.yTitle);
        line->setPen(QPen(CurveColour, 2));
        attach(line);
        if (run.front() != drawn.lines.front().front())
            plot->legend()->markers(line).front()->setVisible(false);
        QList<QPointF> points = PointsAt(data_, run);
        // A single point is drawn as a line of no length.
        if (data_.x.size() == 1) points.append(points.front());
        line->replace(points);
    }
    if (!drawn.gaps.empty()) {
        auto* gaps = new QScatterSeries;
        gaps->setName(tr("нет расчета"));
        gaps->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
        gaps->setMarkerSize(7);
        gaps->setColor(GapColour);
        gaps->setBorderColor(GapColour);
        attach(gaps);
        gaps->replace(PointsAt(data_, drawn.gaps, gapLevel()));
    }
    if (data_.best) {
        auto* best = new QScatterSeries;
        best->setName(tr("оптимум"));
        best->setMarkerSize(11);
        best->setColor(BestColour);
        best->setBorderColor(Qt::black);
        attach(best);
        best->replace(PointsAt(data_, {*data_.best}));
    }
}

void StudyCurve::attach(QXYSeries* series) {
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
    const int columns = plotColumns();
    if (data_.x.empty() || columns == drawnColumns_) return;
    if (data_.x.size() > 2 * static_cast<std::size_t>(std::min(columns, drawnColumns_)))
        drawPoints();
}

double StudyCurve::gapLevel() const {
    return yAxis_ != nullptr ? yAxis_->min() : 0;
}

QPoint StudyCurve::PointPosition(std::size_t index) const {
    const double y = data_.y[index] ? *data_.y[index] : gapLevel();
    const QPointF inChart = chart()->mapToPosition(QPointF(data_.x[index], y));
    return mapFromScene(chart()->mapToScene(inChart));
}

int StudyCurve::pointNear(const QPoint& position) const {
    if (data_.x.empty()) return -1;
    const QPointF inChart = chart()->mapFromScene(mapToScene(position));
    if (!chart()->plotArea().contains(inChart)) return -1;
    const double x = chart()->mapToValue(inChart).x();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < data_.x.size(); ++i) {
        if (std::fabs(data_.x[i] - x) < std::fabs(data_.x[nearest] - x)) nearest = i;
    }
    return static_cast<int>(nearest);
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
