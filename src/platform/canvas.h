#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>

#include "platform/ellipse_sector.h"

namespace quandrel {

// The colours the plot draws with. clBtnFace is the button-face colour the
// canvas was made with (the window's background); clGray is (128, 128, 128),
// clBlue (0, 0, 255), clBlack and clWindowText (the font's colour) are black.
// KeptTrace, an orange (230, 97, 0), is the kept pattern's beside the blue
// one: the two stay apart for every common kind of colour vision.
enum class Colour { clBtnFace, clWhite, clGray, clBlack, clBlue, clWindowText, KeptTrace };

enum class BrushStyle { Solid, Clear };

// The small set of drawing operations the elevation plot needs, over an image
// the caller owns (turned into Format_RGB32 if it is not), without
// antialiasing; whatever falls outside the image is dropped. Boxes (x1, y1,
// x2, y2) cover the pixels x1 .. x2 - 1 and y1 .. y2 - 1. The pen is always
// solid and one pixel wide. A new canvas has a solid white brush, a black pen
// at (0, 0) and a sans-serif font of 8 points.
class Canvas {
  public:
    Canvas(QImage& image, QColor buttonFace);

    // The pixels and the drawing state a canvas holds after some drawing, to
    // be put back later in one copy in place of drawing it all again.
    struct Snapshot {
        QImage image;
        QColor buttonFace;
        BrushStyle brushStyle;
        Colour brushColour;
        Colour penColour;
        QPoint penPosition;
        int fontPoints;  // the font differs from a new canvas's in its size alone
    };
    Snapshot Save() const;
    // Whether this canvas draws what the snapshot's canvas drew: the same
    // size, resolution and button face.
    bool Fits(const Snapshot& snapshot) const;
    // The canvas as it was when the snapshot was taken; only where it Fits.
    void Restore(const Snapshot& snapshot);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QRgb Rgb(Colour colour) const;

    void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
    void SetBrushColour(Colour colour) { brushColour_ = colour; }
    void SetPenColour(Colour colour) { penColour_ = colour; }
    void SetFontSize(int points);

    // Outlined with the pen, filled with the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The sector of the ellipse inscribed in the box, from the ray from the
    // box's centre through (x3, y3) counterclockwise on screen to the ray
    // through (x4, y4); outlined with the pen (curve and both radii), filled
    // with the brush.
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The same curve as Pie, with the pen only.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    void MoveTo(int x, int y) { penPosition_ = QPoint(x, y); }
    // A line from the pen position up to, not including, (x, y), which becomes
    // the pen position; chained lines thus paint each shared corner once.
    void LineTo(int x, int y);
    void SetPixel(int x, int y, Colour colour);
    // The text in clWindowText with the top-left corner of its cell at (x, y);
    // with a solid brush the cell is first filled with the brush colour.
    void TextOut(int x, int y, const QString& text);

  private:
    void DrawCurve(const EllipseSector& sector, QRgb rgb);
    void PutSectorRun(const EllipseSector& sector, int y, EllipseSector::Span run, QRgb rgb);
    // The pixels of a line from `from` up to, not including, `to`.
    void StepLine(QPoint from, QPoint to, QRgb rgb);
    void PutPixel(int x, int y, QRgb rgb);
    void FillRow(int y, int left, int right, QRgb rgb);

    QImage& image_;
    QColor buttonFace_;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Colour brushColour_ = Colour::clWhite;
    Colour penColour_ = Colour::clBlack;
    QPoint penPosition_;
    QFont font_;
};

}  // namespace quandrel
