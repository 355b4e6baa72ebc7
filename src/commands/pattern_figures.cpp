#include "commands/pattern_figures.h"

#include <algorithm>

#include "commands/input_rules.h"
#include "commands/pattern_searches.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

namespace {

// The first whole-degree sample from the horizon to the zenith with the
// largest gain.
int HighestElevationSample(const PatternTable& gainsDbi) {
    const auto first = gainsDbi.begin();
    return static_cast<int>(std::max_element(first, first + pattern_search::ZenithSample + 1) -
                            first);
}

}  // namespace

PatternFigures PatternFiguresFromTable(const ValidatedInputs& inputs, double kL,
                                       const PatternTable& gainsDbi) {
    const int sample = HighestElevationSample(gainsDbi);
    const FpFaultWatch watch;
    const pattern_search::PlainPower power(inputs, kL);
    PatternFigures figures;
    figures.maxGainDbi = OuterArcLevelOf(gainsDbi);
    const pattern_search::RefinedPeak peak = pattern_search::RefinePeak(power, sample);
    figures.takeoffDeg = peak.takeoffDeg;
    figures.beamwidthLowDeg = peak.lowDeg;
    figures.beamwidthHighDeg = peak.highDeg;
    watch.Check(peak.level);
    return figures;
}

PatternFigures PatternFiguresAt(const ValidatedInputs& inputs, double kL,
                                std::uint32_t integrationSteps) {
    PatternTable radii;
    PatternTable gainsDbi;
    double level = 0;
    BuildPatternTable(inputs.Ideal, kL, inputs.kH, inputs.eps, inputs.sigma, inputs.f, radii, level,
                      &gainsDbi, integrationSteps);
    return PatternFiguresFromTable(inputs, kL, gainsDbi);
}

}  // namespace quandrel
