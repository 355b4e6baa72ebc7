#pragma once

#include <cstdint>

#include "plot/pattern_table.h"

namespace quandrel {

struct ValidatedInputs;

namespace pattern_search {
struct RefinedPeak;
}

// What the elevation pattern at one length shows beyond its arc level line,
// all in degrees of elevation (0 at the horizon to 90 at the zenith) or dBi,
// unrounded.
struct PatternFigures {
    double maxGainDbi = 0;        // the largest whole-degree gain: the outer arc level
    double takeoffDeg = 0;        // where the pattern peaks, refined between the samples
    double beamwidthLowDeg = 0;   // the -3 dB interval around the peak: the gain is within
    double beamwidthHighDeg = 0;  // 3 dB of the refined peak from low to high
};

// The figures from the pattern's maximum and its refined peak.
PatternFigures PatternFiguresOf(double maxGainDbi, const pattern_search::RefinedPeak& peak);

// The first whole-degree sample from the horizon to the zenith with the
// largest gain (the mirrored half beyond the zenith repeats the same
// elevations).
int HighestElevationSample(const PatternTable& gainsDbi);

// The peak refined around the whole-degree sample `sample` (0 to 90) and its
// -3 dB interval, by the plain evaluation at the length kL (radians); the
// interval stops at 0 or 90 degrees where the gain does not fall 3 dB before.
// Reads no global state; raises FloatingPointFault like the model.
pattern_search::RefinedPeak PlainPeakAround(const ValidatedInputs& inputs, double kL, int sample);

// The figures from the pattern's whole-degree gains at the length kL (radians),
// as BuildPatternTable gives them for the same inputs. The maximum is the
// outer arc level of the whole table, the peak refined around
// HighestElevationSample. Reads no global state; raises FloatingPointFault
// like the model.
PatternFigures PatternFiguresFromTable(const ValidatedInputs& inputs, double kL,
                                       const PatternTable& gainsDbi);

// The same from the inputs alone, with the total power over `integrationSteps`
// intervals: safe to run for different inputs in parallel threads.
PatternFigures PatternFiguresAt(const ValidatedInputs& inputs, double kL,
                                std::uint32_t integrationSteps);

}  // namespace quandrel
