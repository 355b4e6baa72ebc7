#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace quandrel {

// Window layouts are drawn at a design resolution (pixels per inch) and scaled
// to the screen's logical resolution when a window is created.

// The logical resolution of the screen `widget` is on (the primary screen's
// when there is no widget).
int ScreenDpi(const QWidget* widget);

// designPixels at designDpi, in pixels of the screen `widget` is on, rounded
// to the nearest (halves away from zero).
int Scaled(int designPixels, int designDpi, const QWidget* widget);

// Places `control` in its parent's client area at a design-resolution rectangle.
void PlaceControl(QWidget* control, int left, int top, int width, int height, int designDpi);

// `wanted` brought wholly into `area`: kept as it is where it fits; else made
// no larger than the area (nor smaller than `minimum`) and moved in, to the
// area's left or top edge where even that size is larger.
QRect FittedInto(const QRect& wanted, const QSize& minimum, const QRect& area);

// Where a window's frame of the `wanted` size goes beside the frame `other`,
// wholly within `area`: beside it where there is room at that size (to its
// right first, then left, below, above, its edge against the other's); else
// shrunk towards `minimum` to fit beside it; and only where even that leaves
// no room, at the minimum size over it as little as possible. A minimum
// larger than the area fits as FittedInto fits it.
QRect PlacedBeside(const QRect& other, const QSize& wanted, const QSize& minimum,
                   const QRect& area);

// The forms' typeface ("MS Sans Serif", else a similar sans-serif with Cyrillic
// glyphs) with a character height of pixelHeight design pixels, scaled.
QFont DesignFont(int pixelHeight, int designDpi, const QWidget* widget);

// Windows created from now on use `family` in place of the layout's faces, so
// that a test can show them in another typeface; an empty name brings the
// layout's faces back.
void UseDesignFaceForTests(const QString& family);

}  // namespace quandrel
