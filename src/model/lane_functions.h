#pragma once

#include <cstddef>

#include "model/lanes.h"

// The elementary functions of the lanes: the one thing the lanes choose for
// themselves. The sine and cosine are our own, inline, so that the steps of
// several of them and of the formulas around them overlap and nothing is
// spilled around a call; they round within about half a unit in the last
// place more than the C library's, the arctangent (the complex square root's
// half angle) within two units of the exact one.
namespace quandrel::lanes {

// Beyond this size the reduction of the sine's argument below is no longer
// exact: such lanes (and those not a number) take the C library's functions.
constexpr double SinCosRange = 1 << 20;

// The Taylor coefficients beyond the leading terms, highest power first: sin r
// = r + r^3 (SinTail in r^2), cos r = 1 - r^2 / 2 + r^4 (CosTail in r^2).
constexpr double SinTail[] = {
    1.0 / 355687428096000.0, -1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0,
    1.0 / 362880.0,          -1.0 / 5040.0,          1.0 / 120.0,        -1.0 / 6.0};
constexpr double CosTail[] = {
    1.0 / 20922789888000.0, -1.0 / 87178291200.0, 1.0 / 479001600.0, -1.0 / 3628800.0,
    1.0 / 40320.0,          -1.0 / 720.0,         1.0 / 24.0};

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

// The angle is reduced by its nearest multiple n of pi/2 in three parts to a
// remainder r (|r| <= pi/4) and the rounding error left in it; sine and cosine
// of the remainder come from their Taylor series up to r^17 and r^16, whose
// omitted terms are below 1e-19, their small parts summed before the last
// rounding; n's two lowest bits choose which of them, and its sign, each
// result takes.
inline void SinCos(Lanes x, Lanes& sine, Lanes& cosine) {
    constexpr double PiOver2High = 1.5707963267948966;
    constexpr double PiOver2Middle = 6.123233995736766e-17;
    constexpr double PiOver2Low = -1.4973849048591698e-33;
    constexpr double TwoOverPi = 0.6366197723675814;
    const Lanes n = NearestInteger(x * TwoOverPi);
    // r + rLow = x - n pi/2: the first product taken off exactly, the second
    // with its rounding error kept (TwoSum), the third below both.
    const Lanes r1 = MultiplyAdd(-n, PiOver2High, x);
    const Lanes product = n * PiOver2Middle;
    const Lanes productError = MultiplyAdd(n, PiOver2Middle, -product);
    const Lanes r = r1 - product;
    const Lanes back = r - r1;
    const Lanes sumError = (r1 - (r - back)) + (-product - back);
    const Lanes rLow = sumError - productError - n * PiOver2Low;
    const Lanes r2 = r * r;
    // sin(r + rLow) = r + r^3 sinTail + rLow cos r, the small parts summed
    // before the one rounding that adds them to r.
    const Lanes sinR =
        r + MultiplyAdd(r * r2, Polynomial(r2, SinTail), rLow * MultiplyAdd(-0.5, r2, 1));
    // cos(r + rLow) = 1 - r^2 / 2 + r^4 cosTail - r rLow, with 1 - r^2 / 2
    // split into its rounded value and the exact errors of both steps.
    const Lanes halfR = r * 0.5;
    const Lanes half = halfR * r;
    const Lanes halfError = MultiplyAdd(halfR, r, -half);
    const Lanes oneLessHalf = 1.0 - half;
    const Lanes differenceError = (1.0 - oneLessHalf) - half;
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

// The Taylor coefficients of atan u = u + u^3 (AtanTail in u^2), highest
// power first: (-1)^k / (2k + 1) for k = 20 down to 1, whose omitted terms
// are below 1e-17 of u for |u| <= tan(pi/8).
constexpr double AtanTail[] = {1.0 / 41,  -1.0 / 39, 1.0 / 37,  -1.0 / 35, 1.0 / 33,
                               -1.0 / 31, 1.0 / 29,  -1.0 / 27, 1.0 / 25,  -1.0 / 23,
                               1.0 / 21,  -1.0 / 19, 1.0 / 17,  -1.0 / 15, 1.0 / 13,
                               -1.0 / 11, 1.0 / 9,   -1.0 / 7,  1.0 / 5,   -1.0 / 3};

// The arctangent, within a few units in the last place of the C library's:
// |x| taken to u within tan(pi/8) of 0 by one division, u = |x| below
// tan(pi/8), (|x| - 1) / (|x| + 1) up to tan(3 pi/8) and -1 / |x| beyond, so
// that atan |x| = atan u plus 0, pi/4 or pi/2 (each added as two parts, so that
// it rounds once), and the Taylor series for atan u; the sign is x's.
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
