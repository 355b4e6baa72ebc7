#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "commands/input_rules.h"
#include "model/field_kernel.h"
#include "platform/extended_pi.h"
#include "plot/pattern_table.h"

// The searches that refine the pattern's figures between its whole-degree
// samples: golden section for the peak, a scan in fine steps for each -3 dB
// edge, bisection for the crossing. They are written once over a `Power`, the
// squared field at an elevation in degrees (IsPower below says what one
// gives), so that the plain evaluation and the studies' vectorised one take
// the same steps. With more than one probe per call the scan and the
// bisection evaluate ahead (the next probes of the scan, the midpoints of the
// halvings a linear fall of the power would take), and with four the golden
// section too (the probe of the next step with those of the three after it as
// a parabola foresees them), and use only what the plain order would have
// asked for, so every Power decides the same steps as long as its
// comparisons agree.
namespace quandrel::pattern_search {

// An elevation in degrees and the squared field there; `exact` once the power
// is the plain evaluation's own.
struct PowerProbe {
    double degrees = 0;
    double power = 0;
    bool exact = false;
};

// What the searches take of a Power P, checked where they start:
//   P::Width, P::ScanWidth   how many probes the golden section and the
//                            bisection, and the edge scan, ask for per
//                            Evaluate call at most (at least 1; the scan
//                            stops at its first probe below the level, so more
//                            are worth asking for only while a call of more
//                            costs less per probe);
//   Evaluate(probes, count)  the powers at the probes' elevations;
//   Less(a, b), Below(p, level)  the comparisons, which may settle a probe's
//                            power afresh (PowerProbe::exact);
//   ExactPower(degrees)      the power as the plain evaluation forms it.
template <class P, class = void>
struct IsPower : std::false_type {};

template <class P>
struct IsPower<P,
               std::enable_if_t<
                   (P::Width >= 1) && (P::ScanWidth >= 1) &&
                   std::is_void_v<decltype(std::declval<const P&>().Evaluate(
                       std::declval<PowerProbe*>(), int{}))> &&
                   std::is_same_v<decltype(std::declval<const P&>().Less(
                                      std::declval<PowerProbe&>(), std::declval<PowerProbe&>())),
                                  bool> &&
                   std::is_same_v<decltype(std::declval<const P&>().Below(
                                      std::declval<PowerProbe&>(), double{})),
                                  bool> &&
                   std::is_same_v<decltype(std::declval<const P&>().ExactPower(double{})), double>>>
    : std::true_type {};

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

// The golden section's bracket [low, high] with its two probes a < b inside,
// and the probe that left it last (for the parabola that foresees the next
// comparisons).
struct GoldenSection {
    double low = 0;
    double high = 0;
    PowerProbe a;
    PowerProbe b;
    PowerProbe left;

