#pragma once

#include <cmath>

#include "commands/close_comparison.h"
#include "commands/pattern_searches.h"
#include "model/field_lanes.h"

namespace quandrel {

// The squared field as the pattern searches take it (a Power of
// pattern_search), several elevations per evaluation through the vector field
// (a single one through the plain kernel, which costs less for one).
// Its values may differ from the plain ones in the last bits, so a comparison
// it cannot decide with certainty (two powers, or a power and a level, closer
// than DecisionMargin) is decided on the plain evaluation's values: the
// searches then take exactly the plain steps and end where the plain searches
// end.
class VectorPower {
  public:
    static constexpr int Width = 4;
    // Two blocks of four per call overlap in the processor: the scan of the
    // beam's edges measured fastest with eight probes per call (with twelve
    // or sixteen, the probes beyond the edge cost more than the overlap saves).
    static constexpr int ScanWidth = 8;
    // Evaluate takes up to the larger of the two.
    static constexpr int MostProbes = Width > ScanWidth ? Width : ScanWidth;
    // The powers of the vector field lie within 2e-13 relative of the plain
    // ones (twice the field's 1e-13), so two of them closer than twice that
    // may compare either way.
    static constexpr double DecisionMargin = 4e-13;

    // `margin` is the relative gap below which a comparison is decided on the
    // plain values: DecisionMargin, or for the tests infinity (every
    // comparison plain) or 0 (every one on the vector field's values).
    VectorPower(const ValidatedInputs& in, double kL, const fast::Vibrator& vibrator,
                double margin = DecisionMargin)
        : plain_(in, kL), vibrator_(vibrator), margin_(margin) {}

    void Evaluate(pattern_search::PowerProbe* probes, int count) const;
    // The comparisons, made for every probe of the searches: inline.
    bool Less(pattern_search::PowerProbe& a, pattern_search::PowerProbe& b) const {
        if (TooClose(a.power, b.power)) {
            Settle(a);
            Settle(b);
        }
        return a.power < b.power;
    }
    bool Below(pattern_search::PowerProbe& probe, double level) const {
        if (TooClose(probe.power, level)) Settle(probe);
        return probe.power < level;
    }
    double ExactPower(double degrees) const { return plain_(degrees); }

  private:
    // Whether x and y are too close for the vector field's values to order
    // them; a value that is not a number is never decided by them.
    bool TooClose(double x, double y) const {
        const double larger = std::fabs(x) > std::fabs(y) ? std::fabs(x) : std::fabs(y);
        return CloserThan(x, y, margin_ * larger);
    }
    void Settle(pattern_search::PowerProbe& probe) const;

    pattern_search::PlainSquaredField plain_;
    const fast::Vibrator& vibrator_;
    double margin_;
};

}  // namespace quandrel
