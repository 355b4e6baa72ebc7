#pragma once

#include <algorithm>
#include <cmath>

#include "commands/input_rules.h"
#include "model/field_kernel.h"
#include "platform/extended_pi.h"
#include "plot/pattern_table.h"

// The searches that refine the pattern's figures between its whole-degree
// samples: golden section for the peak, a scan in fine steps for each -3 dB
// edge, bisection for the crossing. They are written once over a `Power`, the
// squared field at an elevation in degrees, so that the plain evaluation and
// the studies' vectorised one take the same steps. A Power gives
//   Width                    how many probes the golden section and the
//                            bisection ask for per Evaluate call at most;
//   ScanWidth                how many the edge scan asks for (it stops at
//                            the first probe below the level, so more are
//                            worth asking for only while a call of more
//                            costs less per probe);
//   Evaluate(probes, count)  the powers at the probes' elevations;
//   Less(a, b), Below(p, level)  the comparisons, which may settle a probe's
//                            power afresh (see PowerProbe::exact);
//   ExactPower(degrees)      the power as the plain evaluation forms it.
// With more than one probe per call the scan and the bisection evaluate ahead
// (the next probes of the scan, the midpoints of the halvings a linear fall of
// the power would take), and with four the golden section too (the probe of
// the next step with those of the three after it as a parabola foresees
// them), and use only what the plain order would have asked for, so every
// Power decides the same steps as long as its comparisons agree.
namespace quandrel::pattern_search {

// An elevation in degrees and the squared field there; `exact` once the power
// is the plain evaluation's own.
struct PowerProbe {
    double degrees = 0;
    double power = 0;
    bool exact = false;
};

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

// The squared field at an elevation in degrees as the plain model forms it:
// the gain up to the one total power, so the shape of the pattern needs no
// integral. Unchecked: one fault watch covers all the evaluations of a
// refinement (hundreds of them), which ends in a finite number of steps
// whatever the values.
// The terms of the length and of the permittivity are those FieldPatternOf
// forms afresh at every angle, formed once.
class PlainSquaredField {
  public:
    PlainSquaredField(const ValidatedInputs& in, double kL)
        : in_(in),
          kL_(kL),
          epsIm_(unchecked::PermittivityImag(in.Ideal, in.sigma, in.f)),
          length_(unchecked::LengthTermsOf(kL)) {}
    double operator()(double degrees) const {
        const double F = unchecked::FieldAtAngle(in_.Ideal, DegreesToRadians(degrees), kL_, in_.kH,
                                                 in_.eps, epsIm_, length_);
        return F * F;
    }

  private:
    const ValidatedInputs& in_;
    double kL_;
    double epsIm_;
    unchecked::LengthTerms length_;
};

// The plain evaluation as a Power: one probe at a time, compared as it is.
class PlainPower {
  public:
    static constexpr int Width = 1;
    static constexpr int ScanWidth = 1;
    PlainPower(const ValidatedInputs& in, double kL) : field_(in, kL) {}
    void Evaluate(PowerProbe* probes, int count) const {
        for (int i = 0; i < count; ++i) {
            probes[i].power = field_(probes[i].degrees);
            probes[i].exact = true;
        }
    }
    bool Less(PowerProbe& a, PowerProbe& b) const { return a.power < b.power; }
    bool Below(PowerProbe& p, double level) const { return p.power < level; }
    double ExactPower(double degrees) const { return field_(degrees); }

