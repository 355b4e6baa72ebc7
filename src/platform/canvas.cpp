#include "platform/canvas.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace quandrel {

namespace {

// The minor-axis offset of a line at a step along its major axis: the exact
// slope times the step, rounded to the nearest pixel (halves away from the start).
int MinorOffset(long long step, long long minorDistance, long long steps) {
    const long long magnitude = (2 * step * std::llabs(minorDistance) + steps) / (2 * steps);
    return static_cast<int>(minorDistance < 0 ? -magnitude : magnitude);
}

}  // namespace

Canvas::Canvas(QImage& image, QColor buttonFace) : image_(image), buttonFace_(buttonFace) {
    // Pixels are written as 32-bit words.
    if (image_.format() != QImage::Format_RGB32) image_.convertTo(QImage::Format_RGB32);
    // The plot's labels are a plain sans-serif with Cyrillic glyphs, drawn
    // crisp like the rest of the canvas.
    font_.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font_.setStyleHint(QFont::SansSerif);
    font_.setStyleStrategy(QFont::NoAntialias);
    font_.setPointSize(8);
}

Canvas::Snapshot Canvas::Save() const {
    return {image_,     buttonFace_,  brushStyle_,      brushColour_,
            penColour_, penPosition_, font_.pointSize()};
}

bool Canvas::Fits(const Snapshot& snapshot) const {
    const QImage& drawn = snapshot.image;
    return drawn.size() == image_.size() && drawn.format() == image_.format() &&
           drawn.dotsPerMeterX() == image_.dotsPerMeterX() &&
           drawn.dotsPerMeterY() == image_.dotsPerMeterY() &&
           drawn.devicePixelRatio() == image_.devicePixelRatio() &&
           snapshot.buttonFace == buttonFace_;
}

// The image shares the snapshot's pixels until the next drawing copies them.
void Canvas::Restore(const Snapshot& snapshot) {
    image_ = snapshot.image;
    brushStyle_ = snapshot.brushStyle;
    brushColour_ = snapshot.brushColour;
    penColour_ = snapshot.penColour;
    penPosition_ = snapshot.penPosition;
    font_.setPointSize(snapshot.fontPoints);
}

QRgb Canvas::Rgb(Colour colour) const {
    switch (colour) {
        case Colour::clBtnFace:
            return buttonFace_.rgb();
        case Colour::clWhite:
            return qRgb(255, 255, 255);
        case Colour::clGray:
            return qRgb(128, 128, 128);
        case Colour::clBlue:
            return qRgb(0, 0, 255);
        case Colour::KeptTrace:
            return qRgb(230, 97, 0);
        case Colour::clBlack:
        case Colour::clWindowText:
            break;
    }
    return qRgb(0, 0, 0);
}

void Canvas::SetFontSize(int points) {
    font_.setPointSize(points);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const QRgb pen = Rgb(penColour_);
    for (int y = std::max(y1, 0); y <= std::min(y2 - 1, Height() - 1); ++y) {
        if (y == y1 || y == y2 - 1) {
            FillRow(y, x1, x2 - 1, pen);
            continue;
        }
        PutPixel(x1, y, pen);
        if (brushStyle_ == BrushStyle::Solid) FillRow(y, x1 + 1, x2 - 2, Rgb(brushColour_));
        PutPixel(x2 - 1, y, pen);
    }
}

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (x2 <= x1 || y2 <= y1) return;
    const EllipseSector sector(x1, y1, x2, y2, QPoint(x3, y3), QPoint(x4, y4));
    if (brushStyle_ == BrushStyle::Solid) {
        const QRgb brush = Rgb(brushColour_);
        for (int y = std::max(sector.Top(), 0); y <= std::min(sector.Bottom(), Height() - 1); ++y) {
            PutSectorRun(sector, y, sector.Row(y), brush);
        }
    }
    const QRgb pen = Rgb(penColour_);
    DrawCurve(sector, pen);
    if (sector.IsWhole()) return;
    for (const QPoint rayEnd : {sector.StartRayEnd(), sector.EndRayEnd()}) {
        StepLine(sector.Origin(), rayEnd, pen);
        PutPixel(rayEnd.x(), rayEnd.y(), pen);
    }
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (x2 <= x1 || y2 <= y1) return;
    DrawCurve(EllipseSector(x1, y1, x2, y2, QPoint(x3, y3), QPoint(x4, y4)), Rgb(penColour_));
}

void Canvas::DrawCurve(const EllipseSector& sector, QRgb rgb) {
    for (int y = std::max(sector.Top(), 0); y <= std::min(sector.Bottom(), Height() - 1); ++y) {
        PutSectorRun(sector, y, sector.LeftOutline(y), rgb);
        PutSectorRun(sector, y, sector.RightOutline(y), rgb);
    }
}

void Canvas::PutSectorRun(const EllipseSector& sector, int y, EllipseSector::Span run, QRgb rgb) {
    int left = std::max(run.left, 0);
    int right = std::min(run.right, Width() - 1);
    if (sector.IsConvex()) {
        // The sector meets the run in one piece: find its ends.
        while (left <= right && !sector.InSector(left, y)) ++left;
        while (right >= left && !sector.InSector(right, y)) --right;
        FillRow(y, left, right, rgb);
        return;
    }
    for (int x = left; x <= right; ++x) {
        if (sector.InSector(x, y)) PutPixel(x, y, rgb);
    }
}

void Canvas::LineTo(int x, int y) {
    StepLine(penPosition_, QPoint(x, y), Rgb(penColour_));
    penPosition_ = QPoint(x, y);
}

void Canvas::StepLine(QPoint from, QPoint to, QRgb rgb) {
    const long long dx = static_cast<long long>(to.x()) - from.x();
    const long long dy = static_cast<long long>(to.y()) - from.y();
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    for (long long step = 0; step < steps; ++step) {
        if (alongX) {
            PutPixel(from.x() + static_cast<int>(dx < 0 ? -step : step),
                     from.y() + MinorOffset(step, dy, steps), rgb);
        } else {
            PutPixel(from.x() + MinorOffset(step, dx, steps),
                     from.y() + static_cast<int>(dy < 0 ? -step : step), rgb);
        }
    }
}

void Canvas::SetPixel(int x, int y, Colour colour) {
    PutPixel(x, y, Rgb(colour));
}

void Canvas::TextOut(int x, int y, const QString& text) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    const QFontMetrics metrics = painter.fontMetrics();
    if (brushStyle_ == BrushStyle::Solid) {
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                         QColor(Rgb(brushColour_)));
    }
    painter.setPen(QColor(Rgb(Colour::clWindowText)));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

void Canvas::PutPixel(int x, int y, QRgb rgb) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
}

void Canvas::FillRow(int y, int left, int right, QRgb rgb) {
    if (y < 0 || y >= Height()) return;
    left = std::max(left, 0);
    right = std::min(right, Width() - 1);
    if (left > right) return;
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + left, row + right + 1, rgb);
}

}  // namespace quandrel
