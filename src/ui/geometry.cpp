#include "ui/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace quandrel {

int ScreenDpi(const QWidget* widget) {
    if (widget != nullptr) return widget->logicalDpiX();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? qRound(screen->logicalDotsPerInch()) : 96;
}

int Scaled(int designPixels, int designDpi, const QWidget* widget) {
    // Integer arithmetic, so that a design size scales the same on every
    // machine: n * dpi / designDpi, halves rounded away from zero.
    const long long product = static_cast<long long>(designPixels) * ScreenDpi(widget);
    const long long half = designDpi / 2;
    const long long rounded =
        product >= 0 ? (product + half) / designDpi : -((-product + half) / designDpi);
    return static_cast<int>(rounded);
}

void PlaceControl(QWidget* control, int left, int top, int width, int height, int designDpi) {
    control->setGeometry(Scaled(left, designDpi, control), Scaled(top, designDpi, control),
                         Scaled(width, designDpi, control), Scaled(height, designDpi, control));
}

QRect FittedInto(const QRect& wanted, const QSize& minimum, const QRect& area) {
    const QSize size = wanted.size().boundedTo(area.size()).expandedTo(minimum);
    const int left =
        std::max(area.left(), std::min(wanted.left(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(wanted.top(), area.bottom() + 1 - size.height()));
    return QRect(QPoint(left, top), size);
}

namespace {

// The pixels two rectangles share.
qint64 SharedArea(const QRect& a, const QRect& b) {
    const QRect shared = a.intersected(b);
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

// How far apart two rectangles lie: the gap across plus the gap down.
int Gap(const QRect& a, const QRect& b) {
    const int across = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
    const int down = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
    return across + down;
}

// The lengths worth trying along one side: the whole wanted length, the
// room before and after the other window, and the minimum.
std::vector<int> Lengths(int wanted, int minimum, int before, int after) {
    std::vector<int> lengths;
    for (int length : {wanted, before, after, minimum}) {
        if (length >= minimum && length <= wanted) lengths.push_back(length);
    }
    return lengths;
}

// The starts worth trying along one side for a length: against the other
// window's far and near edge, in line with it, and at the area's two ends.
std::vector<int> Starts(int length, int otherFirst, int otherLast, int areaFirst, int areaLast) {
    return {otherLast + 1, otherFirst - length, otherFirst, areaFirst, areaLast + 1 - length};
}

}  // namespace

QRect PlacedBeside(const QRect& other, const QSize& wanted, const QSize& minimum,
                   const QRect& area) {
    const QSize largest = wanted.boundedTo(area.size());
    if (minimum.width() > area.width() || minimum.height() > area.height())
        return FittedInto(QRect(area.topLeft(), wanted), minimum, area);
    const QSize smallest = minimum.boundedTo(largest);
    // The best place has the least overlap; then, beside the other window,
    // the largest size, and over it the smallest; then it lies closest to
    // the other window; then it comes first in the order tried.
    QRect best;
    auto better = [&](const QRect& place) {
        if (best.isNull()) return true;
        const qint64 overlap = SharedArea(place, other), bestOverlap = SharedArea(best, other);
        if (overlap != bestOverlap) return overlap < bestOverlap;
        const qint64 size = qint64(place.width()) * place.height();
        const qint64 bestSize = qint64(best.width()) * best.height();
        if (size != bestSize) return overlap == 0 ? size > bestSize : size < bestSize;
        return Gap(place, other) < Gap(best, other);
    };
    for (int width : Lengths(largest.width(), smallest.width(), other.left() - area.left(),
                             area.right() - other.right())) {
        for (int height : Lengths(largest.height(), smallest.height(), other.top() - area.top(),
                                  area.bottom() - other.bottom())) {
            const auto consider = [&](int left, int top) {
                const QRect place(std::clamp(left, area.left(), area.right() + 1 - width),
                                  std::clamp(top, area.top(), area.bottom() + 1 - height), width,
                                  height);
                if (better(place)) best = place;
            };
            // Right of it, left, below, above, in line with it; then the
            // other edges and the area's corners.
            consider(other.right() + 1, other.top());
            consider(other.left() - width, other.top());
            consider(other.left(), other.bottom() + 1);
            consider(other.left(), other.top() - height);
            for (int left : Starts(width, other.left(), other.right(), area.left(), area.right())) {
                for (int top :
                     Starts(height, other.top(), other.bottom(), area.top(), area.bottom()))
                    consider(left, top);
            }
        }
    }
    return best;
}

namespace {

QStringList& FaceForTests() {
    static QStringList families;
    return families;
}

}  // namespace

QFont DesignFont(int pixelHeight, int designDpi, const QWidget* widget) {
    QFont font;
    // Where the layout's own typeface is missing, a narrow sans-serif with
    // Cyrillic glyphs keeps every caption within the width it was laid out
    // for and its line height within the edits' height; the package depends
    // on it. With any other face the windows make room for their captions.
    font.setFamilies(!FaceForTests().isEmpty()
                         ? FaceForTests()
                         : QStringList{"MS Sans Serif", "Microsoft Sans Serif",
                                       "DejaVu Sans Condensed", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Scaled(pixelHeight, designDpi, widget));
    return font;
}

void UseDesignFaceForTests(const QString& family) {
    FaceForTests() = family.isEmpty() ? QStringList() : QStringList{family};
}

}  // namespace quandrel
