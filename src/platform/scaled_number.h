#pragma once

#include "platform/number_text.h"

namespace quandrel {

// The typed value times pi * multiplier / divisor, rounded once: the double
// nearest to the exact product (to within 1e-32 of it), not the product of
// the double nearest to the typed value, which would round it twice. 2 and 1
// turn wavelengths into an electrical length, 1 and 180 degrees into radians.
// A product beyond the double range gives an infinity with its sign.
double TimesPi(const TypedNumber& typed, int multiplier, int divisor);

}  // namespace quandrel
