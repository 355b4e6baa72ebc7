/*
 * Encodes pictures in memory, a finished raster as PNG or a callback's painting as SVG, each
 * through a buffer laid over the byte array that is returned.
 */
#include "ui/picture_bytes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace quandrel {

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgPicture(const QSize& size, const QString& title, const QString& description,
                      const std::function<void(QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    if (!description.isEmpty()) svg.setDescription(description);
    QPainter painter(&svg);
    paint(painter);
    // The generator writes the document out when painting ends, so this must precede the return.
    painter.end();
    return bytes;
}

}  // namespace quandrel
