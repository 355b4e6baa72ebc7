#pragma once

#include <functional>

#include <QByteArray>
#include <QSize>
#include <QString>

class QPainter;

namespace quandrel {

// What `paint` draws on an area of `size`, as an SVG document with that title
// and description: the charts' and the pattern's exports alike.
QByteArray SvgPicture(const QSize& size, const QString& title, const QString& description,
                      const std::function<void(QPainter&)>& paint);

}  // namespace quandrel
