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

constexpr int BarWidth = 16;
constexpr int BarGap = 16;
constexpr int TickLength = 4;
constexpr int Spacing = 4;
constexpr int WantedAxisTicks = 6;
constexpr int ContourLevels = 8;
const QColor GapColour(0xc8, 0xc8, 0xc8);

QString Number(double value, int decimals) {
    return QString::fromStdString(FormatFixed(value, 15, decimals, SystemDecimalSeparator()));
}

// An axis's round ticks and their labels, all with the step's decimals.
struct AxisLabels {
    std::vector<double> ticks;
    QStringList texts;
};

AxisLabels LabelsOf(double first, double last) {
    AxisLabels labels;
    labels.ticks = RoundTicks(first, last, WantedAxisTicks);
    const int decimals = TickDecimals(TickStep(first, last, WantedAxisTicks));
    for (double tick : labels.ticks) labels.texts << Number(tick, decimals);
    return labels;
}

int WidestOf(const QStringList& texts, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// Where a value lies along an axis from its first point to its last, as a
// share of the span between the first and last cell centres.
double Share(double value, double first, double last) {
    return first == last ? 0.5 : (value - first) / (last - first);
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

// Where the parts of the map go in a target: the plot, the colour bar (and
// the key of the gaps under it), and the axes' labels, all sized by the font.
struct StudyHeatMap::Layout {
    QRect target, area, bar, gapKey;
    AxisLabels x, y;
};

StudyHeatMap::StudyHeatMap(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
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
    findContours();
    update();
}

void StudyHeatMap::ShowContours(bool shown) {
    contoursShown_ = shown;
    findContours();
    update();
}

// The contour lines at round levels inside the colour scale, about eight.
void StudyHeatMap::findContours() {
    contours_.clear();
    if (!contoursShown_ || data_.columns < 2 || data_.rows < 2) return;
    for (double level : RoundTicks(data_.low, data_.high, ContourLevels)) {
        if (level <= data_.low || level >= data_.high) continue;
        contours_.emplace_back(level,
                               ContourSegments(data_.values, data_.columns, data_.rows, level));
    }
}

std::vector<double> StudyHeatMap::ColourBarLabels() const {
    return barLabels(layoutIn(rect(), font()), font());
}

std::vector<double> StudyHeatMap::barLabels(const Layout& layout, const QFont& font) const {
    if (data_.columns == 0 || !(data_.high > data_.low)) return {data_.low};
    const QFontMetrics metrics(font);
    const double spacing = 1.2 * metrics.lineSpacing();
    const int wanted = std::clamp(static_cast<int>(layout.bar.height() / (2 * spacing)), 2, 10);
    std::vector<double> labels{data_.low};
    const double perUnit = (layout.bar.height() - 1) / (data_.high - data_.low);
    for (double tick : RoundTicks(data_.low, data_.high, wanted)) {
        // A round tick too close to an end would write over its label.
        if ((tick - data_.low) * perUnit < spacing || (data_.high - tick) * perUnit < spacing)
            continue;
        labels.push_back(tick);
    }
    labels.push_back(data_.high);
    return labels;
}

StudyHeatMap::Layout StudyHeatMap::layoutIn(const QRect& target, const QFont& font) const {
    Layout layout;
    layout.target = target;
    layout.x = LabelsOf(data_.xFirst, data_.xLast);
    layout.y = LabelsOf(data_.yFirst, data_.yLast);
    const QFontMetrics metrics(font);
    const QFontMetrics bold(Bold(font));
    const int line = metrics.lineSpacing();
    const int titleLine = bold.lineSpacing();
    const int left =
        Spacing + titleLine + Spacing + WidestOf(layout.y.texts, metrics) + TickLength + Spacing;
    const int bottom = TickLength + Spacing + line + Spacing + titleLine + Spacing;
    const int top = line / 2 + Spacing;
    const QString lowest = Number(data_.low, data_.valueDecimals);
    const QString highest = Number(data_.high, data_.valueDecimals);
    const int barLabels =
        std::max({metrics.horizontalAdvance(lowest), metrics.horizontalAdvance(highest),
                  metrics.horizontalAdvance(Number(
                      -88888.8, TickDecimals(TickStep(data_.low, data_.high, WantedAxisTicks))))});
    const bool gaps = std::any_of(data_.values.begin(), data_.values.end(),
                                  [](const std::optional<double>& value) { return !value; });
    const QString key = tr("нет расчета");
    const int keyWidth = gaps ? line + Spacing + metrics.horizontalAdvance(key) : 0;
    const int right = BarGap + std::max(BarWidth + TickLength + Spacing + barLabels + Spacing +
                                            titleLine + Spacing,
                                        keyWidth + Spacing);
    layout.area =
        QRect(target.left() + left, target.top() + top, std::max(1, target.width() - left - right),
              std::max(1, target.height() - top - bottom));
    const int keyHeight = gaps ? 2 * line : 0;
    layout.bar = QRect(layout.area.right() + 1 + BarGap, layout.area.top(), BarWidth,
                       std::max(1, layout.area.height() - keyHeight));
    if (gaps)
        layout.gapKey = QRect(layout.bar.left(), layout.bar.bottom() + 1 + line, keyWidth, line);
    return layout;
}

QPoint StudyHeatMap::PointCentre(std::size_t index) const {
    const QRect area = layoutIn(rect(), font()).area;
    const int c = static_cast<int>(index / std::max(1, data_.rows));
    const int r = static_cast<int>(index % std::max(1, data_.rows));
    const double cellWidth = static_cast<double>(area.width()) / std::max(1, data_.columns);
    const double cellHeight = static_cast<double>(area.height()) / std::max(1, data_.rows);
    return QPoint(static_cast<int>(area.left() + (c + 0.5) * cellWidth),
                  static_cast<int>(area.bottom() + 1 - (r + 0.5) * cellHeight));
}

// The cell under the middle of the pixel at `position`.
int StudyHeatMap::pointAt(const QPoint& position) const {
    const QRect area = layoutIn(rect(), font()).area;
    if (data_.columns == 0 || data_.rows == 0 || !area.contains(position)) return -1;
    const double across = (position.x() + 0.5 - area.left()) / area.width();
    const double up = (area.bottom() + 0.5 - position.y()) / area.height();
    const int c = std::clamp(static_cast<int>(across * data_.columns), 0, data_.columns - 1);
    const int r = std::clamp(static_cast<int>(up * data_.rows), 0, data_.rows - 1);
    return c * data_.rows + r;
}

void StudyHeatMap::Paint(QPainter& painter, const QRect& target, const ChartInk& ink) const {
    painter.fillRect(target, ink.paper);
    if (data_.columns == 0 || data_.rows == 0) return;
    const Layout layout = layoutIn(target, painter.font());
    const QRect& area = layout.area;
    painter.drawImage(area, cells_);
    paintContours(painter, area);
    painter.setPen(ink.ink);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    const double cellWidth = static_cast<double>(area.width()) / data_.columns;
    const double cellHeight = static_cast<double>(area.height()) / data_.rows;
    const auto centre = [&](std::size_t index) {
        const int c = static_cast<int>(index / data_.rows);
        const int r = static_cast<int>(index % data_.rows);
        return QPointF(area.left() + (c + 0.5) * cellWidth,
                       area.bottom() + 1 - (r + 0.5) * cellHeight);
    };
    if (data_.best) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawEllipse(centre(*data_.best), 6, 6);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawEllipse(centre(*data_.best), 6, 6);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (hovered_ >= 0 && target == rect()) {
        const QPointF at = centre(static_cast<std::size_t>(hovered_));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(at - QPointF(5, 0), at + QPointF(5, 0));
        painter.drawLine(at - QPointF(0, 5), at + QPointF(0, 5));
    }
    paintAxes(painter, layout, ink);
    paintColourBar(painter, layout, ink);
}

// Each level's line twice, wide and light under narrow and dark, so that it
// shows over the dark and the light end of the colour map alike.
void StudyHeatMap::paintContours(QPainter& painter, const QRect& area) const {
    if (contours_.empty()) return;
    const double cellWidth = static_cast<double>(area.width()) / data_.columns;
    const double cellHeight = static_cast<double>(area.height()) / data_.rows;
    const auto at = [&](double x, double y) {
        return QPointF(area.left() + (x + 0.5) * cellWidth,
                       area.bottom() + 1 - (y + 0.5) * cellHeight);
    };
    QVector<QLineF> lines;
    for (const auto& [level, segments] : contours_) {
        for (const ContourSegment& s : segments)
            lines.append(QLineF(at(s.x0, s.y0), at(s.x1, s.y1)));
    }
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 2.2));
    painter.drawLines(lines);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 0.9));
    painter.drawLines(lines);
    painter.restore();
}

