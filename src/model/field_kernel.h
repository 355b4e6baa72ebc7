#pragma once

#include <cmath>

#include "model/complex_kernel.h"
#include "model/near_zero_threshold.h"
#include "model/number_ops.h"

// The far field of the vertical split into what depends on the angle alone
// (its sine and cosine, 1 + s and 1 - s, the ground's reflection factors),
// what depends on the length alone (the base-current divisor, the sines and
// cosines of kL and kL / 2) and the kernel that combines them. FieldPattern, the power
// integrals, the pattern table and the length objectives all go through the
// same steps (FieldKernel, or its trigonometry and arithmetic apart in a
// sweep), so precomputed terms give bit for bit the same field as fresh ones.
//
// Every step that depends on the angle is written once over a number type T:
// a double, for all of the above, or four lanes (model/lanes.h), for the
// studies' vector evaluation, which is these very steps instantiated for four
// angles at once. Branches are written as number_ops.h describes, so that a
// double takes exactly the one branch a plain if would. The length, the
// height and the ground's permittivity are doubles for every T.
namespace quandrel::unchecked {

// sinc(a) - sinc(b) for |a|, |b| <= 1, given a^2 - b^2 formed without
// cancellation: the series sum over n >= 1 of (-1)^n (a^2n - b^2n) / (2n+1)!,
// with (a^2n - b^2n) = (a^2 - b^2) h_n and h_n = sum of a^2k b^2(n-1-k). Every
// h_n is positive and the sum is dominated by its first term, so nothing
// cancels however small a and b are.
template <class T>
inline T SmallSincDifference(T a, T b, T squaresDifference) {
    const T alpha = a * a;
    const T beta = b * b;
    T h = 1;               // h_n
    T alphaPower = 1;      // alpha^(n-1)
    double factorial = 6;  // (2n+1)!
    T sum = 0;
    double sign = -1;
    // 13 terms reach below 1e-20 of the first for |a|, |b| <= 1.
    for (int n = 1; n <= 13; ++n) {
        sum += sign * h / factorial;
        alphaPower *= alpha;
        h = alphaPower + beta * h;
        factorial *= (2.0 * n + 2) * (2.0 * n + 3);
        sign = -sign;
    }
    return squaresDifference * sum;
}

// 2 |sin kL| from sin kL, the divisor that refers the field to unit base
// current; a base current that vanishes (whole half waves) is replaced by the
// loop current 1.
inline double BaseCurrentDivisor(double sinL) {
    double t = sinL;
    if (std::fabs(t) < NearZeroThreshold) {
        t = 1;
    }
    return 2 * std::fabs(t);
}

// What the field needs of the length alone, formed once per length: the
// base-current divisor and the sines and cosines of kL and kL / 2.
struct LengthTerms {
    double divisor;
    double sinHalf;
    double cosHalf;
    double sinL;
    double cosL;
};

inline LengthTerms LengthTermsOf(double kL) {
    const double sinL = std::sin(kL);
    return {BaseCurrentDivisor(sinL), std::sin(kL / 2), std::cos(kL / 2), sinL, std::cos(kL)};
}

// What the field takes of one elevation angle, as every routine forms it: the
// sine s and cosine c, and 1 + s and 1 - s with their reciprocals. Of 1 + s
// and 1 - s the one away from 0 is formed directly, the other as c^2 over it,
// which keeps its digits near the zenith (or its mirror) where the rounded s
// has none left for it. Sample tables form these once per angle for every
// length.
template <class T>
struct BasicAngleTerms {
    T s;
    T c;
    T onePlusS;
    T oneMinusS;
    T overOnePlusS;
    T overOneMinusS;
};
using AngleTerms = BasicAngleTerms<double>;

template <class T>
inline BasicAngleTerms<T> AngleTermsOfSines(T s, T c) {
    BasicAngleTerms<T> a{};
    a.s = s;
    a.c = c;
    // 1 + s where s >= 0, 1 - s below.
    a.onePlusS = 1 + Abs(s);
    a.overOnePlusS = 1 / a.onePlusS;
    a.oneMinusS = c * c * a.overOnePlusS;
    a.overOneMinusS = 1 / a.oneMinusS;
    const auto below = !(s >= 0);
    ExchangeWhere(below, a.onePlusS, a.oneMinusS);
    ExchangeWhere(below, a.overOnePlusS, a.overOneMinusS);
    return a;
}

template <class T>
inline BasicAngleTerms<T> AngleTermsAt(T theta) {
    T s;
    T c;
    SinCos(theta, s, c);
    return AngleTermsOfSines(s, c);
}

// The integrals of the current sin(kH + kL - z) along the wire against
// cos(z s) and sin(z s). Outside the zones both are the exact integrals,
// written as
//   C = cos T Ic + sin T Is,  S = sin T Ic - cos T Is,  T = s (kL + kH),
//   Ic = sin^2 p / (1 + s) + sin^2 q / (1 - s),
//   Is = sin q cos q / (1 - s) - sin p cos p / (1 + s)
//      = (kL / 2) (sinc 2q - sinc 2p),
// with p = (1 + s) kL / 2 and q = (1 - s) kL / 2: the integrals of sin u
// cos(s u) and sin u sin(s u) over 0 <= u <= kL, rotated by the phase of the
// top end. Ic is a sum of positive terms, and for short wires (2p, 2q <= 1) Is
// is summed as a series, so neither loses digits where the two closed-form
// terms of each integral nearly cancel (short wires, s near 1): C and S keep
// their relative precision down to the shortest wire. At grazing angles
// (|s| < 1/64) the two terms of Is cancel too, as p and q both near kL / 2;
// there Is is taken in the equal form
//   Is = [s sin kL cos w - cos kL sin w] / ((1 - s) (1 + s)),  w = s kL,
// whose terms are each of the order of s, so that S keeps its relative
// precision down to the horizon. 1 - s and 1 + s come from the angle's terms.
//
// Inside the zone of s = 1 (|s - 1| <= 1e-7) the closed form of C leaves out
// its term with the pole at s = 1 and keeps only
//   [cos(s (kL + kH)) - cos(kL - s kH)] / (2 (1 + s)) = -sin p sin(s kH - q) / (1 + s),
// and S (|s - 1| < 1e-7) is the fixed -cos(kL + kH) / 2 + sin kL cos kH / 2;
// the zone of s = -1 mirrors them. These are the model's values there, not
// the integrals. They are formed from the sines and cosines of kL and kH
// themselves, never of a rounded sum (cos(kL + kH) by the addition theorem,
// sin(s kH - q) as sin(kH - d) = sin kH cos d - cos kH sin d with the small
// d = (1 - s) kH + q), so that they too keep their digits.
template <class T>
struct BasicCurrentIntegrals {
    T cos;
    T sin;
};
using CurrentIntegrals = BasicCurrentIntegrals<double>;

// The pieces both forms share: 1 + s and 1 - s, their reciprocals, and p, q.
template <class T>
struct BasicWireAngleTerms {
    T s, onePlusS, oneMinusS, overOnePlusS, overOneMinusS, p, q;
};
using WireAngleTerms = BasicWireAngleTerms<double>;

template <class T>
inline BasicWireAngleTerms<T> WireAngleTermsOf(const BasicAngleTerms<T>& angle, double kL) {
    BasicWireAngleTerms<T> w{};
    w.s = angle.s;
    w.onePlusS = angle.onePlusS;
    w.oneMinusS = angle.oneMinusS;
    w.overOnePlusS = angle.overOnePlusS;
    w.overOneMinusS = angle.overOneMinusS;
    w.p = w.onePlusS * kL / 2;
    w.q = w.oneMinusS * kL / 2;
    return w;
}

// Whether s lies outside both zones, where the exact integrals apply.
template <class T>
inline auto AwayFromZones(T s) {
    return Abs(s - 1) > NearZeroThreshold && Abs(s + 1) > NearZeroThreshold;
}

// Whether the wire is so short against the angle that Is is summed as a
// series.
template <class T>
inline auto ShortWire(const BasicWireAngleTerms<T>& w) {
    return Abs(w.p) <= 0.5 && Abs(w.q) <= 0.5;
}

// The sines and cosines the exact integrals take: of p and q, and of the phase
// T = s (kL + kH) of the top end. Away from short wires and the zenith
// (1 - s >= 1/64) those of p = kL/2 + v and q = kL/2 - v come from those of
// kL/2, formed once per length, and of v = s kL/2 by the addition theorem;
// nearer, where q is small and its relative digits count, from p and q
// themselves. One sincos per argument.
template <class T>
struct BasicWireTrig {
    T sinP, cosP, sinQ, cosQ, sinT, cosT;
    T sinV, cosV;  // where p and q come from kL/2 and v
};
using WireTrig = BasicWireTrig<double>;

// Whether p and q take their sines and cosines from those of kL/2 and v.
template <class T>
inline auto TrigFromHalfLength(const BasicWireAngleTerms<T>& w) {
    return !ShortWire(w) && w.oneMinusS >= 1.0 / 64;
}

// Whether Is takes its grazing form (which takes the sine and cosine of v, so
// of a wire whose p and q come from kL/2 and v).
template <class T>
inline auto GrazingSine(const BasicWireAngleTerms<T>& w) {
    return !ShortWire(w) && Abs(w.s) < 1.0 / 64;
}

// The argument v = s kL/2 of that form, and the phase T = s (kL + kH).
template <class T>
inline T HalfLengthShift(const BasicWireAngleTerms<T>& w, double kL) {
    return w.s * kL / 2;
}
template <class T>
inline T TopEndPhase(const BasicWireAngleTerms<T>& w, double kL, double kH) {
    return w.s * (kL + kH);
}

// p = kL/2 + v and q = kL/2 - v by the addition theorem.
template <class T>
[[gnu::always_inline]] inline void HalfLengthTrig(const LengthTerms& length, T sinV, T cosV,
                                                  BasicWireTrig<T>& t) {
    t.sinP = length.sinHalf * cosV + length.cosHalf * sinV;
    t.cosP = length.cosHalf * cosV - length.sinHalf * sinV;
    t.sinQ = length.sinHalf * cosV - length.cosHalf * sinV;
    t.cosQ = length.cosHalf * cosV + length.sinHalf * sinV;
}

template <class T>
inline BasicWireTrig<T> WireTrigOf(const BasicWireAngleTerms<T>& w, double kL, double kH,
                                   const LengthTerms& length) {
    BasicWireTrig<T> t{};
    const auto fromHalfLength = TrigFromHalfLength(w);
    if (AnyLane(fromHalfLength)) {
        SinCos(HalfLengthShift(w, kL), t.sinV, t.cosV);
        HalfLengthTrig(length, t.sinV, t.cosV, t);
    }
    if (!AllLanes(fromHalfLength)) {
        BasicWireTrig<T> own;
        SinCos(w.p, own.sinP, own.cosP);
        SinCos(w.q, own.sinQ, own.cosQ);
        t.sinP = Select(fromHalfLength, t.sinP, own.sinP);
        t.cosP = Select(fromHalfLength, t.cosP, own.cosP);
        t.sinQ = Select(fromHalfLength, t.sinQ, own.sinQ);
        t.cosQ = Select(fromHalfLength, t.cosQ, own.cosQ);
    }
    SinCos(TopEndPhase(w, kL, kH), t.sinT, t.cosT);
    return t;
}

// Ic, and Is in its closed form, from the sines and cosines of p and q.
template <class T>
inline T CosineIntegralSum(T overOnePlusS, T overOneMinusS, const BasicWireTrig<T>& t) {
    return t.sinP * t.sinP * overOnePlusS + t.sinQ * t.sinQ * overOneMinusS;
}
template <class T>
inline T ClosedSineIntegralSum(T overOnePlusS, T overOneMinusS, const BasicWireTrig<T>& t) {
    return t.sinQ * t.cosQ * overOneMinusS - t.sinP * t.cosP * overOnePlusS;
}

// Is in its grazing form, with sin w = 2 sin v cos v and cos w = cos^2 v -
// sin^2 v.
template <class T>
inline T GrazingSineIntegralSum(const BasicWireAngleTerms<T>& w, const BasicWireTrig<T>& t,
                                const LengthTerms& length) {
    const T sinW = 2 * t.sinV * t.cosV;
    const T cosW = t.cosV * t.cosV - t.sinV * t.sinV;
    return (w.s * length.sinL * cosW - length.cosL * sinW) * (w.overOneMinusS * w.overOnePlusS);
}

// C and S from Ic and Is, turned by the phase T of the top end.
template <class T>
inline BasicCurrentIntegrals<T> TurnedToTopEnd(const BasicWireTrig<T>& t, T ic, T is) {
    return {t.cosT * ic + t.sinT * is, t.sinT * ic - t.cosT * is};
}

// The exact integrals, outside the zones, from their sines and cosines.
template <class T>
inline BasicCurrentIntegrals<T> ExactIntegralsOfTrig(const BasicWireAngleTerms<T>& w,
                                                     const BasicWireTrig<T>& t, double kL,
                                                     const LengthTerms& length) {
    const T ic = CosineIntegralSum(w.overOnePlusS, w.overOneMinusS, t);
    const auto shortWire = ShortWire(w);
    const auto grazing = GrazingSine(w);
    T is{};
    if (!AllLanes(shortWire || grazing)) {
        is = ClosedSineIntegralSum(w.overOnePlusS, w.overOneMinusS, t);
    }
    if (AnyLane(grazing)) is = Select(grazing, GrazingSineIntegralSum(w, t, length), is);
    if (AnyLane(shortWire)) {
        is = Select(shortWire,
                    kL / 2 * SmallSincDifference<T>(2 * w.q, 2 * w.p, -4 * w.s * kL * kL), is);
    }
    return TurnedToTopEnd(t, ic, is);
}

template <class T>
inline BasicCurrentIntegrals<T> ExactCurrentIntegrals(const BasicWireAngleTerms<T>& w, double kL,
                                                      double kH, const LengthTerms& length) {
    return ExactIntegralsOfTrig(w, WireTrigOf(w, kL, kH, length), kL, length);
}

// Within 1e-7 of s = +-1: the model's special forms, and the exact integral
// for whichever of the two is not in its zone (at |s -+ 1| = 1e-7 exactly).
template <class T>
inline BasicCurrentIntegrals<T> ZoneCurrentIntegrals(const BasicWireAngleTerms<T>& w, double kL,
                                                     double kH, const LengthTerms& length) {
    const auto cosNearPlusOne = Abs(w.s - 1) <= NearZeroThreshold;
    const auto sinNearPlusOne = Abs(w.s - 1) < NearZeroThreshold;
    const auto sinNearMinusOne = Abs(w.s + 1) < NearZeroThreshold;
    const double sinH = std::sin(kH);
    const double cosH = std::cos(kH);
    // sin(kH - d) for a small d, without rounding kH - d first.
    const auto sineBelowHeight = [&](T d) { return sinH * Cos(d) - cosH * Sin(d); };
    BasicCurrentIntegrals<T> integrals{};
    if (AnyLane(cosNearPlusOne)) {
        integrals.cos = -Sin(w.p) * sineBelowHeight(w.oneMinusS * kH + w.q) * w.overOnePlusS;
    }
    if (!AllLanes(cosNearPlusOne)) {
        integrals.cos =
            Select(cosNearPlusOne, integrals.cos,
                   -sineBelowHeight(w.onePlusS * kH + w.p) * Sin(w.q) * w.overOneMinusS);
    }
    const auto sinFixed = sinNearPlusOne || sinNearMinusOne;
    if (AnyLane(sinFixed)) {
        const double sinL = std::sin(kL);
        const double cosL = std::cos(kL);
        const double fixedSin = (cosH * (sinL - cosL) + sinH * sinL) / 2;
        integrals.sin = Select(sinNearPlusOne, T(fixedSin), T(-fixedSin));
    }
    if (!AllLanes(sinFixed)) {
        integrals.sin =
            Select(sinFixed, integrals.sin, ExactCurrentIntegrals(w, kL, kH, length).sin);
    }
    return integrals;
}

// What the integrals are inside the zones: the model's special forms, the
// values of the field at an angle asked for (FieldPattern, the pattern table,
// the gain at the typed angle), or the exact integrals, which the samples of
// the power integrals take. Those integrate the field of the current itself,
// and the special forms are no value of it: the integrals' samples come
// within 1e-7 of s = 1 only at counts above 3512 (or in sectors at the zenith
// narrower than 4.6 degrees per 180 intervals), where the special forms would
// leave out of the total power a share that grows with kL^2 (nine units of
// the resistance's last digit at 400 wavelengths).
enum class Zones { SpecialForms, ExactIntegrals };

template <class T>
[[gnu::always_inline]] inline BasicCurrentIntegrals<T> CurrentIntegralsOf(
    const BasicAngleTerms<T>& angle, double kL, double kH, const LengthTerms& length,
    Zones zones = Zones::SpecialForms) {
    const BasicWireAngleTerms<T> w = WireAngleTermsOf(angle, kL);
    if (zones == Zones::ExactIntegrals) return ExactCurrentIntegrals(w, kL, kH, length);
    const auto away = AwayFromZones(w.s);
    if (AllLanes(away)) return ExactCurrentIntegrals(w, kL, kH, length);
    const BasicCurrentIntegrals<T> zone = ZoneCurrentIntegrals(w, kL, kH, length);
    if (!AnyLane(away)) return zone;
    const BasicCurrentIntegrals<T> exact = ExactCurrentIntegrals(w, kL, kH, length);
    return {Select(away, exact.cos, zone.cos), Select(away, exact.sin, zone.sin)};
}

// The ground's weights of the direct and image waves: 1 + Gamma multiplies the
// cosine integral, j(1 - Gamma) the sine integral.
template <class T>
struct BasicGroundFactors {
    T plusRe;
    T plusIm;
    T jMinusRe;
    T jMinusIm;
};
using GroundFactors = BasicGroundFactors<double>;

template <class T>
inline BasicGroundFactors<T> FactorsOfReflection(T gammaRe, T gammaIm) {
    BasicGroundFactors<T> g{};
    CAdd<T>(1, 0, gammaRe, gammaIm, g.plusRe, g.plusIm);
    T minusRe;
    T minusIm;
    CAdd<T>(1, 0, -gammaRe, -gammaIm, minusRe, minusIm);
    CMul<T>(0, 1, minusRe, minusIm, g.jMinusRe, g.jMinusIm);
    return g;
}

// Perfect ground reflects the vertical's field unchanged: Gamma = 1.
template <class T = double>
inline BasicGroundFactors<T> IdealGroundFactors() {
    return FactorsOfReflection<T>(1, 0);
}

// Imaginary part of the complex relative permittivity eps - j 18000 sigma / f.
// Over ideal ground sigma and f are not read at all (f may be anything there).
inline double PermittivityImag(bool ideal, double sigma, double f) {
    return ideal ? 0.0 : (-18000 * sigma) / f;
}

// The Fresnel reflection coefficient of real ground for vertical polarisation
// at grazing angle theta, Gamma = Y / D with D = eps_c a + R and Y = eps_c a -
// R, where eps_c = eps + j epsIm (epsIm from PermittivityImag), a = |sin
// theta| and R = sqrt(eps_c - cos^2 theta); eps_c a and D beside it, which the
// factors at grazing angles take.
template <class T>
struct BasicReflection {
    T scaledRe, scaledIm;  // eps_c a
    T sumRe, sumIm;        // D
    T gammaRe, gammaIm;    // Gamma
};

template <class T>
inline BasicReflection<T> ReflectionAt(const BasicAngleTerms<T>& angle, double eps, double epsIm) {
    BasicReflection<T> r{};
    const T a = Abs(angle.s);
    r.scaledRe = eps * a;
    r.scaledIm = epsIm * a;
    T rootRe;
    T rootIm;
    // eps - cos^2 theta as (eps - 1) + sin^2 theta: the same value without
    // the cancellation of eps - c c for a permittivity near 1 at grazing angles.
    CSqrt<T>((eps - 1) + angle.s * angle.s, epsIm, rootRe, rootIm);
    CAdd(r.scaledRe, r.scaledIm, rootRe, rootIm, r.sumRe, r.sumIm);
    T differenceRe;
    T differenceIm;
    CAdd<T>(r.scaledRe, r.scaledIm, -rootRe, -rootIm, differenceRe, differenceIm);
    CDiv(differenceRe, differenceIm, r.sumRe, r.sumIm, r.gammaRe, r.gammaIm);
    return r;
}

// The factors of real ground. Where Gamma is near -1 (grazing angles) the sum
// 1 + Gamma loses the digits Gamma shares with -1, and the imaginary part of
// Gamma, formed as a difference of nearly equal products, its own; the field
// at the horizon goes with them. There (Re Gamma < -15/16, where four bits or
// more would go) 1 + Gamma is formed as the equal 2 eps_c a / D, whose parts
// keep their relative precision down to the horizon, and 1 - Gamma as 2 -
// (1 + Gamma). Elsewhere both sums are kept.
template <class T>
inline BasicGroundFactors<T> RealGroundFactors(const BasicAngleTerms<T>& angle, double eps,
                                               double epsIm) {
    const BasicReflection<T> r = ReflectionAt(angle, eps, epsIm);
    BasicGroundFactors<T> g = FactorsOfReflection(r.gammaRe, r.gammaIm);
    const auto nearMinusOne = r.gammaRe < -15.0 / 16;
    if (AnyLane(nearMinusOne)) {
        BasicGroundFactors<T> grazing{};
        CDiv<T>(2 * r.scaledRe, 2 * r.scaledIm, r.sumRe, r.sumIm, grazing.plusRe, grazing.plusIm);
        T minusRe;
        T minusIm;
        CAdd<T>(2, 0, -grazing.plusRe, -grazing.plusIm, minusRe, minusIm);
        CMul<T>(0, 1, minusRe, minusIm, grazing.jMinusRe, grazing.jMinusIm);
        g.plusRe = Select(nearMinusOne, grazing.plusRe, g.plusRe);
        g.plusIm = Select(nearMinusOne, grazing.plusIm, g.plusIm);
        g.jMinusRe = Select(nearMinusOne, grazing.jMinusRe, g.jMinusRe);
        g.jMinusIm = Select(nearMinusOne, grazing.jMinusIm, g.jMinusIm);
    }
    return g;
}

template <class T>
inline BasicGroundFactors<T> GroundFactorsAt(bool ideal, const BasicAngleTerms<T>& angle,
                                             double eps, double epsIm) {
    if (ideal) {
        return IdealGroundFactors<T>();
    }
    return RealGroundFactors(angle, eps, epsIm);
}

// Over ideal ground the complex steps give E = (2C, +0) and |E| =
// sqrt((2C)^2). In binary arithmetic the square root of a correctly rounded
// square is the magnitude itself, exactly, as long as the square neither
// overflows nor underflows; this range keeps it far from both.
constexpr double ExactMagnitudeLow = 0x1p-500;
constexpr double ExactMagnitudeHigh = 0x1p500;

// |E| of E = C (1 + Gamma) + j S (1 - Gamma) by the complex steps.
template <class T>
inline T ImageSumMagnitude(const BasicGroundFactors<T>& ground, T cosIntegral, T sinIntegral) {
    T directRe;
    T directIm;
    CMul<T>(cosIntegral, 0, ground.plusRe, ground.plusIm, directRe, directIm);
    T imageRe;
    T imageIm;
    CMul<T>(sinIntegral, 0, ground.jMinusRe, ground.jMinusIm, imageRe, imageIm);
    T totalRe;
    T totalIm;
    CAdd(directRe, directIm, imageRe, imageIm, totalRe, totalIm);
    T magnitude;
    CAbs(totalRe, totalIm, magnitude);
    return magnitude;
}

// Image theory: E = C (1 + Gamma) + j S (1 - Gamma), and the field is
// |E| cos(theta) over the divisor. Over ideal ground (where `ground` is
// IdealGroundFactors()) S has the factor zero and is not used, and |E| is
// |2C| wherever that is exact; elsewhere, and for every NaN, the complex
// steps run in full.
template <class T>
inline T FieldOfIntegrals(bool ideal, const BasicAngleTerms<T>& angle,
                          const BasicGroundFactors<T>& ground,
                          const BasicCurrentIntegrals<T>& integrals, double divisor) {
    if (!ideal) return ImageSumMagnitude(ground, integrals.cos, integrals.sin) * angle.c / divisor;
    const T magnitude = Abs(integrals.cos * 2);
    const auto exact = magnitude >= ExactMagnitudeLow && magnitude <= ExactMagnitudeHigh;
    const T field = magnitude * angle.c / divisor;
    if (AllLanes(exact)) return field;
    return Select(exact, field, ImageSumMagnitude<T>(ground, integrals.cos, 0) * angle.c / divisor);
}

template <class T>
inline T FieldKernel(bool ideal, const BasicAngleTerms<T>& angle,
                     const BasicGroundFactors<T>& ground, double kL, double kH,
                     const LengthTerms& length, Zones zones = Zones::SpecialForms) {
    return FieldOfIntegrals(ideal, angle, ground, CurrentIntegralsOf(angle, kL, kH, length, zones),
                            length.divisor);
}

// The field at one angle, as FieldPattern gives it, with what does not depend
// on the angle already formed: epsIm = PermittivityImag(ideal, sigma, f) and
// the length's terms LengthTermsOf(kL) (scans of the angle at one length);
// FieldAtAngle with the angle's terms formed too.
template <class T>
inline T FieldAtAngleTerms(bool ideal, const BasicAngleTerms<T>& angle, double kL, double kH,
                           double eps, double epsIm, const LengthTerms& length) {
    return FieldKernel(ideal, angle, GroundFactorsAt(ideal, angle, eps, epsIm), kL, kH, length);
}

inline double FieldAtAngle(bool ideal, double theta, double kL, double kH, double eps, double epsIm,
                           const LengthTerms& length) {
    return FieldAtAngleTerms(ideal, AngleTermsAt(theta), kL, kH, eps, epsIm, length);
}

// The field at one angle from scratch.
inline double FieldPatternOf(bool ideal, double theta, double kL, double kH, double eps,
                             double sigma, double f) {
    return FieldAtAngle(ideal, theta, kL, kH, eps, PermittivityImag(ideal, sigma, f),
                        LengthTermsOf(kL));
}

}  // namespace quandrel::unchecked
