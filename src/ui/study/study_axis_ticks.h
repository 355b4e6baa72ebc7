#pragma once

#include <vector>

namespace quandrel {

// A round step between ticks, 1, 2 or 5 times a power of ten, that gives
// about `wanted` ticks over [low, high]; 0 when the range is empty or not
// finite.
double TickStep(double low, double high, int wanted);

// The decimals a tick label needs at that step, the same for every tick of
// an axis: 0 for steps of 1 and more, 1 for 0.1, 0.2 and 0.5, and so on.
int TickDecimals(double step);

// Round tick values (TickStep apart) that lie within [low, high], about
// `wanted` of them; none when the range is empty or not finite, the single
// value when low equals high.
std::vector<double> RoundTicks(double low, double high, int wanted);

}  // namespace quandrel
