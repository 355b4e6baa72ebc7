#include "ui/plot_image.h"

#include <QPainter>
#include <QPalette>

#include "platform/canvas.h"
#include "plot/Unit2.h"

namespace quandrel {

PlotImage::PlotImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PlotImage::DeviceSize() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void PlotImage::Draw() {
    if (bitmap_.size() != DeviceSize()) {
        bitmap_ = QImage(DeviceSize(), QImage::Format_RGB32);
        // The labels' point size is turned into pixels at the screen's
        // resolution times the ratio.
        const qreal inchesPerMetre = 1 / 0.0254;
        bitmap_.setDotsPerMeterX(qRound(logicalDpiX() * devicePixelRatioF() * inchesPerMetre));
        bitmap_.setDotsPerMeterY(qRound(logicalDpiY() * devicePixelRatioF() * inchesPerMetre));
    }
    Canvas canvas(bitmap_, palette().color(QPalette::Button));
    if (pattern_) {
        PlotPattern(canvas, *pattern_);
    } else {
        DrawPolarGrid(canvas);
    }
    update();
}

void PlotImage::DrawGrid() {
    pattern_.reset();
    Draw();
}

void PlotImage::DrawPattern(const PatternTable& pattern) {
    pattern_ = pattern;
    Draw();
}

void PlotImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (bitmap_.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    if (bitmap_.size() != DeviceSize()) Draw();
    // One bitmap pixel to one device pixel.
    painter.drawImage(rect(), bitmap_);
}

}  // namespace quandrel
