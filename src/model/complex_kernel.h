#pragma once

#include "model/number_ops.h"

// The complex routines without the floating-point fault check, inline, for the
// field pattern's inner loops, over the model's number type T (a double, or
// lanes; see number_ops.h). The public CAdd ... CAbs wrap the double ones.
namespace quandrel::unchecked {

template <class T>
inline void CAdd(T aRe, T aIm, T bRe, T bIm, T& re, T& im) {
    re = aRe + bRe;
    im = aIm + bIm;
}

template <class T>
inline void CMul(T aRe, T aIm, T bRe, T bIm, T& re, T& im) {
    re = aRe * bRe - aIm * bIm;
    im = aRe * bIm + aIm * bRe;
}

// Textbook quotient, deliberately without scaling: a divisor whose squared
// magnitude leaves the double range overflows and is reported as a fault.
template <class T>
inline void CDiv(T aRe, T aIm, T bRe, T bIm, T& re, T& im) {
    const T d = bRe * bRe + bIm * bIm;
    re = (aRe * bRe + aIm * bIm) / d;
    im = (aIm * bRe - aRe * bIm) / d;
}

template <class T>
inline void CAbs(T zRe, T zIm, T& abs) {
    abs = Sqrt(zRe * zRe + zIm * zIm);
}

// Polar form with the half angle of the single-argument arctangent, which is
// the principal root for zRe > 0. For zRe < 0 the arctangent misses the true
// argument by pi, so the half angle is turned by pi/2 towards the sign of zIm;
// zRe = 0 divides by zero. The arctangent's sine and cosine come before the
// two square roots: the C library's functions read the status register as
// they start, which waits for the floating-point work still in flight.
template <class T>
inline void CSqrt(T zRe, T zIm, T& re, T& im) {
    const T tangent = zIm / zRe;
    const T alpha = Atan(tangent) / 2;
    T sinAlpha;
    T cosAlpha;
    SinCos(alpha, sinAlpha, cosAlpha);
    const T q = Sqrt(Sqrt(zRe * zRe + zIm * zIm));
    const auto rightHalf = zRe >= 0;
    if (AllLanes(rightHalf)) {
        re = q * cosAlpha;
        im = q * sinAlpha;
        return;
    }
    const auto below = zIm < 0;
    re = Select(rightHalf, q * cosAlpha, Select(below, q * sinAlpha, -q * sinAlpha));
    im = Select(rightHalf, q * sinAlpha, Select(below, -q * cosAlpha, q * cosAlpha));
}

}  // namespace quandrel::unchecked
