#pragma once

#include <cmath>

#include "model/complex_kernel.h"

// The far field of the vertical split into what depends on the angle alone
// (its sine and cosine, the ground's reflection factors), what depends on the
// length alone (the base-current divisor) and the kernel that combines them.
// FieldPattern and the length objectives both go through FieldKernel, so
// precomputed angle terms give bit for bit the same field as fresh ones.
namespace quandrel::unchecked {

// Half-widths of the zones around sin(theta) = +-1 where the closed forms of
// the current integrals divide by nearly zero, and the base current below
// which the field is referred to the loop current instead.
constexpr double kNearZeroThreshold = 1e-7;

// Whether s = sin(theta) lies outside both zones, where both closed forms
// apply in full.
inline bool AwayFromZones(double s) {
    return std::fabs(s - 1) > kNearZeroThreshold && std::fabs(s + 1) > kNearZeroThreshold;
}

// The cosine integral from the cosine of s (kL + kH) and, where its term is
// present, those of kL + s kH and kL - s kH (given as callables, so that a
// term left out costs nothing). Each closed-form term is left out inside its
// zone.
template <class CosUpper, class CosLower>
inline double CosIntegralOf(double s, double cosTop, CosUpper cosUpper, CosLower cosLower) {
    double r = 0;
    if (std::fabs(s - 1) > kNearZeroThreshold) {
        r = (cosTop - cosUpper()) / (1 - s);
    }
    if (std::fabs(s + 1) > kNearZeroThreshold) {
        r = r + (cosTop - cosLower()) / (1 + s);
    }
    return r / 2;
}

// The closed form of the sine integral from the sines of s (kL + kH),
// s kH - kL and kL + s kH.
inline double SinIntegralClosed(double s, double sinTop, double sinSwapped, double sinUpper) {
    const double u = (sinTop - sinSwapped) / (1 + s);
    const double v = (sinTop - sinUpper) / (1 - s);
    const double r = u + v;
    return r / 2;
}

// Integral of the current sin(kH + kL - z) against cos(z s) along the wire,
// s = sin(theta).
inline double RadIntegralCosOf(double s, double kL, double kH) {
    return CosIntegralOf(
        s, std::cos(s * (kL + kH)), [&] { return std::cos(kL + s * kH); },
        [&] { return std::cos(kL - s * kH); });
}

// Integral of the current against sin(z s). Inside the zenith zone (and its
// mirror at s = -1) a fixed form replaces the closed one, returned unhalved.
inline double RadIntegralSinOf(double s, double kL, double kH) {
    if (std::fabs(s - 1) < kNearZeroThreshold) {
        return -0.5 * std::cos(kL + kH) + 0.25 * (std::sin(kL + kH) + std::sin(kL - kH));
    }
    if (std::fabs(s + 1) < kNearZeroThreshold) {
        return 0.5 * std::cos(kL + kH) - 0.25 * (std::sin(kL + kH) + std::sin(kL - kH));
    }
    return SinIntegralClosed(s, std::sin(s * (kL + kH)), std::sin(s * kH - kL),
                             std::sin(kL + s * kH));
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

// The three phases of the closed forms: s (kL + kH), kL + s kH, kL - s kH.
// The sine integral's fourth, s kH - kL, is the exact negative of the last
// (a rounded difference only changes sign when its operands swap), and the
// sine is odd, so its sine is minus that of the last.
struct Phases {
    double top;
    double upper;
    double lower;
};

inline Phases PhasesAt(double s, double kL, double kH) {
    return {s * (kL + kH), kL + s * kH, kL - s * kH};
}

// What the ideal-ground field takes of the phases: their cosines.
struct PhaseCosines {
    double top;
    double upper;
    double lower;
};

inline PhaseCosines CosinesOf(const Phases& phases) {
    return {std::cos(phases.top), std::cos(phases.upper), std::cos(phases.lower)};
}

// What the real-ground field takes: sines and cosines, one sincos a phase.
struct PhaseTrig {
    PhaseCosines cos;
    double sinTop;
    double sinUpper;
    double sinLower;
};

inline PhaseTrig TrigOf(const Phases& phases) {
    PhaseTrig t{};
    SinCos(phases.top, t.sinTop, t.cos.top);
    SinCos(phases.upper, t.sinUpper, t.cos.upper);
    SinCos(phases.lower, t.sinLower, t.cos.lower);
    return t;
}

// The integrals from the phases' trigonometry, away from the zones: the
// steps of RadIntegralCosOf and RadIntegralSinOf on the same values.
inline double CosIntegralAway(double s, const PhaseCosines& c) {
    return CosIntegralOf(
        s, c.top, [&] { return c.upper; }, [&] { return c.lower; });
}

inline double SinIntegralAway(double s, const PhaseTrig& t) {
    return SinIntegralClosed(s, t.sinTop, -t.sinLower, t.sinUpper);
}

// The sine and cosine of one elevation angle, as every routine forms them.
struct AngleTerms {
    double s;
    double c;
};

inline AngleTerms AngleTermsAt(double theta) {
    AngleTerms angle{};
    SinCos(theta, angle.s, angle.c);
    return angle;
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
    const double c = angle.c;
    const double a = std::fabs(angle.s);
    double rootRe = 0;
    double rootIm = 0;
    CSqrt(eps - c * c, epsIm, rootRe, rootIm);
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

// 2 |sin kL|, the divisor that refers the field to unit base current; a base
// current that vanishes (whole half waves) is replaced by the loop current 1.
inline double BaseCurrentDivisor(double kL) {
    double t = std::sin(kL);
    if (std::fabs(t) < kNearZeroThreshold) {
        t = 1;
    }
    return 2 * std::fabs(t);
}

// Over ideal ground the complex steps give E = (2C, +0) and |E| =
// sqrt((2C)^2). In binary arithmetic the square root of a correctly rounded
// square is the magnitude itself, exactly, as long as the square neither
// overflows nor underflows; this range keeps it far from both.
constexpr double kExactMagnitudeLow = 0x1p-500;
constexpr double kExactMagnitudeHigh = 0x1p500;

// Image theory: E = C (1 + Gamma) + j S (1 - Gamma), and the field is
// |E| cos(theta) over the divisor. Over ideal ground (where `ground` is
// IdealGroundFactors() and S is 0) |E| is |2C| wherever that is exact;
// elsewhere, and for every NaN, the complex steps run in full.
inline double FieldOfIntegrals(bool ideal, AngleTerms angle, const GroundFactors& ground,
                               double cosIntegral, double sinIntegral, double divisor) {
    if (ideal) {
        const double magnitude = std::fabs(cosIntegral * 2);
        if (magnitude >= kExactMagnitudeLow && magnitude <= kExactMagnitudeHigh) {
            return magnitude * angle.c / divisor;
        }
    }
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

// The field at one angle of a vibrator. Over ideal ground S has the factor
// zero and is not evaluated. Over real ground away from the zones both
// integrals come from one sincos per phase.
inline double FieldKernel(bool ideal, AngleTerms angle, const GroundFactors& ground, double kL,
                          double kH, double divisor) {
    const double s = angle.s;
    if (ideal) {
        return FieldOfIntegrals(true, angle, ground, RadIntegralCosOf(s, kL, kH), 0.0, divisor);
    }
    if (AwayFromZones(s)) {
        const PhaseTrig trig = TrigOf(PhasesAt(s, kL, kH));
        return FieldOfIntegrals(false, angle, ground, CosIntegralAway(s, trig.cos),
                                SinIntegralAway(s, trig), divisor);
    }
    return FieldOfIntegrals(false, angle, ground, RadIntegralCosOf(s, kL, kH),
                            RadIntegralSinOf(s, kL, kH), divisor);
}

// The field at one angle from scratch, as FieldPattern gives it.
inline double FieldPatternOf(bool ideal, double theta, double kL, double kH, double eps,
                             double sigma, double f) {
    const AngleTerms angle = AngleTermsAt(theta);
    const GroundFactors ground =
        GroundFactorsAt(ideal, angle, eps, PermittivityImag(ideal, sigma, f));
    return FieldKernel(ideal, angle, ground, kL, kH, BaseCurrentDivisor(kL));
}

}  // namespace quandrel::unchecked
