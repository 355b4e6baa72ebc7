#pragma once

#include <functional>

#include <QByteArray>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

namespace quandrel {

// A widget as it shows on screen, as PNG.
QByteArray PngOf(QWidget* widget);
// What `paint` draws on an area of `size`, as SVG.
QByteArray SvgOf(const QSize& size, const QString& title,
                 const std::function<void(QPainter&)>& paint);

}  // namespace quandrel
