#pragma once

#include <cmath>

// The complex routines without the floating-point fault check, inline, for the
// field pattern's inner loops. The public CAdd ... CAbs wrap these.
namespace quandrel::unchecked {

inline void CAdd(double aRe, double aIm, double bRe, double bIm, double& re, double& im) {
    re = aRe + bRe;
    im = aIm + bIm;
}

inline void CMul(double aRe, double aIm, double bRe, double bIm, double& re, double& im) {
    re = aRe * bRe - aIm * bIm;
    im = aRe * bIm + aIm * bRe;
}

// Textbook quotient, deliberately without scaling: a divisor whose squared
// magnitude leaves the double range overflows and is reported as a fault.
inline void CDiv(double aRe, double aIm, double bRe, double bIm, double& re, double& im) {
    const double d = bRe * bRe + bIm * bIm;
    re = (aRe * bRe + aIm * bIm) / d;
    im = (aIm * bRe - aRe * bIm) / d;
}

inline void CAbs(double zRe, double zIm, double& abs) {
    abs = std::sqrt(zRe * zRe + zIm * zIm);
}

// Polar form with the half angle of the single-argument arctangent, which is
// the principal root for zRe > 0. For zRe < 0 the arctangent misses the true
// argument by pi, so the half angle is turned by pi/2 towards the sign of zIm;
// zRe = 0 divides by zero. The arctangent's sine and cosine come before the
// two square roots: the C library's functions read the status register as
// they start, which waits for the floating-point work still in flight.
inline void CSqrt(double zRe, double zIm, double& re, double& im) {
    const double alpha = std::atan(zIm / zRe) / 2;
    const double cosAlpha = std::cos(alpha);
    const double sinAlpha = std::sin(alpha);
    const double q = std::sqrt(std::sqrt(zRe * zRe + zIm * zIm));
    if (zRe >= 0) {
        re = q * cosAlpha;
        im = q * sinAlpha;
    } else if (zIm < 0) {
        re = q * sinAlpha;
        im = -q * cosAlpha;
    } else {
        re = -q * sinAlpha;
        im = q * cosAlpha;
    }
}

}  // namespace quandrel::unchecked
