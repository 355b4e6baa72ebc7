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
