#pragma once

#include <ostream>

#include "plot/pattern_table.h"

namespace quandrel {

// The pattern as CSV: the header "angle_deg,gain_dbi,radius", then one row per
// whole degree 0..180 with the gain in dBi before the 30 dB window (-200 at the
// floor) and the normalised radius. Numbers use a full stop whatever the
// locale and the shortest form that reads back to the same double. Stops
// once `out` has failed.
void WritePatternCsv(std::ostream& out, const PatternTable& gainsDbi, const PatternTable& radii);

}  // namespace quandrel
