#include "pattern_checks.h"

#include <algorithm>
#include <cmath>

#include "fuzz_failure.h"
#include "model/field_pattern.h"
#include "platform/extended_pi.h"
#include "platform/fp_fault.h"
#include "platform/number_text.h"

namespace quandrel::fuzz {

void CheckBeamEdges(const ValidatedInputs& in, double kL, const PatternFigures& figures,
                    const std::string& where) {
    const double low = figures.beamwidthLowDeg;
    const double high = figures.beamwidthHighDeg;
    const double takeoff = figures.takeoffDeg;
    if (!(0 <= low && low <= takeoff && takeoff <= high && high <= 90))
        Fail("the -3 dB interval does not hold the takeoff angle", where);
    try {
        const auto power = [&](double degrees) {
            const double field = FieldPattern(in.Ideal, DegreesToRadians(degrees), kL, in.kH,
                                              in.eps, in.sigma, in.f);
            return field * field;
        };
        const double peak = power(takeoff);
        if (!(peak > 0) || !std::isfinite(peak)) return;
        // An end is bisected to within 1e-9 degrees of where the squared
        // field crosses half the peak's: it lies above on one side of the end
        // and below on the other (over a ground that conducts almost ideally
        // it rises from nothing at the horizon within far less than that).
        const double level = peak * std::pow(10.0, -0.3);
        for (double end : {low, high}) {
            if (end == 0 || end == 90) continue;
            const double below = power(std::max(0.0, end - 1e-9));
            const double above = power(std::min(90.0, end + 1e-9));
            const double margin = 1e-9 * level;
            if (std::min(below, above) > level + margin || std::max(below, above) < level - margin)
                Fail("the gain at an end of the -3 dB interval is not 3 dB below the peak",
                     where + " at " + RoundTripText(end));
        }
    } catch (const FloatingPointFault&) {
    }
}

}  // namespace quandrel::fuzz
