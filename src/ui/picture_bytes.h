#pragma once

#include <functional>

#include <QByteArray>
#include <QSize>
#include <QString>

class QImage;
class QPainter;

namespace quandrel {

// The bytes of the windows' exported pictures, the charts' and the
// pattern's alike.

// An image as PNG.
QByteArray PngBytes(const QImage& image);

// What `paint` draws on an area of `size`, as an SVG document with that title
// and description.
QByteArray SvgPicture(const QSize& size, const QString& title, const QString& description,
                      const std::function<void(QPainter&)>& paint);

}  // namespace quandrel