  private:
    PlainSquaredField field_;
};

// The golden section's ratio, (sqrt 5 - 1) / 2.
inline double GoldenRatio() {
    return (std::sqrt(5.0) - 1) / 2;
}

// The elevation the golden section probes next in [low, high] with its
// probes a < b, after comparing them (`less`: a below b, so the bracket loses
// [low, a]; otherwise it loses [b, high]).
inline double NextGoldenDeg(bool less, double low, double high, const PowerProbe& a,
                            const PowerProbe& b) {
    const double ratio = GoldenRatio();
    return less ? a.degrees + ratio * (high - a.degrees) : b.degrees - ratio * (b.degrees - low);
}

// The golden section's step after that comparison, `fresh` the probe at
// NextGoldenDeg's elevation.
inline void ShrinkGolden(bool less, double& low, double& high, PowerProbe& a, PowerProbe& b,
                         const PowerProbe& fresh) {
    if (less) {
        low = a.degrees;
        a = b;
        b = fresh;
    } else {
        high = b.degrees;
        b = a;
        a = fresh;
    }
}

// Whether the vertex of the parabola through three probes lies beyond
// `degrees` (towards larger elevations); no, where the three give no parabola.
// Formed without a division, so that three probes on a line raise no fault
// flag (a flag the plain search would not raise sends a study point to the
// plain routines: right, but slow).
inline bool VertexBeyond(const PowerProbe& p1, const PowerProbe& p2, const PowerProbe& p3,
                         double degrees) {
    const double d1 = p2.degrees - p1.degrees;
    const double d3 = p2.degrees - p3.degrees;
    const double numerator = d1 * d1 * (p2.power - p3.power) - d3 * d3 * (p2.power - p1.power);
    const double denominator = d1 * (p2.power - p3.power) - d3 * (p2.power - p1.power);
    // vertex = p2 - numerator / (2 denominator), compared with `degrees` after
    // multiplying by the square of the denominator.
    return ((p2.degrees - degrees) * denominator - numerator / 2) * denominator > 0;
}

// One step of the golden section: the bracket, its probes a < b, and the probe
// that left last (for the parabola that foresees the next comparisons).
struct GoldenState {
    double low;
    double high;
    PowerProbe a;
    PowerProbe b;
    PowerProbe left;
};

inline void ShrinkGolden(bool less, GoldenState& state, const PowerProbe& fresh) {
    state.left = less ? state.a : state.b;
    ShrinkGolden(less, state.low, state.high, state.a, state.b, fresh);
}

// With four probes per evaluation the golden section evaluates the probe its
// comparison asks for together with those of the next three steps as a
// parabola through its last three probes foresees them: near the peak the
// power is nearly a parabola, so most evaluations take four steps. Each step
// is still decided by its own comparison, and one that goes the other way
// than foreseen discards the probes after it. The first comparison settled on
// the plain values (the peak's flat top, where only the plain bits order the
// probes) ends this; the section goes on one probe at a time.
template <class Power>
void ForeseenGoldenSteps(const Power& power, double& low, double& high, PowerProbe& a,
                         PowerProbe& b) {
    PowerProbe block[4];
    block[0].degrees = a.degrees;
    block[1].degrees = b.degrees;
    block[2].degrees = NextGoldenDeg(true, low, high, a, b);
    block[3].degrees = NextGoldenDeg(false, low, high, a, b);
    power.Evaluate(block, 4);
    GoldenState state{low, high, block[0], block[1], {}};
    const auto finish = [&] {
        low = state.low;
        high = state.high;
        a = state.a;
        b = state.b;
    };
    if (!(state.high - state.low > AngleToleranceDeg)) return finish();
    bool less = power.Less(state.a, state.b);
    bool settled = state.a.exact || state.b.exact;
    ShrinkGolden(less, state, block[less ? 2 : 3]);
    if (settled) return finish();
    while (state.high - state.low > AngleToleranceDeg) {
        less = power.Less(state.a, state.b);
        settled = state.a.exact || state.b.exact;
        PowerProbe probes[4];
        probes[0].degrees = NextGoldenDeg(less, state.low, state.high, state.a, state.b);
        if (settled) {
            power.Evaluate(probes, 1);
            ShrinkGolden(less, state, probes[0]);
            return finish();
        }
        // The steps after this one, each comparison foreseen by the parabola
        // through the probes known now.
        bool foreseenLess[4] = {less};
        GoldenState ahead = state;
        ShrinkGolden(less, ahead, probes[0]);
        int count = 1;
        while (count < 4 && ahead.high - ahead.low > AngleToleranceDeg) {
            foreseenLess[count] =
                VertexBeyond(state.left, state.a, state.b, (ahead.a.degrees + ahead.b.degrees) / 2);
            probes[count].degrees =
                NextGoldenDeg(foreseenLess[count], ahead.low, ahead.high, ahead.a, ahead.b);
            ShrinkGolden(foreseenLess[count], ahead, probes[count]);
            ++count;
        }
        power.Evaluate(probes, count);
        ShrinkGolden(less, state, probes[0]);
        for (int i = 1; i < count; ++i) {
            if (!(state.high - state.low > AngleToleranceDeg)) return finish();
            less = power.Less(state.a, state.b);
            if (less != foreseenLess[i]) break;
            settled = state.a.exact || state.b.exact;
            ShrinkGolden(less, state, probes[i]);
            if (settled) return finish();
        }
    }
    finish();
}

// Golden-section search for the maximum in [low, high], which holds one peak.
// A peak within PeakAtEndDeg of the end of the range of elevations is at that
// end (the horizon over ideal ground, say).
template <class Power>
double PeakIn(const Power& power, double low, double high) {
    const double ratio = GoldenRatio();
    PowerProbe a;
    PowerProbe b;
    a.degrees = high - ratio * (high - low);
    b.degrees = low + ratio * (high - low);
    if constexpr (Power::Width >= 4) {
        ForeseenGoldenSteps(power, low, high, a, b);
    } else {
        power.Evaluate(&a, 1);
        power.Evaluate(&b, 1);
    }
    while (high - low > AngleToleranceDeg) {
        const bool less = power.Less(a, b);
        PowerProbe fresh;
        fresh.degrees = NextGoldenDeg(less, low, high, a, b);
        power.Evaluate(&fresh, 1);
        ShrinkGolden(less, low, high, a, b, fresh);
    }
    const double peak = (low + high) / 2;
    if (peak - HorizonDeg <= PeakAtEndDeg) return HorizonDeg;
    if (ZenithDeg - peak <= PeakAtEndDeg) return ZenithDeg;
    return peak;
}

// The midpoints of the next halvings of [inside, outside] (at most `width`,
// while the bracket is wider than the tolerance), each formed as the bisection
// forms it, on the path the halvings take if the power falls linearly between
// the bracket's ends; `foreseenBelow[i]` whether that path takes probe i as
// below the level. One probe per call needs no foresight: it is the midpoint.
template <int Width>
int ForeseenMidpoints(double level, const PowerProbe& inside, const PowerProbe& outside,
                      PowerProbe* probes, bool* foreseenBelow) {
    double in = inside.degrees;
    double out = outside.degrees;
    if constexpr (Width == 1) {
        probes[0].degrees = (in + out) / 2;
        foreseenBelow[0] = false;
        return 1;
    }
    // The ends' powers lie on either side of the level, so the divisor is not 0.
    const double share = (inside.power - level) / (inside.power - outside.power);
    const double crossing = in + share * (out - in);
    int count = 0;
    while (count < Width && std::fabs(out - in) > AngleToleranceDeg) {
        const double middle = (in + out) / 2;
        probes[count].degrees = middle;
        foreseenBelow[count] = (middle - crossing) * (out - in) > 0;
        (foreseenBelow[count] ? out : in) = middle;
        ++count;
    }
    return count;
}

// The crossing of `level` between `inside` (at or above it) and `outside`
// (below it), by bisection. Close to a crossing the power is nearly linear,
// so the midpoints evaluated together are those of the foreseen path; each
// halving is still decided by its probe's power, and one that goes the other
// way than foreseen discards the probes after it.
template <class Power>
double CrossingBetween(const Power& power, double level, PowerProbe inside, PowerProbe outside) {
    while (std::fabs(outside.degrees - inside.degrees) > AngleToleranceDeg) {
        PowerProbe probes[Power::Width];
        bool foreseenBelow[Power::Width];
        const int count =
            ForeseenMidpoints<Power::Width>(level, inside, outside, probes, foreseenBelow);
        power.Evaluate(probes, count);
        for (int i = 0; i < count; ++i) {
            const bool below = power.Below(probes[i], level);
            (below ? outside : inside) = probes[i];
            if (below != foreseenBelow[i]) break;
        }
    }
    return (inside.degrees + outside.degrees) / 2;
}

// The first elevation from the peak in `direction` (+1 up, -1 down) where the
// squared field falls below `level`; the end of the range where it never does.
template <class Power>
double BeamEdge(const Power& power, const PowerProbe& peak, double level, int direction) {
    const double end = direction > 0 ? ZenithDeg : HorizonDeg;
    PowerProbe inside = peak;
    for (int k = 1;; k += Power::ScanWidth) {
        PowerProbe probes[Power::ScanWidth];
        int count = 0;
        bool reachedEnd = false;
        while (count < Power::ScanWidth && !reachedEnd) {
            const double next = peak.degrees + direction * (k + count) * EdgeScanStepDeg;
            reachedEnd = direction > 0 ? next >= end : next <= end;
            probes[count++].degrees = reachedEnd ? end : next;
        }
        power.Evaluate(probes, count);
        for (int i = 0; i < count; ++i) {
            if (power.Below(probes[i], level)) {
                return CrossingBetween(power, level, inside, probes[i]);
            }
            inside = probes[i];
        }
        if (reachedEnd) return end;
    }
}

// -3 dB as a ratio of powers.
inline double HalfPowerRatio() {
    static const double ratio = std::pow(10.0, -0.3);
    return ratio;
}

// The refined peak and its -3 dB interval around the whole-degree sample
// `sample` (0 to 90) with the largest gain.
struct RefinedPeak {
    double takeoffDeg;
    double lowDeg;
    double highDeg;
    double level;  // the squared field at -3 dB, for the caller's fault check
};

template <class Power>
RefinedPeak RefinePeak(const Power& power, int sample) {
    RefinedPeak peak{};
    peak.takeoffDeg =
        PeakIn(power, std::max(HorizonDeg, sample - 1.0), std::min(ZenithDeg, sample + 1.0));
    const PowerProbe top{peak.takeoffDeg, power.ExactPower(peak.takeoffDeg), true};
    peak.level = top.power * HalfPowerRatio();
    peak.lowDeg = BeamEdge(power, top, peak.level, -1);
    peak.highDeg = BeamEdge(power, top, peak.level, +1);
    return peak;
}

}  // namespace quandrel::pattern_search
