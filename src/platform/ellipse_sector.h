#pragma once

#include <QPoint>

namespace quandrel {

// The pixels of an ellipse sector, for the canvas's pies and arcs. Pixel
// (x, y) is the unit square from corner (x, y) to corner (x + 1, y + 1); the
// box and the ray points are given as such corners. The ellipse is inscribed
// in the box, so it covers the pixels x1 .. x2 - 1, y1 .. y2 - 1, mirror-
// symmetric within them; a pixel belongs to it when its centre lies on or
// inside the curve. The sector runs counterclockwise (as seen on the screen)
// from the ray from the box's centre through one point to the ray through
// another, and holds the pixels whose centres lie within; coinciding rays take
// the whole ellipse.
class EllipseSector {
  public:
    EllipseSector(int x1, int y1, int x2, int y2, QPoint startRayPoint, QPoint endRayPoint);

    struct Span {
        int left, right;  // left > right: no pixel
    };

    int Top() const { return y1_; }
    int Bottom() const { return y2_ - 1; }
    // The pixels of row y inside the ellipse.
    Span Row(int y) const;
    // The pixels of row y on the curve (inside, with a neighbour outside),
    // as a left and a right run; on the top and bottom rows the whole row.
    Span LeftOutline(int y) const;
    Span RightOutline(int y) const;
    bool InSector(int x, int y) const;
    // Whether the rays coincide, so that the sector has no straight edges.
    bool IsWhole() const { return whole_; }
    // Whether the sector is at most half a turn or whole: then it meets any
    // run of pixels in a row in one piece.
    bool IsConvex() const { return turn_ >= 0; }
    // Where each ray leaves the ellipse, to the nearest pixel.
    QPoint StartRayEnd() const { return RayEnd(start_); }
    QPoint EndRayEnd() const { return RayEnd(end_); }
    // The pixel nearest the box's centre.
    QPoint Origin() const;

  private:
    struct Direction {
        double x, y;  // y grows upwards
    };
    bool Inside(int x, int y) const;
    int LeftEnd(int y) const;  // x2 when the row holds no pixel
    Direction Toward(QPoint point) const;
    QPoint RayEnd(Direction ray) const;

    // Lengths are measured from pixel centres: the box's centre is at
    // ((x1 + x2 - 1) / 2, (y1 + y2 - 1) / 2), and the semi-axes reach the
    // outer edges of the outermost pixels.
    int x1_, y1_, x2_, y2_;
    double centreX_, centreY_;
    double a_, b_;
    Direction start_, end_;
    double turn_;  // > 0 below half a turn, < 0 above, 0 for half or whole
    bool whole_;
};

}  // namespace quandrel