void StudyHeatMap::paintAxes(QPainter& painter, const Layout& layout, const ChartInk& ink) const {
    const QRect& area = layout.area;
    const QFontMetrics metrics(painter.font());
    painter.setPen(ink.ink);
    // The cells' centres span the axis less half a cell at either end.
    const double halfCellX = area.width() / (2.0 * data_.columns);
    const double halfCellY = area.height() / (2.0 * data_.rows);
    const double spanX = area.width() - 2 * halfCellX;
    const double spanY = area.height() - 2 * halfCellY;
    for (std::size_t k = 0; k < layout.x.ticks.size(); ++k) {
        const int x = static_cast<int>(std::lround(
            area.left() + halfCellX + Share(layout.x.ticks[k], data_.xFirst, data_.xLast) * spanX));
        painter.drawLine(x, area.bottom() + 1, x, area.bottom() + TickLength);
        const QString& text = layout.x.texts[k];
        painter.drawText(x - metrics.horizontalAdvance(text) / 2,
                         area.bottom() + TickLength + Spacing + metrics.ascent(), text);
    }
    for (std::size_t k = 0; k < layout.y.ticks.size(); ++k) {
        const int y = static_cast<int>(
            std::lround(area.bottom() + 1 - halfCellY -
                        Share(layout.y.ticks[k], data_.yFirst, data_.yLast) * spanY));
        painter.drawLine(area.left() - TickLength, y, area.left() - 1, y);
        const QString& text = layout.y.texts[k];
        painter.drawText(area.left() - TickLength - Spacing - metrics.horizontalAdvance(text),
                         y + metrics.ascent() / 2 - 1, text);
    }
    painter.save();
    painter.setFont(Bold(painter.font()));
    const QFontMetrics bold(painter.font());
    painter.drawText(QRect(area.left(), layout.target.bottom() + 1 - Spacing - bold.height(),
                           area.width(), bold.height()),
                     Qt::AlignHCenter, data_.xTitle);
    painter.translate(layout.target.left() + Spacing + bold.ascent(), area.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-area.height() / 2, -bold.ascent(), area.height(), bold.height()),
                     Qt::AlignHCenter, data_.yTitle);
    painter.restore();
}

