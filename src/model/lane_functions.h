#pragma once

#include <cstddef>

#include "model/lanes.h"

// The elementary functions of the lanes: the one thing the lanes choose for
// themselves. The sine, cosine and arctangent are our own, inline, so that
// the steps of several of them and of the formulas around them overlap and
// nothing is spilled around a call; each rounds within about one unit in the
// last place of the exact value (the C library's within about half of one),
// which leaves the field within its bound of the plain one.
namespace quandrel::lanes {

// Beyond this size the reduction of the sine's argument below would lose
// digits: such lanes (and those not a number) take the C library's functions.
// Up to it the remainder is off by at most 2e-27 besides its rounding, which
// matters only within that of a multiple of pi/2.
constexpr double SinCosRange = 1 << 20;

// Polynomials near the best over the reduced range |r| <= pi/4 (Chebyshev
// fits), highest power first, for the terms beyond the leading ones: sin r =
// r + r^3 SinTail(r^2) and cos r = 1 - r^2 / 2 + r^4 CosTail(r^2), each within
// 1e-17 relative of the exact function.
constexpr double SinTail[] = {-7.586697117706918e-13,  1.6058531618986147e-10,
                              -2.5052106232447578e-08, 2.7557319219339167e-06,
                              -0.00019841269841265065, 0.008333333333333331,
                              -0.16666666666666666};
constexpr double CosTail[] = {-1.1382632425521717e-11, 2.08761462684032e-09,
                              -2.7557317271729793e-07, 2.480158729876569e-05,
                              -0.0013888888888887398,  0.041666666666666664};

// The polynomial with these coefficients (highest power first) at x, by
// Horner's rule.
template <std::size_t Count>
Lanes Polynomial(Lanes x, const double (&coefficients)[Count]) {
    Lanes sum = coefficients[0];
    for (std::size_t i = 1; i < Count; ++i) sum = MultiplyAdd(sum, x, coefficients[i]);
    return sum;
}

// Horner's rule over x4 for the coefficients (highest power first) of the
// powers Power, Power + 4, Power + 8, ...
template <std::size_t Power, std::size_t Count>
Lanes HornerChain(Lanes x4, const double (&coefficients)[Count]) {
    Lanes sum = 0.0;
    for (std::size_t k = (Count - 1 - Power) / 4 + 1; k-- > 0;) {
        sum = MultiplyAdd(sum, x4, coefficients[Count - 1 - (Power + 4 * k)]);
    }
    return sum;
}

// The same for a long polynomial, in four chains over x^4 side by side (those
// of the powers 4k, 4k + 1, 4k + 2 and 4k + 3), so that its steps overlap
// instead of each waiting for the last.
template <std::size_t Count>
Lanes LongPolynomial(Lanes x, const double (&coefficients)[Count]) {
    static_assert(Count >= 4, "four chains");
    const Lanes x2 = x * x;
    const Lanes x4 = x2 * x2;
    return MultiplyAdd(
        MultiplyAdd(HornerChain<3>(x4, coefficients), x, HornerChain<2>(x4, coefficients)), x2,
        MultiplyAdd(HornerChain<1>(x4, coefficients), x, HornerChain<0>(x4, coefficients)));
}

// The C library's sine and cosine, lane by lane.
inline void LibrarySinCos(Lanes x, Lanes& sine, Lanes& cosine) {
    for (std::size_t i = 0; i < LaneCount; ++i) {
        double laneSine = 0;
        double laneCosine = 0;
        unchecked::SinCos(x.v[i], laneSine, laneCosine);
        sine.v[i] = laneSine;
        cosine.v[i] = laneCosine;
    }
}

// The angle is reduced by its nearest multiple n of pi/2 to a remainder r
// (|r| <= pi/4) and the rounding error rLow left in it: the first part of pi/2
// is taken off exactly (the difference is a multiple of x's unit or of that
// part's, below 1, so it fits), the second in one rounding whose error a
// fused multiply-add recovers. Sine and cosine of r + rLow come from the
// polynomials above with rLow's first-order terms added before the last
// rounding, and n's two lowest bits choose which of them, and its sign, each
// result takes.
inline void SinCos(Lanes x, Lanes& sine, Lanes& cosine) {
    constexpr double PiOver2High = 1.5707963267948966;
    constexpr double PiOver2Low = 6.123233995736766e-17;
    constexpr double TwoOverPi = 0.6366197723675814;
    const Lanes n = NearestInteger(x * TwoOverPi);
    const Lanes r1 = MultiplyAdd(-n, PiOver2High, x);
    const Lanes r = MultiplyAdd(-n, PiOver2Low, r1);
    const Lanes rLow = MultiplyAdd(-n, PiOver2Low, r1 - r);
    const Lanes r2 = r * r;
    // sin(r + rLow) = sin r + rLow cos r, cos(r + rLow) = cos r - rLow sin r,
    // and 1 - r^2 / 2 of the cosine as its rounded value and the exact errors
    // of both its steps, summed with the small parts.
    const Lanes halfR = r * 0.5;
    const Lanes half = halfR * r;
    const Lanes halfError = MultiplyAdd(halfR, r, -half);
    const Lanes oneLessHalf = 1.0 - half;
    const Lanes differenceError = (1.0 - oneLessHalf) - half;
    const Lanes sinR = r + MultiplyAdd(r * r2, Polynomial(r2, SinTail), rLow * oneLessHalf);
    const Lanes cosR =
        oneLessHalf +
        (MultiplyAdd(r2 * r2, Polynomial(r2, CosTail), differenceError - halfError) - r * rLow);
    // Quarter turn q: sin x = sin r, cos r, -sin r, -cos r for q = 0, 1, 2, 3,
    // and cos x the same a quarter turn later. Lanes beyond the range (or not
    // a number) convert a zero, so that the conversion raises no flag.
    const LaneMask far = !(Abs(x) <= SinCosRange);
    const MaskVector quarter = IntegersOf(Select(far, 0.0, n)).values;
    const MaskVector signBit = (MaskVector)Lanes(-0.0).v;
    const LaneMask swapped{(quarter & 1) != 0};
    const MaskVector sinSign = ((quarter & 2) != 0) & signBit;
    const MaskVector cosSign = (((quarter + 1) & 2) != 0) & signBit;
    sine = Lanes((Vector)((MaskVector)Select(swapped, cosR, sinR).v ^ sinSign));
    cosine = Lanes((Vector)((MaskVector)Select(swapped, sinR, cosR).v ^ cosSign));
    if (AnyLane(far)) {
        Lanes farSine;
        Lanes farCosine;
        LibrarySinCos(x, farSine, farCosine);
        sine = Select(far, farSine, sine);
        cosine = Select(far, farCosine, cosine);
    }
}

inline Lanes Sin(Lanes x) {
    Lanes sine;
    Lanes cosine;
    SinCos(x, sine, cosine);
    return sine;
}

inline Lanes Cos(Lanes x) {
    Lanes sine;
    Lanes cosine;
    SinCos(x, sine, cosine);
    return cosine;
}

// The polynomial of atan u = u + u^3 AtanTail(u^2) for |u| <= tan(pi/8),
// highest power first, near the best there (a Chebyshev fit): within 1e-17
// of atan u relative.
constexpr double AtanTail[] = {-0.01917688711906226, 0.03923165829558719,  -0.0508544973794026,
                               0.0585814891280221,   -0.06664511447381948, 0.07692183190826087,
                               -0.09090904578123903, 0.11111111015256361,  -0.14285714284666542,
                               0.1999999999999552,   -0.3333333333333333};

// The arctangent, within a few units in the last place of the C library's:
// |x| taken to u within tan(pi/8) of 0 by one division, u = |x| below
// tan(pi/8), (|x| - 1) / (|x| + 1) up to tan(3 pi/8) and -1 / |x| beyond, so
// that atan |x| = atan u plus 0, pi/4 or pi/2 (each added as two parts, so that
// it rounds once), and the polynomial for atan u; the sign is x's.
inline Lanes Atan(Lanes x) {
    constexpr double TanPiOver8 = 0.41421356237309503;
    constexpr double TanThreePiOver8 = 2.4142135623730949;
    constexpr double PiOver4High = 0.78539816339744828;
    constexpr double PiOver4Low = 3.061616997868383e-17;
    const Lanes y = Abs(x);
    const LaneMask beyondEighth = y > TanPiOver8;
    const LaneMask beyondThreeEighths = y > TanThreePiOver8;
    const Lanes numerator = Select(beyondThreeEighths, -1.0, Select(beyondEighth, y - 1, y));
    const Lanes denominator = Select(beyondThreeEighths, y, Select(beyondEighth, y + 1, 1.0));
    const Lanes u = numerator / denominator;
    const Lanes quarters = Select(beyondThreeEighths, 2.0, Select(beyondEighth, 1.0, 0.0));
    const Lanes u2 = u * u;
    const Lanes ofU = MultiplyAdd(u * u2, LongPolynomial(u2, AtanTail), u);
    const Lanes ofY = MultiplyAdd(quarters, PiOver4High, MultiplyAdd(quarters, PiOver4Low, ofU));
    const MaskVector signBit = (MaskVector)Lanes(-0.0).v;
    return Lanes((Vector)((MaskVector)ofY.v | ((MaskVector)x.v & signBit)));
}

}  // namespace quandrel::lanes
