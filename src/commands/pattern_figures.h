#pragma once

#include <cstdint>

#include "plot/pattern_table.h"

namespace quandrel {

struct ValidatedInputs;

// What the elevation pattern at one length shows beyond its arc level line,
// all in degrees of elevation (0 at the horizon to 90 at the zenith) or dBi,
// unrounded.
struct PatternFigures {
    double maxGainDbi = 0;        // the largest whole-degree gain: the outer arc level
    double takeoffDeg = 0;        // where the pattern peaks, refined between the samples
    double beamwidthLowDeg = 0;   // the -3 dB interval around the peak: the gain is within
    double beamwidthHighDeg = 0;  // 3 dB of the refined peak from low to high
};

// The figures from the pattern's whole-degree gains at the length kL (radians),
// as BuildPatternTable gives them for the same inputs. The maximum is the
// outer arc level of the whole table. The peak is refined around the highest
// sample from 0 to 90 degrees (the mirrored half beyond the zenith repeats
// the same elevations); the interval stops at 0 or 90 degrees where the gain
// does not fall 3 dB before. Reads no global state; raises FloatingPointFault
// like the model.
PatternFigures PatternFiguresFromTable(const ValidatedInputs& inputs, double kL,
                                       const PatternTable& gainsDbi);

// The same from the inputs alone, with the total power over `integrationSteps`
// intervals: safe to run for different inputs in parallel threads.
PatternFigures PatternFiguresAt(const ValidatedInputs& inputs, double kL,
                                std::uint32_t integrationSteps);

}  // namespace quandrel
