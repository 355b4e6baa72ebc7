#pragma once

#include <cmath>

namespace quandrel {

// Whether x and y lie no further apart than `bound`, so that values within
// that bound of them may order either way; a value that is not a number (or
// a bound that is not) is never taken as apart.
inline bool CloserThan(double x, double y, double bound) {
    return !(std::fabs(x - y) > bound);
}

}  // namespace quandrel
