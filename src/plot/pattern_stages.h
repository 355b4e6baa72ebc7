#pragma once

#include <cmath>

#include "model/power_kernel.h"
#include "plot/pattern_table.h"

namespace quandrel {

// The steps of the pattern table that follow the field evaluations, on their
// own so that each rule can be checked on chosen gains.

// The linear gain of a table entry: over an isotropic radiator, against the
// one total power, carried in extended precision and stored as a double.
inline double PatternGain(double field, double totalPower) {
    return static_cast<double>(unchecked::GainOf<long double>(field, totalPower));
}

// The gain floor: a linear gain at or below 1e-20 is -200 dBi, so that a zero
// gain never reaches the logarithm. The result lines show the same floor.
constexpr double GainFloorLinear = 1e-20;
constexpr double GainFloorDbi = -200;

// A linear gain in dBi, with the floor. `Log` is the arithmetic the logarithm
// is carried in: double for the pattern table, extended precision for the
// result lines; the result is stored as a double either way.
template <class Log = double>
double GainDbi(double gain) {
    return gain <= GainFloorLinear ? GainFloorDbi
                                   : static_cast<double>(10 * std::log10(static_cast<Log>(gain)));
}

// The largest gain: entry 0 to begin with, replaced only by a strictly
// greater later entry.
double OuterArcLevelOf(const PatternTable& gainsDbi);
// The entry (whole degree) where OuterArcLevelOf finds it.
int OuterArcLevelIndex(const PatternTable& gainsDbi);

// Every gain limited to the 30 dB window below the outer arc level and scaled
// to a radius: 1 at the outer arc level, 0 at 30 dB below it or lower.
PatternTable WindowedRadii(const PatternTable& gainsDbi, double OuterArcLevel);

}  // namespace quandrel
