#include "ui/study/study_curve.h"

#include <QMouseEvent>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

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

}  // namespace

StudyCurve::StudyCurve(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    // The view's events come from its viewport, which reports moves only so.
    viewport()->setMouseTracking(true);
    setMinimumSize(360, 240);
    chart()->legend()->setAlignment(Qt::AlignBottom);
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
    if (data_.x.empty()) return;

    const auto [xLow, xHigh] = std::minmax_element(data_.x.begin(), data_.x.end());
    double yLow = 0, yHigh = 0;
    bool any = false;
    for (const std::optional<double>& y : data_.y) {
        if (!y) continue;
        yLow = any ? std::min(yLow, *y) : *y;
        yHigh = any ? std::max(yHigh, *y) : *y;
        any = true;
    }
    QValueAxis* xAxis = NewAxis(data_.xTitle, *xLow, *xHigh);
    QValueAxis* yAxis = NewAxis(data_.yTitle, yLow, yHigh);
    plot->addAxis(xAxis, Qt::AlignBottom);
    plot->addAxis(yAxis, Qt::AlignLeft);

    const auto attach = [&](QXYSeries* series) {
        plot->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    };
    // One line per run of points with figures, so that a gap breaks the curve;
    // the legend names the first only.
    QLineSeries* line = nullptr;
    bool firstLine = true;
    auto* gaps = new QScatterSeries;
    gaps->setName(tr("нет расчета"));
    gaps->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    gaps->setMarkerSize(7);
    gaps->setColor(GapColour);
    gaps->setBorderColor(GapColour);
    for (std::size_t i = 0; i < data_.x.size(); ++i) {
        if (!data_.y[i]) {
            line = nullptr;
            gaps->append(data_.x[i], yAxis->min());
            continue;
        }
        if (line == nullptr) {
            line = new QLineSeries;
            line->setName(data_.yTitle);
            line->setPen(QPen(CurveColour, 2));
            attach(line);
            if (!firstLine) plot->legend()->markers(line).front()->setVisible(false);
            firstLine = false;
        }
        line->append(data_.x[i], *data_.y[i]);
        if (data_.x.size() == 1) line->append(data_.x[i], *data_.y[i]);
    }
    if (gaps->count() > 0) {
        attach(gaps);
    } else {
        delete gaps;
    }
    if (data_.best) {
        auto* best = new QScatterSeries;
        best->setName(tr("оптимум"));
        best->setMarkerSize(11);
        best->setColor(BestColour);
        best->setBorderColor(Qt::black);
        best->append(data_.x[*data_.best], *data_.y[*data_.best]);
        attach(best);
    }
}

double StudyCurve::gapLevel() const {
    const QList<QAbstractAxis*> vertical = chart()->axes(Qt::Vertical);
    if (vertical.isEmpty()) return 0;
    return static_cast<QValueAxis*>(vertical.front())->min();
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
