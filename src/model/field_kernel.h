#pragma once

#include <cmath>

#include "model/complex_kernel.h"
#include "model/near_zero_threshold.h"

// The far field of the vertical split into what depends on the angle alone
// (its sine and cosine, the ground's reflection factors), what depends on the
// length alone (the base-current divisor) and the kernel that combines them.
// FieldPattern and the length objectives both go through FieldKernel, so
// precomputed angle terms give bit for bit the same field as fresh ones.
namespace quandrel::unchecked {

// Integral of the current sin(kH + kL - z) against cos(z s) along the wire,
// s = sin(theta). Each closed-form term is left out inside its zone.
inline double RadIntegralCosOf(double s, double kL, double kH) {
    const double cosTop = std::cos(s * (kL + kH));
    double r = 0;
    if (std::fabs(s - 1) > NearZeroThreshold) {
        r = (cosTop - std::cos(kL + s * kH)) / (1 - s);
    }
    if (std::fabs(s + 1) > NearZeroThreshold) {
        r = r + (cosTop - std::cos(kL - s * kH)) / (1 + s);
    }
    return r / 2;
}

// Integral of the current against sin(z s). Inside the zenith zone (and its
// mirror at s = -1) a fixed form replaces the closed one, returned unhalved.
inline double RadIntegralSinOf(double s, double kL, double kH) {
    if (std::fabs(s - 1) < NearZeroThreshold) {
        return -0.5 * std::cos(kL + kH) + 0.25 * (std::sin(kL + kH) + std::sin(kL - kH));
    }
    if (std::fabs(s + 1) < NearZeroThreshold) {
        return 0.5 * std::cos(kL + kH) - 0.25 * (std::sin(kL + kH) + std::sin(kL - kH));
    }
    const double x = std::sin(s * (kL + kH));
    const double u = (x - std::sin(s * kH - kL)) / (1 + s);
    const double v = (x - std::sin(kL + s * kH)) / (1 - s);
    const double r = u + v;
    return r / 2;
}

// The sine and cosine of one elevation angle, as every routine forms them.
struct AngleTerms {
    double s;
    double c;
};

inline AngleTerms AngleTermsAt(double theta) {
    return {std::sin(theta), std::cos(theta)};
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
    if (std::fabs(t) < NearZeroThreshold) {
        t = 1;
    }
    return 2 * std::fabs(t);
}

// Image theory: E = C (1 + Gamma) + j S (1 - Gamma), and the field is
// |E| cos(theta) over the divisor. Over ideal ground S has the factor zero and
// is not evaluated.
inline double FieldKernel(bool ideal, AngleTerms angle, const GroundFactors& ground, double kL,
                          double kH, double divisor) {
    const double cosIntegral = RadIntegralCosOf(angle.s, kL, kH);
    const double sinIntegral = ideal ? 0.0 : RadIntegralSinOf(angle.s, kL, kH);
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

// The field at one angle from scratch, as FieldPattern gives it.
inline double FieldPatternOf(bool ideal, double theta, double kL, double kH, double eps,
                             double sigma, double f) {
    const AngleTerms angle = AngleTermsAt(theta);
    const GroundFactors ground =
        GroundFactorsAt(ideal, angle, eps, PermittivityImag(ideal, sigma, f));
    return FieldKernel(ideal, angle, ground, kL, kH, BaseCurrentDivisor(kL));
}

}  // namespace quandrel::unchecked
