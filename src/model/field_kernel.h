#pragma once

#include <cmath>

#include "model/complex_kernel.h"
#include "model/near_zero_threshold.h"

// The far field of the vertical split into what depends on the angle alone
// (its sine and cosine, 1 + s and 1 - s, the ground's reflection factors),
// what depends on the length alone (the base-current divisor, the sine and
// cosine of kL / 2) and the kernel that combines them. FieldPattern, the power
// integrals, the pattern table and the length objectives all go through the
// same steps (FieldKernel, or its trigonometry and arithmetic apart in a
// sweep), so precomputed terms give bit for bit the same field as fresh ones.
namespace quandrel::unchecked {

// sinc(a) - sinc(b) for |a|, |b| <= 1, given a^2 - b^2 formed without
// cancellation: the series sum over n >= 1 of (-1)^n (a^2n - b^2n) / (2n+1)!,
// with (a^2n - b^2n) = (a^2 - b^2) h_n and h_n = sum of a^2k b^2(n-1-k). Every
// h_n is positive and the sum is dominated by its first term, so nothing
// cancels however small a and b are.
inline double SmallSincDifference(double a, double b, double squaresDifference) {
    const double alpha = a * a;
    const double beta = b * b;
    double h = 1;           // h_n
    double alphaPower = 1;  // alpha^(n-1)
    double factorial = 6;   // (2n+1)!
    double sum = 0;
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

// 2 |sin kL|, the divisor that refers the field to unit base current; a base
// current that vanishes (whole half waves) is replaced by the loop current 1.
inline double BaseCurrentDivisor(double kL) {
    double t = std::sin(kL);
    if (std::fabs(t) < NearZeroThreshold) {
        t = 1;
    }
    return 2 * std::fabs(t);
}

// What the field needs of the length alone, formed once per length: the
// base-current divisor and the sine and cosine of kL / 2.
struct LengthTerms {
    double divisor;
    double sinHalf;
    double cosHalf;
};

inline LengthTerms LengthTermsOf(double kL) {
    return {BaseCurrentDivisor(kL), std::sin(kL / 2), std::cos(kL / 2)};
}

// The sine and cosine of one argument, as separate sin and cos calls give
// them: the C library's sincos gives the very same bits at half the price.
inline void SinCos(double x, double& sine, double& cosine) {
#if defined(__GLIBC__)
    ::sincos(x, &sine, &cosine);
#else
    sine = std::sin(x);
    cosine = std::cos(x);
#endif
}

// What the field takes of one elevation angle, as every routine forms it: the
// sine s and cosine c, and 1 + s and 1 - s with their reciprocals. 1 - s is
// formed as c^2 / (1 + s), which keeps its digits near the zenith where the
// rounded s has none left for it (and 1 + s likewise for negative s). Sample
// tables form these once per angle for every length.
struct AngleTerms {
    double s;
    double c;
    double onePlusS;
    double oneMinusS;
    double overOnePlusS;
    double overOneMinusS;
};

inline AngleTerms AngleTermsAt(double theta) {
    AngleTerms a{};
    a.s = std::sin(theta);
    a.c = std::cos(theta);
    const double cSquared = a.c * a.c;
    if (a.s >= 0) {
        a.onePlusS = 1 + a.s;
        a.overOnePlusS = 1 / a.onePlusS;
        a.oneMinusS = cSquared * a.overOnePlusS;
        a.overOneMinusS = 1 / a.oneMinusS;
    } else {
        a.oneMinusS = 1 - a.s;
        a.overOneMinusS = 1 / a.oneMinusS;
        a.onePlusS = cSquared * a.overOneMinusS;
        a.overOnePlusS = 1 / a.onePlusS;
    }
    return a;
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
// their relative precision down to the shortest wire. 1 - s and 1 + s come
// from the angle's terms.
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
struct CurrentIntegrals {
    double cos;
    double sin;
};

// The pieces both forms share: 1 + s and 1 - s, their reciprocals, and p, q.
struct WireAngleTerms {
    double s, onePlusS, oneMinusS, overOnePlusS, overOneMinusS, p, q;
};

inline WireAngleTerms WireAngleTermsOf(const AngleTerms& angle, double kL) {
    WireAngleTerms w{};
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
inline bool AwayFromZones(double s) {
    return std::fabs(s - 1) > NearZeroThreshold && std::fabs(s + 1) > NearZeroThreshold;
}

// Whether the wire is so short against the angle that Is is summed as a
// series.
inline bool ShortWire(const WireAngleTerms& w) {
    return std::fabs(w.p) <= 0.5 && std::fabs(w.q) <= 0.5;
}

// The sines and cosines the exact integrals take: of p and q, and of the phase
// T = s (kL + kH) of the top end. Away from short wires and the zenith
// (1 - s >= 1/64) those of p = kL/2 + v and q = kL/2 - v come from those of
// kL/2, formed once per length, and of v = s kL/2 by the addition theorem;
// nearer, where q is small and its relative digits count, from p and q
// themselves. One sincos per argument.
struct WireTrig {
    double sinP, cosP, sinQ, cosQ, sinT, cosT;
};

// Whether p and q take their sines and cosines from those of kL/2 and v.
inline bool TrigFromHalfLength(const WireAngleTerms& w) {
    return !ShortWire(w) && w.oneMinusS >= 1.0 / 64;
}

// The argument v = s kL/2 of that form, and the phase T = s (kL + kH).
inline double HalfLengthShift(const WireAngleTerms& w, double kL) {
    return w.s * kL / 2;
}
inline double TopEndPhase(const WireAngleTerms& w, double kL, double kH) {
    return w.s * (kL + kH);
}

// p = kL/2 + v and q = kL/2 - v by the addition theorem.
inline void HalfLengthTrig(const LengthTerms& length, double sinV, double cosV, WireTrig& t) {
    t.sinP = length.sinHalf * cosV + length.cosHalf * sinV;
    t.cosP = length.cosHalf * cosV - length.sinHalf * sinV;
    t.sinQ = length.sinHalf * cosV - length.cosHalf * sinV;
    t.cosQ = length.cosHalf * cosV + length.sinHalf * sinV;
}

inline WireTrig WireTrigOf(const WireAngleTerms& w, double kL, double kH,
                           const LengthTerms& length) {
    WireTrig t{};
    if (TrigFromHalfLength(w)) {
        double sinV = 0;
        double cosV = 0;
        SinCos(HalfLengthShift(w, kL), sinV, cosV);
        HalfLengthTrig(length, sinV, cosV, t);
    } else {
        SinCos(w.p, t.sinP, t.cosP);
        SinCos(w.q, t.sinQ, t.cosQ);
    }
    SinCos(TopEndPhase(w, kL, kH), t.sinT, t.cosT);
    return t;
}

// Ic, and Is in its closed form, from the sines and cosines of p and q.
inline double CosineIntegralSum(double overOnePlusS, double overOneMinusS, const WireTrig& t) {
    return t.sinP * t.sinP * overOnePlusS + t.sinQ * t.sinQ * overOneMinusS;
}
inline double ClosedSineIntegralSum(double overOnePlusS, double overOneMinusS, const WireTrig& t) {
    return t.sinQ * t.cosQ * overOneMinusS - t.sinP * t.cosP * overOnePlusS;
}

// C and S from Ic and Is, turned by the phase T of the top end.
inline CurrentIntegrals TurnedToTopEnd(const WireTrig& t, double ic, double is) {
    return {t.cosT * ic + t.sinT * is, t.sinT * ic - t.cosT * is};
}

// The exact integrals, outside the zones, from their sines and cosines.
inline CurrentIntegrals ExactIntegralsOfTrig(const WireAngleTerms& w, const WireTrig& t,
                                             double kL) {
    const double ic = CosineIntegralSum(w.overOnePlusS, w.overOneMinusS, t);
    const double is = ShortWire(w)
                          ? kL / 2 * SmallSincDifference(2 * w.q, 2 * w.p, -4 * w.s * kL * kL)
                          : ClosedSineIntegralSum(w.overOnePlusS, w.overOneMinusS, t);
    return TurnedToTopEnd(t, ic, is);
}

inline CurrentIntegrals ExactCurrentIntegrals(const WireAngleTerms& w, double kL, double kH,
                                              const LengthTerms& length) {
    return ExactIntegralsOfTrig(w, WireTrigOf(w, kL, kH, length), kL);
}

// Within 1e-7 of s = +-1: the model's special forms, and the exact integral
// for whichever of the two is not in its zone (at |s -+ 1| = 1e-7 exactly).
inline CurrentIntegrals ZoneCurrentIntegrals(const WireAngleTerms& w, double kL, double kH,
                                             const LengthTerms& length) {
    const bool cosNearPlusOne = std::fabs(w.s - 1) <= NearZeroThreshold;
    const bool sinNearPlusOne = std::fabs(w.s - 1) < NearZeroThreshold;
    const bool sinNearMinusOne = std::fabs(w.s + 1) < NearZeroThreshold;
    const double sinH = std::sin(kH);
    const double cosH = std::cos(kH);
    // sin(kH - d) for a small d, without rounding kH - d first.
    const auto sineBelowHeight = [&](double d) { return sinH * std::cos(d) - cosH * std::sin(d); };
    CurrentIntegrals integrals{};
    if (cosNearPlusOne) {
        integrals.cos = -std::sin(w.p) * sineBelowHeight(w.oneMinusS * kH + w.q) * w.overOnePlusS;
    } else {
        integrals.cos = -sineBelowHeight(w.onePlusS * kH + w.p) * std::sin(w.q) * w.overOneMinusS;
    }
    if (sinNearPlusOne || sinNearMinusOne) {
        const double sinL = std::sin(kL);
        const double cosL = std::cos(kL);
        const double fixedSin = (cosH * (sinL - cosL) + sinH * sinL) / 2;
        integrals.sin = sinNearPlusOne ? fixedSin : -fixedSin;
    } else {
        integrals.sin = ExactCurrentIntegrals(w, kL, kH, length).sin;
    }
    return integrals;
}

[[gnu::always_inline]] inline CurrentIntegrals CurrentIntegralsOf(const AngleTerms& angle,
                                                                  double kL, double kH,
                                                                  const LengthTerms& length) {
    const WireAngleTerms w = WireAngleTermsOf(angle, kL);
    if (AwayFromZones(w.s)) {
        return ExactCurrentIntegrals(w, kL, kH, length);
    }
    return ZoneCurrentIntegrals(w, kL, kH, length);
}

// The ground's weights of the direct and image waves: 1 + Gamma multiplies the
// cosine integral, j(1 - Gamma) the sine integral.
struct GroundFactors {
    double plusRe;
    double plusIm;
    double jMinusRe;
    double jMinusIm;
};

inline GroundFactors FactorsOfReflection(double gammaRe, double gammaIm) {
    GroundFactors g{};
    CAdd(1, 0, gammaRe, gammaIm, g.plusRe, g.plusIm);
    double minusRe = 0;
    double minusIm = 0;
    CAdd(1, 0, -gammaRe, -gammaIm, minusRe, minusIm);
    CMul(0, 1, minusRe, minusIm, g.jMinusRe, g.jMinusIm);
    return g;
}

// Perfect ground reflects the vertical's field unchanged: Gamma = 1.
inline GroundFactors IdealGroundFactors() {
    return FactorsOfReflection(1, 0);
}

// Imaginary part of the complex relative permittivity eps - j 18000 sigma / f.
// Over ideal ground sigma and f are not read at all (f may be anything there).
inline double PermittivityImag(bool ideal, double sigma, double f) {
    return ideal ? 0.0 : (-18000 * sigma) / f;
}

// Fresnel reflection coefficient of real ground for vertical polarisation at
// grazing angle theta, epsIm from PermittivityImag.
inline void RealGroundReflection(AngleTerms angle, double eps, double epsIm, double& gammaRe,
                                 double& gammaIm) {
    const double a = std::fabs(angle.s);
    double rootRe = 0;
    double rootIm = 0;
    // eps - cos^2 theta as (eps - 1) + sin^2 theta: the same value without
    // the cancellation of eps - c c for a permittivity near 1 at grazing angles.
    CSqrt((eps - 1) + angle.s * angle.s, epsIm, rootRe, rootIm);
    double sumRe = 0;
    double sumIm = 0;
    CAdd(eps * a, epsIm * a, rootRe, rootIm, sumRe, sumIm);
    double differenceRe = 0;
    double differenceIm = 0;
    CAdd(eps * a, epsIm * a, -rootRe, -rootIm, differenceRe, differenceIm);
    CDiv(differenceRe, differenceIm, sumRe, sumIm, gammaRe, gammaIm);
}

inline GroundFactors GroundFactorsAt(bool ideal, AngleTerms angle, double eps, double epsIm) {
    if (ideal) {
        return IdealGroundFactors();
    }
    double gammaRe = 0;
    double gammaIm = 0;
    RealGroundReflection(angle, eps, epsIm, gammaRe, gammaIm);
    return FactorsOfReflection(gammaRe, gammaIm);
}

// Over ideal ground the complex steps give E = (2C, +0) and |E| =
// sqrt((2C)^2). In binary arithmetic the square root of a correctly rounded
// square is the magnitude itself, exactly, as long as the square neither
// overflows nor underflows; this range keeps it far from both.
constexpr double ExactMagnitudeLow = 0x1p-500;
constexpr double ExactMagnitudeHigh = 0x1p500;

// Image theory: E = C (1 + Gamma) + j S (1 - Gamma), and the field is
// |E| cos(theta) over the divisor. Over ideal ground (where `ground` is
// IdealGroundFactors()) S has the factor zero and is not used, and |E| is
// |2C| wherever that is exact; elsewhere, and for every NaN, the complex
// steps run in full.
inline double FieldOfIntegrals(bool ideal, const AngleTerms& angle, const GroundFactors& ground,
                               const CurrentIntegrals& integrals, double divisor) {
    const double cosIntegral = integrals.cos;
    if (ideal) {
        const double magnitude = std::fabs(cosIntegral * 2);
        if (magnitude >= ExactMagnitudeLow && magnitude <= ExactMagnitudeHigh) {
            return magnitude * angle.c / divisor;
        }
    }
    const double sinIntegral = ideal ? 0.0 : integrals.sin;
    double directRe = 0;
    double directIm = 0;
    CMul(cosIntegral, 0, ground.plusRe, ground.plusIm, directRe, directIm);
    double imageRe = 0;
    double imageIm = 0;
    CMul(sinIntegral, 0, ground.jMinusRe, ground.jMinusIm, imageRe, imageIm);
    double totalRe = 0;
    double totalIm = 0;
    CAdd(directRe, directIm, imageRe, imageIm, totalRe, totalIm);
    double magnitude = 0;
    CAbs(totalRe, totalIm, magnitude);
    return magnitude * angle.c / divisor;
}

inline double FieldKernel(bool ideal, const AngleTerms& angle, const GroundFactors& ground,
                          double kL, double kH, const LengthTerms& length) {
    return FieldOfIntegrals(ideal, angle, ground, CurrentIntegralsOf(angle, kL, kH, length),
                            length.divisor);
}

// The field at one angle, as FieldPattern gives it, with what does not depend
// on the angle already formed: epsIm = PermittivityImag(ideal, sigma, f) and
// the length's terms LengthTermsOf(kL) (scans of the angle at one length);
// FieldAtAngleTerms with the angle's terms formed too.
inline double FieldAtAngleTerms(bool ideal, const AngleTerms& angle, double kL, double kH,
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
