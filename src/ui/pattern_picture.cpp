#include "ui/pattern_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <cmath>

#include "platform/number_text.h"
#include "ui/picture_bytes.h"

namespace quandrel {

namespace {

// The layout, in the plot's pixels: room for the angles beside and above the
// plot, a row of ring levels under it, then the caption.
constexpr int SideRoom = 40;
constexpr int TopRoom = 18;
constexpr int RingRow = 15;
constexpr int CaptionGap = 4;
constexpr int CaptionIndent = 8;
constexpr int SwatchWidth = 18;
constexpr int BottomRoom = 6;
constexpr int AngleGap = 3;
constexpr int AngleStep = 30;
constexpr int RingCount = 9;
constexpr int UndrawnRing = 7;  // the grid draws no ring 7
constexpr double DbPerRing = 3;

int LineHeight(const QFont& font) {
    return qCeil(QFontMetricsF(font).lineSpacing());
}

// The height `text` takes wrapped to `width`.
int WrappedHeight(const QFont& font, const QString& text, int width) {
    return qCeil(QFontMetricsF(font)
                     .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text)
                     .height());
}

}  // namespace

PatternPicture::PatternPicture(std::function<QImage(qreal)> plotAt, QSize plotSize,
                               double outerArcLevel, std::vector<PictureTrace> traces, QFont font,
                               char decimalSeparator)
    : plotAt_(std::move(plotAt)),
      plotSize_(plotSize),
      outerArcLevel_(outerArcLevel),
      traces_(std::move(traces)),
      font_(std::move(font)),
      decimalSeparator_(decimalSeparator) {
    const int width = plotSize_.width() + 2 * SideRoom;
    size_ = QSize(
        width, TopRoom + plotSize_.height() + RingRow + CaptionGap + captionHeight() + BottomRoom);
}

// Each trace's legend where there are two, then its lines, each wrapped
// where it is wider than the picture.
int PatternPicture::captionHeight() const {
    const int width = plotSize_.width() + 2 * SideRoom;
    const int textWidth = width - 2 * CaptionIndent - (traces_.size() > 1 ? SwatchWidth : 0);
    int height = 0;
    for (const PictureTrace& trace : traces_) {
        if (!trace.legend.isEmpty()) height += WrappedHeight(font_, trace.legend, textWidth);
        for (const QString& line : trace.lines) height += WrappedHeight(font_, line, textWidth);
    }
    return height;
}

QImage PatternPicture::Image(int scale) const {
    const QImage plot = plotAt_(scale);
    QImage image(size_ * scale, QImage::Format_RGB32);
    image.fill(plot.pixel(0, 0));
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter, plot);
    return image;
}

QByteArray PatternPicture::Png(int scale) const {
    return PngBytes(Image(scale));
}

// The plot as an image at four times its resolution, the rest drawn.
QByteArray PatternPicture::Svg(const QString& title) const {
    constexpr int PlotScale = 4;
    const QImage plot = plotAt_(PlotScale);
    return SvgPicture(size_, title, QString(), [this, &plot](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), size_), QColor(plot.pixel(0, 0)));
        paint(painter, plot);
    });
}

void PatternPicture::paint(QPainter& painter, const QImage& plot) const {
    painter.drawImage(QRect(QPoint(SideRoom, TopRoom), plotSize_), plot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    paintAngles(painter);
    paintRingLevels(painter);
    paintCaption(painter);
}

// 0° at the right end of the baseline over 90° at the top to 180° at the left,
// every 30°, just outside the outer edge.
void PatternPicture::paintAngles(QPainter& painter) const {
    const QFontMetricsF metrics(font_);
    const int cx = plotSize_.width() / 2;
    const QPointF centre(SideRoom + cx, TopRoom + plotSize_.height());
    for (int degrees = 0; degrees <= 180; degrees += AngleStep) {
        const double angle = qDegreesToRadians(static_cast<double>(degrees));
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        const QPointF at(centre.x() + (cx + AngleGap) * cosine,
                         centre.y() - (plotSize_.height() + AngleGap) * sine);
        const QString text = QString::number(degrees) + QChar(0x00B0);
        const qreal width = metrics.horizontalAdvance(text);
        const qreal left = cosine > 0.05    ? at.x()
                           : cosine < -0.05 ? at.x() - width
                                            : at.x() - width / 2;
        const qreal top = at.y() - metrics.height() * std::max(sine, 1.0 - sine / 2);
        painter.drawText(QPointF(left, top + metrics.ascent()), text);
    }
}

// Each drawn ring's level under the baseline where the ring meets it: the
// outer edge and the even rings on the right, the odd rings on the left.
void PatternPicture::paintRingLevels(QPainter& painter) const {
    const QFontMetricsF metrics(font_);
    const int cx = plotSize_.width() / 2;
    const int sx = cx / (RingCount + 1);
    const qreal baseline = TopRoom + plotSize_.height() + metrics.ascent() + 1;
    for (int n = 0; n <= RingCount; ++n) {
        if (n == UndrawnRing) continue;
        const int radius = cx - n * sx;
        const qreal x = SideRoom + cx + (n % 2 == 0 ? radius : -radius);
        const QString level = QString::fromStdString(
            FormatFixed(outerArcLevel_ - DbPerRing * n, 5, 1, decimalSeparator_));
        painter.drawText(QPointF(x - metrics.horizontalAdvance(level) / 2, baseline), level);
    }
    const QString unit = QStringLiteral("dBi");
    painter.drawText(
        QPointF(SideRoom + 2 * cx + AngleGap + metrics.horizontalAdvance(QStringLiteral("0")),
                baseline),
        unit);
}

void PatternPicture::paintCaption(QPainter& painter) const {
    const bool legend = traces_.size() > 1;
    const int lineHeight = LineHeight(font_);
    const int left = CaptionIndent + (legend ? SwatchWidth : 0);
    const int width = size_.width() - CaptionIndent - left;
    int top = TopRoom + plotSize_.height() + RingRow + CaptionGap;
    const auto write = [&](const QString& text) {
        const int height = WrappedHeight(font_, text, width);
        painter.drawText(QRect(left, top, width, height), Qt::TextWordWrap, text);
        top += height;
    };
    for (const PictureTrace& trace : traces_) {
        if (!trace.legend.isEmpty()) {
            painter.save();
            painter.setPen(QPen(trace.colour, 2));
            const qreal y = top + lineHeight / 2.0;
            painter.drawLine(QPointF(CaptionIndent, y),
                             QPointF(CaptionIndent + SwatchWidth - 5, y));
            painter.restore();
            write(trace.legend);
        }
        for (const QString& line : trace.lines) write(line);
    }
}

}  // namespace quandrel
