#include "commands/pattern_figures.h"

#include <algorithm>

#include "commands/input_rules.h"
#include "commands/pattern_searches.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

PatternFigures PatternFiguresOf(double maxGainDbi, const pattern_search::RefinedPeak& peak) {
    PatternFigures figures;
    figures.maxGainDbi = maxGainDbi;
    figures.takeoffDeg = peak.takeoffDeg;
    figures.beamwidthLowDeg = peak.lowDeg;
    figures.beamwidthHighDeg = peak.highDeg;
    return figures;
}

int HighestElevationSample(const PatternTable& gainsDbi) {
    const auto first = gainsDbi.begin();
    return static_cast<int>(std::max_element(first, first + pattern_search::ZenithSample + 1) -
                            first);
}

pattern_search::RefinedPeak PlainPeakAround(const ValidatedInputs& inputs, double kL, int sample) {
    const FpFaultWatch watch;
    const pattern_search::PlainPower power(inputs, kL);
    const pattern_search::RefinedPeak peak = pattern_search::RefinePeak(power, sample);
    watch.Check(peak.level);
    return peak;
}

PatternFigures PatternFiguresFromTable(const ValidatedInputs& inputs, double kL,
                                       const PatternTable& gainsDbi) {
    const int sample = HighestElevationSample(gainsDbi);
    return PatternFiguresOf(OuterArcLevelOf(gainsDbi), PlainPeakAround(inputs, kL, sample));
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
