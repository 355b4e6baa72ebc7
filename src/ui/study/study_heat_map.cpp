#include "ui/study/study_heat_map.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/decimal_separator.h"
#include "platform/number_text.h"
#include "ui/study/study_axis_ticks.h"
#include "ui/study/study_colour_map.h"

namespace quandrel {

namespace {

constexpr int LeftMargin = 64;
constexpr int RightMargin = 96;
constexpr int TopMargin = 12;
constexpr int BottomMargin = 48;
constexpr int BarWidth = 16;
constexpr int TickLength = 4;
const QColor GapColour(0xc8, 0xc8, 0xc8);

QString TickText(double value) {
    return QString::fromStdString(FormatGeneral(value, SystemDecimalSeparator()));
}

// Where a value lies along an axis from its first point to its last, as a
// share of the span between the first and last cell centres.
double Share(double value, double first, double last) {
    return first == last ? 0.5 : (value - first) / (last - first);
}

}  // namespace

StudyHeatMap::StudyHeatMap(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setMinimumSize(360, 240);
}

void StudyHeatMap::SetData(HeatMapData data) {
    data_ = std::move(data);
    cells_ = QImage(std::max(1, data_.columns), std::max(1, data_.rows), QImage::Format_RGB32);
    cells_.fill(GapColour);
    const double span = data_.high - data_.low;
    for (int c = 0; c < data_.columns; ++c) {
        for (int r = 0; r < data_.rows; ++r) {
            const std::optional<double>& value =
                data_.values[static_cast<std::size_t>(c) * data_.rows + r];
            if (!value) continue;
            const double t = span > 0 ? (*value - data_.low) / span : 0.5;
            cells_.setPixel(c, data_.rows - 1 - r, PerceptualColour(t));
        }
    }
    hovered_ = -1;
    update();
}

QRect StudyHeatMap::plotArea() const {
    return QRect(LeftMargin, TopMargin, std::max(1, width() - LeftMargin - RightMargin),
                 std::max(1, height() - TopMargin - BottomMargin));
}

QRect StudyHeatMap::colourBar() const {
    const QRect area = plotArea();
    return QRect(area.right() + 16, area.top(), BarWidth, area.height());
}

QPoint StudyHeatMap::PointCentre(std::size_t index) const {
    const QRect area = plotArea();
    const int c = static_cast<int>(index / std::max(1, data_.rows));
    const int r = static_cast<int>(index % std::max(1, data_.rows));
    const double cellWidth = static_cast<double>(area.width()) / std::max(1, data_.columns);
    const double cellHeight = static_cast<double>(area.height()) / std::max(1, data_.rows);
    return QPoint(static_cast<int>(area.left() + (c + 0.5) * cellWidth),
                  static_cast<int>(area.bottom() + 1 - (r + 0.5) * cellHeight));
}

int StudyHeatMap::pointAt(const QPoint& position) const {
    const QRect area = plotArea();
    if (data_.columns == 0 || data_.rows == 0 || !area.contains(position)) return -1;
    const int c = std::clamp((position.x() - area.left()) * data_.columns / area.width(), 0,
                             data_.columns - 1);
    const int r =
        std::clamp((area.bottom() - position.y()) * data_.rows / area.height(), 0, data_.rows - 1);
    return c * data_.rows + r;
}

void StudyHeatMap::Paint(QPainter& painter) const {
    painter.fillRect(rect(), palette().window());
    if (data_.columns == 0 || data_.rows == 0) return;
    const QRect area = plotArea();
    painter.drawImage(area, cells_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    if (data_.best) {
        const QPoint centre = PointCentre(*data_.best);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawEllipse(centre, 6, 6);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawEllipse(centre, 6, 6);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (hovered_ >= 0) {
        const QPoint centre = PointCentre(static_cast<std::size_t>(hovered_));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(centre.x() - 5, centre.y(), centre.x() + 5, centre.y());
        painter.drawLine(centre.x(), centre.y() - 5, centre.x(), centre.y() + 5);
    }
    paintAxes(painter, area);
    paintColourBar(painter);
}

void StudyHeatMap::paintAxes(QPainter& painter, const QRect& area) const {
    const QFontMetrics metrics(painter.font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The cells' centres span the axis less half a cell at either end.
    const double halfCellX = area.width() / (2.0 * data_.columns);
    const double halfCellY = area.height() / (2.0 * data_.rows);
    const double spanX = area.width() - 2 * halfCellX;
    const double spanY = area.height() - 2 * halfCellY;
    for (double tick : RoundTicks(data_.xFirst, data_.xLast, 6)) {
        const int x = static_cast<int>(
            std::lround(area.left() + halfCellX + Share(tick, data_.xFirst, data_.xLast) * spanX));
        painter.drawLine(x, area.bottom() + 1, x, area.bottom() + TickLength);
        const QString text = TickText(tick);
        painter.drawText(x - metrics.horizontalAdvance(text) / 2,
                         area.bottom() + TickLength + metrics.ascent() + 2, text);
    }
    for (double tick : RoundTicks(data_.yFirst, data_.yLast, 6)) {
        const int y = static_cast<int>(std::lround(area.bottom() + 1 - halfCellY -
                                                   Share(tick, data_.yFirst, data_.yLast) * spanY));
        painter.drawLine(area.left() - TickLength, y, area.left() - 1, y);
        const QString text = TickText(tick);
        painter.drawText(area.left() - TickLength - 3 - metrics.horizontalAdvance(text),
                         y + metrics.ascent() / 2 - 1, text);
    }
    painter.drawText(
        QRect(area.left(), height() - metrics.height() - 4, area.width(), metrics.height()),
        Qt::AlignHCenter, data_.xTitle);
    painter.save();
    painter.translate(4 + metrics.ascent(), area.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-area.height() / 2, -metrics.ascent(), area.height(), metrics.height()),
                     Qt::AlignHCenter, data_.yTitle);
    painter.restore();
}

void StudyHeatMap::paintColourBar(QPainter& painter) const {
    const QRect bar = colourBar();
    for (int y = 0; y < bar.height(); ++y) {
        const double t = 1.0 - static_cast<double>(y) / std::max(1, bar.height() - 1);
        painter.fillRect(bar.left(), bar.top() + y, bar.width(), 1,
                         QColor::fromRgb(PerceptualColour(t)));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(painter.font());
    for (double tick : RoundTicks(data_.low, data_.high, 6)) {
        const double t =
            data_.high > data_.low ? (tick - data_.low) / (data_.high - data_.low) : 0.5;
        const int y = static_cast<int>(std::lround(bar.bottom() - t * (bar.height() - 1)));
        painter.drawLine(bar.right() + 1, y, bar.right() + TickLength, y);
        painter.drawText(bar.right() + TickLength + 3, y + metrics.ascent() / 2 - 1,
                         TickText(tick));
    }
    painter.save();
    painter.translate(width() - 6, bar.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-bar.height() / 2, -metrics.ascent(), bar.height(), metrics.height()),
                     Qt::AlignHCenter, data_.valueTitle);
    painter.restore();
}

void StudyHeatMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void StudyHeatMap::mouseMoveEvent(QMouseEvent* event) {
    const int index = pointAt(event->position().toPoint());
    if (index == hovered_) return;
    hovered_ = index;
    update();
    emit PointHovered(index);
}

void StudyHeatMap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = pointAt(event->position().toPoint());
    if (index >= 0) emit PointClicked(index);
}

void StudyHeatMap::leaveEvent(QEvent*) {
    if (hovered_ < 0) return;
    hovered_ = -1;
    update();
    emit PointHovered(-1);
}

}  // namespace quandrel
