#pragma once

#include <vector>

namespace quandrel {

// Round tick values (1, 2 or 5 times a power of ten apart) that lie within
// [low, high], about `wanted` of them; none when the range is empty or not
// finite, the single value when low equals high.
std::vector<double> RoundTicks(double low, double high, int wanted);

}  // namespace quandrel
