#pragma once

#include <cstddef>

#include "model/lanes.h"

// The elementary functions of the lanes: the one thing the lanes choose for
// themselves. The sine and cosine are our own, inline, so that the steps of
// several of them and of the formulas around them overlap and nothing is
// spilled around a call; they round within about half a unit in the last
// place more than the C library's. The arctangent (only the complex square
// root's half angle takes one, once per sample and ground) is the C
// library's, lane by lane.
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

// The C library's sine and cosine, lane by lane.
inline void LibrarySinCos(Lanes x, Lanes& sine, Lanes& cosine) {
    for (std::size_t i = 0; i < LaneCount; ++i) {
        unchecked::SinCos(x.v[i], sine.v[i], cosine.v[i]);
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
    const MaskVector quarter = IntegersOf(Select(far, 0.0, n));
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

inline Lanes Atan(Lanes x) {
    for (std::size_t i = 0; i < LaneCount; ++i) x.v[i] = std::atan(x.v[i]);
    return x;
}

}  // namespace quandrel::lanes
