/*
 * Keeps the patterns to draw apart from the bitmap they are drawn into, so that the same plot can
 * be made again at another size or ratio. The Draw methods set the patterns and redraw the bitmap,
 * painting copies it to the screen, and Rendered() draws the same state into an image of its own.
 */
#include "ui/plot_image.h"

#include <QPainter>
#include <QPalette>

#include "platform/canvas.h"
#include "plot/Unit2.h"

namespace quandrel {

PlotImage::PlotImage(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, so paintEvent must cover the whole widget, as both its
    // branches do.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PlotImage::deviceSize() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

// `image` is reused where it has the size already.
void PlotImage::renderInto(QImage& image, qreal ratio) const {
    const QSize size(qRound(width() * ratio), qRound(height() * ratio));
    if (image.size() != size) {
        image = QImage(size, QImage::Format_RGB32);
        // The labels' point size is turned into pixels at the screen's
        // resolution times the ratio.
        const qreal inchesPerMetre = 1 / 0.0254;
        // At 96 dpi and a ratio of 2 this is 192 / 0.0254, rounded to 7559 dots per metre.
        image.setDotsPerMeterX(qRound(logicalDpiX() * ratio * inchesPerMetre));
        image.setDotsPerMeterY(qRound(logicalDpiY() * ratio * inchesPerMetre));
    }
    Canvas canvas(image, palette().color(QPalette::Button));
    if (pattern_ && kept_) {
        PlotComparison(canvas, *pattern_, *kept_);
    } else if (pattern_) {
        PlotPattern(canvas, *pattern_);
    } else {
        DrawPolarGrid(canvas);
    }
}

QImage PlotImage::Rendered(qreal ratio) const {
    QImage image;
    renderInto(image, ratio);
    return image;
}

void PlotImage::draw() {
    renderInto(bitmap_, devicePixelRatioF());
    update();
}

void PlotImage::DrawGrid() {
    pattern_.reset();
    kept_.reset();
    draw();
}

void PlotImage::DrawPattern(const PatternTable& pattern) {
    pattern_ = pattern;
    kept_.reset();
    draw();
}

void PlotImage::DrawComparison(const PatternTable& pattern, const PatternTable& kept) {
    pattern_ = pattern;
    kept_ = kept;
    draw();
}

void PlotImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (bitmap_.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    // The sizes differ after a resize or a change of ratio.
    if (bitmap_.size() != deviceSize()) draw();
    // One bitmap pixel to one device pixel.
    painter.drawImage(rect(), bitmap_);
}

}  // namespace quandrel
