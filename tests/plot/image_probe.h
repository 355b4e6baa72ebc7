#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle within `region` holding every pixel that differs
// from `background`; an empty QRect when there is none.
inline QRect InkBox(const QImage& image, QRect region, QRgb background) {
    QRect box;
    const QRect area = region & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// How many pixels of `region` have exactly the colour `rgb`.
inline int CountPixels(const QImage& image, QRect region, QRgb rgb) {
    int count = 0;
    const QRect area = region & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == rgb) ++count;
        }
    }
    return count;
}
