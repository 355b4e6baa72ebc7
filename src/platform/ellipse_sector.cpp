#include "platform/ellipse_sector.h"

#include <algorithm>
#include <cmath>

namespace quandrel {

namespace {

double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

}  // namespace

EllipseSector::EllipseSector(int x1, int y1, int x2, int y2, QPoint startRayPoint,
                             QPoint endRayPoint)
    : x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      centreX_((x1 + x2 - 1) / 2.0),
      centreY_((y1 + y2 - 1) / 2.0),
      a_((x2 - x1) / 2.0),
      b_((y2 - y1) / 2.0),
      start_(Toward(startRayPoint)),
      end_(Toward(endRayPoint)),
      turn_(Cross(start_.x, start_.y, end_.x, end_.y)),
      whole_(turn_ == 0 && start_.x * end_.x + start_.y * end_.y > 0) {}

EllipseSector::Direction EllipseSector::Toward(QPoint point) const {
    // A corner lies half a pixel up and left of its pixel's centre.
    const Direction direction{point.x() - 0.5 - centreX_, centreY_ - (point.y() - 0.5)};
    // A ray through the origin itself points nowhere: take the one to the right.
    if (direction.x == 0 && direction.y == 0) return {1, 0};
    return direction;
}

bool EllipseSector::Inside(int x, int y) const {
    // All quantities are multiples of 1/4 far below 2^50: the test is exact,
    // so the pixels come out mirror-symmetric.
    const double dx = x - centreX_;
    const double dy = y - centreY_;
    return dx * dx * b_ * b_ + dy * dy * a_ * a_ <= a_ * a_ * b_ * b_;
}

int EllipseSector::LeftEnd(int y) const {
    const double dy = y - centreY_;
    if (std::fabs(dy) >= b_) return x2_;
    // Start next to the curve and settle on the first pixel inside.
    int x = static_cast<int>(std::ceil(centreX_ - a_ * std::sqrt(1 - (dy / b_) * (dy / b_))));
    x = std::clamp(x, x1_, x2_);
    while (x > x1_ && Inside(x - 1, y)) --x;
    while (x < x2_ && !Inside(x, y)) ++x;
    return x;
}

EllipseSector::Span EllipseSector::Row(int y) const {
    const int left = LeftEnd(y);
    return {left, x1_ + x2_ - 1 - left};
}

EllipseSector::Span EllipseSector::LeftOutline(int y) const {
    const Span row = Row(y);
    // A pixel is on the curve when the pixel above or below it is outside.
    const int inner = std::max(LeftEnd(y - 1), LeftEnd(y + 1)) - 1;
    return {row.left, std::min(std::max(row.left, inner), row.right)};
}

EllipseSector::Span EllipseSector::RightOutline(int y) const {
    const Span left = LeftOutline(y);
    return {x1_ + x2_ - 1 - left.right, x1_ + x2_ - 1 - left.left};
}

bool EllipseSector::InSector(int x, int y) const {
    const double dx = x - centreX_;
    const double dy = centreY_ - y;
    if (dx == 0 && dy == 0) return true;
    const double fromStart = Cross(start_.x, start_.y, dx, dy);
    const double toEnd = Cross(dx, dy, end_.x, end_.y);
    if (turn_ > 0) return fromStart >= 0 && toEnd >= 0;  // less than half a turn
    if (turn_ < 0) return fromStart >= 0 || toEnd >= 0;  // more than half a turn
    return whole_ || fromStart >= 0;
}

QPoint EllipseSector::RayEnd(Direction ray) const {
    // The centre plus t times the ray's direction lies on the curve.
    const double t = 1 / std::sqrt(ray.x * ray.x / (a_ * a_) + ray.y * ray.y / (b_ * b_));
    const int x = static_cast<int>(std::nearbyint(centreX_ + t * ray.x));
    const int y = static_cast<int>(std::nearbyint(centreY_ - t * ray.y));
    return {std::clamp(x, x1_, x2_ - 1), std::clamp(y, y1_, y2_ - 1)};
}

QPoint EllipseSector::Origin() const {
    return {static_cast<int>(std::nearbyint(centreX_)), static_cast<int>(std::nearbyint(centreY_))};
}

}  // namespace quandrel
