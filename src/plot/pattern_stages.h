#pragma once

#include "plot/pattern_table.h"

namespace quandrel {

// The steps of the pattern table that follow the field evaluations, on their
// own so that each rule can be checked on chosen gains.

// A linear gain in dBi; -200 at or below 1e-20, so that a zero gain never
// reaches the logarithm.
double GainDbi(double gain);

// The largest gain: entry 0 to begin with, replaced only by a strictly
// greater later entry.
double OuterArcLevelOf(const PatternTable& gainsDbi);
// The entry (whole degree) where OuterArcLevelOf finds it.
int OuterArcLevelIndex(const PatternTable& gainsDbi);

// Every gain limited to the 30 dB window below the outer arc level and scaled
// to a radius: 1 at the outer arc level, 0 at 30 dB below it or lower.
PatternTable WindowedRadii(const PatternTable& gainsDbi, double OuterArcLevel);

}  // namespace quandrel
