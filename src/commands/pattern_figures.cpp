#include "commands/pattern_figures.h"

#include <algorithm>
#include <cmath>

#include "commands/input_rules.h"
#include "model/field_kernel.h"
#include "platform/extended_pi.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

namespace {

// The table runs from one horizon over the zenith to the other, its two halves
// mirror images of each other up to a rounding. An elevation lies in the first
// half: the figures are looked for there alone, so that a sample beyond the
// zenith that rounds a bit higher than its mirror never wins.
constexpr int ZenithSample = (PatternPoints - 1) / 2;
constexpr double HorizonDeg = 0;
constexpr double ZenithDeg = ZenithSample;
// Refinements stop once their bracket is this narrow.
constexpr double AngleToleranceDeg = 1e-9;
// Around a peak the squared field is flat to the last bit over about 1e-6
// degrees, so the search cannot place it more finely: a peak this close to
// the end of the range is taken to be at that end.
constexpr double PeakAtEndDeg = 1e-5;
// The beam edges are looked for in steps this fine before they are bisected,
// so that a dip between two whole-degree samples is not stepped over.
constexpr double EdgeScanStepDeg = 0.1;
// -3 dB as a ratio of powers.
const double HalfPowerRatio = std::pow(10.0, -0.3);

// The squared field at an elevation in degrees: the gain up to the one total
// power, so the shape of the pattern needs no integral. Unchecked: one fault
// watch covers all the evaluations of a refinement (hundreds of them), which
// ends in a finite number of steps whatever the values.
class SquaredField {
  public:
    SquaredField(const ValidatedInputs& in, double kL)
        : in_(in), kL_(kL), length_(unchecked::LengthTermsOf(kL)) {}
    double operator()(double degrees) const {
        const double theta = DegreesToRadians(degrees);
        const double F = unchecked::FieldPatternOf(in_.Ideal, theta, kL_, in_.kH, in_.eps,
                                                   in_.sigma, in_.f, length_);
        return F * F;
    }

  private:
    const ValidatedInputs& in_;
    double kL_;
    unchecked::LengthTerms length_;
};

// The first whole-degree sample from the horizon to the zenith with the
// largest gain.
int HighestElevationSample(const PatternTable& gainsDbi) {
    const auto first = gainsDbi.begin();
    return static_cast<int>(std::max_element(first, first + ZenithSample + 1) - first);
}

// Golden-section search for the maximum in [low, high], which holds one peak.
// A peak within PeakAtEndDeg of the end of the range of elevations is at that
// end (the horizon over ideal ground, say).
double PeakIn(const SquaredField& power, double low, double high) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double powerA = power(a);
    double powerB = power(b);
    while (high - low > AngleToleranceDeg) {
        if (powerA < powerB) {
            low = a;
            a = b;
            powerA = powerB;
            b = low + ratio * (high - low);
            powerB = power(b);
        } else {
            high = b;
            b = a;
            powerB = powerA;
            a = high - ratio * (high - low);
            powerA = power(a);
        }
    }
    const double peak = (low + high) / 2;
    if (peak - HorizonDeg <= PeakAtEndDeg) return HorizonDeg;
    if (ZenithDeg - peak <= PeakAtEndDeg) return ZenithDeg;
    return peak;
}

// The crossing of `level` between `inside` (at or above it) and `outside`
// (below it), by bisection.
double CrossingBetween(const SquaredField& power, double level, double inside, double outside) {
    while (std::fabs(outside - inside) > AngleToleranceDeg) {
        const double middle = (inside + outside) / 2;
        if (power(middle) < level) {
            outside = middle;
        } else {
            inside = middle;
        }
    }
    return (inside + outside) / 2;
}

// The first elevation from the peak in `direction` (+1 up, -1 down) where the
// squared field falls below `level`; the end of the range where it never does.
double BeamEdge(const SquaredField& power, double peakDeg, double level, int direction) {
    const double end = direction > 0 ? ZenithDeg : HorizonDeg;
    double inside = peakDeg;
    for (int k = 1;; ++k) {
        const double next = peakDeg + direction * k * EdgeScanStepDeg;
        const bool pastEnd = direction > 0 ? next >= end : next <= end;
        const double probe = pastEnd ? end : next;
        if (power(probe) < level) return CrossingBetween(power, level, inside, probe);
        if (pastEnd) return end;
        inside = probe;
    }
}

}  // namespace

PatternFigures PatternFiguresFromTable(const ValidatedInputs& inputs, double kL,
                                       const PatternTable& gainsDbi) {
    const int sample = HighestElevationSample(gainsDbi);
    const FpFaultWatch watch;
    const SquaredField power(inputs, kL);
    PatternFigures figures;
    figures.maxGainDbi = OuterArcLevelOf(gainsDbi);
    figures.takeoffDeg =
        PeakIn(power, std::max(HorizonDeg, sample - 1.0), std::min(ZenithDeg, sample + 1.0));
    const double level = power(figures.takeoffDeg) * HalfPowerRatio;
    figures.beamwidthLowDeg = BeamEdge(power, figures.takeoffDeg, level, -1);
    figures.beamwidthHighDeg = BeamEdge(power, figures.takeoffDeg, level, +1);
    watch.Check(level);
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
