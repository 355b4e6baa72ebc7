#include "ui/plot_image.h"

#include <QPainter>
#include <QPalette>

#include "platform/canvas.h"
#include "plot/Unit2.h"

namespace quandrel {

PlotImage::PlotImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PlotImage::PreparedBitmap() {
    if (bitmap_.isNull()) bitmap_ = QImage(size(), QImage::Format_RGB32);
    return bitmap_;
}

void PlotImage::DrawGrid() {
    Canvas canvas(PreparedBitmap(), palette().color(QPalette::Button));
    DrawPolarGrid(canvas);
    update();
}

void PlotImage::DrawPattern(const PatternTable& pattern) {
    Canvas canvas(PreparedBitmap(), palette().color(QPalette::Button));
    PlotPattern(canvas, pattern);
    update();
}

void PlotImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (bitmap_.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    painter.drawImage(0, 0, bitmap_);
}

}  // namespace quandrel