    // Whether the bracket is still wider than the tolerance.
    bool Open() const { return high - low > AngleToleranceDeg; }
    // Whether a comparison of a and b was settled on the plain values.
    bool Settled() const { return a.exact || b.exact; }
    // The elevation the section probes next after comparing a and b (`less`:
    // a below b, so the bracket loses [low, a]; otherwise it loses [b, high]).
    double NextDeg(bool less) const {
        const double ratio = GoldenRatio();
        return less ? a.degrees + ratio * (high - a.degrees)
                    : b.degrees - ratio * (b.degrees - low);
    }
    // The step after that comparison, `fresh` the probe at NextDeg(less).
    void Shrink(bool less, const PowerProbe& fresh) {
        if (less) {
            left = a;
            low = a.degrees;
            a = b;
            b = fresh;
        } else {
            left = b;
            high = b.degrees;
            b = a;
            a = fresh;
        }
    }
};

inline GoldenSection GoldenSectionOver(double low, double high) {
    const double ratio = GoldenRatio();
    GoldenSection section;
    section.low = low;
    section.high = high;
    section.a.degrees = high - ratio * (high - low);
    section.b.degrees = low + ratio * (high - low);
    return section;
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

// The probes of one step and of up to three after it, to be evaluated
// together, with the comparison each step is foreseen to take.
struct GoldenStepsAhead {
    static constexpr int Most = 4;
    PowerProbe probes[Most];
    bool less[Most] = {};
    int count = 0;
};

// The step the comparison `less` decides, and after it those a parabola
// through the section's last three probes foresees (near the peak the power
// is nearly a parabola), while the bracket stays open.
inline GoldenStepsAhead ForeseenSteps(const GoldenSection& section, bool less) {
    GoldenStepsAhead ahead;
    GoldenSection foreseen = section;
    for (bool next = less;;) {
        PowerProbe& probe = ahead.probes[ahead.count];
        probe.degrees = foreseen.NextDeg(next);
        foreseen.Shrink(next, probe);
        ahead.less[ahead.count++] = next;
        if (ahead.count == GoldenStepsAhead::Most || !foreseen.Open()) return ahead;
        next = VertexBeyond(section.left, section.a, section.b,
                            (foreseen.a.degrees + foreseen.b.degrees) / 2);
    }
}

// Takes the evaluated steps: the first, and each after it while its own
// comparison goes as foreseen. True where the look-ahead ends (a comparison
// settled on the plain values, or the bracket closed); false where a
// comparison went the other way and the probes after it are discarded.
template <class Power>
bool TakeForeseenSteps(const Power& power, GoldenSection& section, const GoldenStepsAhead& ahead) {
    section.Shrink(ahead.less[0], ahead.probes[0]);
    for (int i = 1; i < ahead.count; ++i) {
        if (!section.Open()) return true;
        const bool less = power.Less(section.a, section.b);
        if (less != ahead.less[i]) return false;
        const bool settled = section.Settled();
        section.Shrink(less, ahead.probes[i]);
        if (settled) return true;
    }
    return false;
}

// With four probes per evaluation the golden section evaluates its two probes
// with both candidates of its first step, then each step's probe with those
// of the steps foreseen after it, so that most evaluations take four steps.
// The first comparison settled on the plain values (the peak's flat top,
// where only the plain bits order the probes) ends this; the section then
// goes on one probe at a time.
template <class Power>
void LookAheadGolden(const Power& power, GoldenSection& section) {
    PowerProbe first[4];
    first[0].degrees = section.a.degrees;
    first[1].degrees = section.b.degrees;
    first[2].degrees = section.NextDeg(true);
    first[3].degrees = section.NextDeg(false);
    power.Evaluate(first, 4);
    section.a = first[0];
    section.b = first[1];
    if (!section.Open()) return;
    const bool less = power.Less(section.a, section.b);
    const bool settled = section.Settled();
    section.Shrink(less, first[less ? 2 : 3]);
    if (settled) return;
    while (section.Open()) {
        const bool next = power.Less(section.a, section.b);
        if (section.Settled()) return;
        GoldenStepsAhead ahead = ForeseenSteps(section, next);
        power.Evaluate(ahead.probes, ahead.count);
        if (TakeForeseenSteps(power, section, ahead)) return;
    }
}

// Golden-section search for the maximum in [low, high], which holds one peak.
// A peak within PeakAtEndDeg of the end of the range of elevations is at that
// end (the horizon over ideal ground, say).
template <class Power>
double PeakIn(const Power& power, double low, double high) {
    GoldenSection section = GoldenSectionOver(low, high);
    if constexpr (Power::Width >= 4) {
        LookAheadGolden(power, section);
    } else {
        power.Evaluate(&section.a, 1);
        power.Evaluate(&section.b, 1);
    }
    while (section.Open()) {
        const bool less = power.Less(section.a, section.b);
        PowerProbe fresh;
        fresh.degrees = section.NextDeg(less);
        power.Evaluate(&fresh, 1);
        section.Shrink(less, fresh);
    }
    const double peak = (section.low + section.high) / 2;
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
    static_assert(IsPower<Power>::value, "a Power gives what IsPower lists");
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
    static_assert(IsPower<Power>::value, "a Power gives what IsPower lists");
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