void StudyHeatMap::paintColourBar(QPainter& painter, const Layout& layout,
                                  const ChartInk& ink) const {
    const QRect& bar = layout.bar;
    for (int y = 0; y < bar.height(); ++y) {
        const double t = 1.0 - static_cast<double>(y) / std::max(1, bar.height() - 1);
        painter.fillRect(bar.left(), bar.top() + y, bar.width(), 1,
                         QColor::fromRgb(PerceptualColour(t)));
    }
    painter.setPen(ink.ink);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(painter.font());
    const std::vector<double> labels = barLabels(layout, painter.font());
    const int tickDecimals = TickDecimals(TickStep(data_.low, data_.high, WantedAxisTicks));
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const double value = labels[k];
        const bool end = k == 0 || k + 1 == labels.size();
        const double t =
            data_.high > data_.low ? (value - data_.low) / (data_.high - data_.low) : 0.5;
        const int y = static_cast<int>(std::lround(bar.bottom() - t * (bar.height() - 1)));
        painter.drawLine(bar.right() + 1, y, bar.right() + TickLength, y);
        const QString text = Number(value, end ? data_.valueDecimals : tickDecimals);
        painter.drawText(bar.right() + TickLength + Spacing, y + metrics.ascent() / 2 - 1, text);
    }
    if (!layout.gapKey.isNull()) {
        const QRect swatch(layout.gapKey.left(), layout.gapKey.top(), layout.gapKey.height(),
                           layout.gapKey.height());
        painter.fillRect(swatch, GapColour);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.drawText(swatch.right() + 1 + Spacing, layout.gapKey.top() + metrics.ascent(),
                         tr("нет расчета"));
    }
    painter.save();
    painter.setFont(Bold(painter.font()));
    const QFontMetrics bold(painter.font());
    painter.translate(layout.target.right() + 1 - Spacing - bold.descent(), bar.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-bar.height() / 2, -bold.ascent(), bar.height(), bold.height()),
                     Qt::AlignHCenter, data_.valueTitle);
    painter.restore();
}

void StudyHeatMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect(),
          {palette().color(QPalette::Window), palette().color(QPalette::WindowText)});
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
