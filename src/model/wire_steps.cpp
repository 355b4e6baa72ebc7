#include "model/wire_steps.h"

#include <algorithm>
#include <cmath>

#include "model/near_zero_threshold.h"
#include "platform/extended_pi.h"

namespace quandrel {

namespace {

// The trapezoid rule over the elevation angle with N intervals (step h =
// pi / (2N)) errs in two ways that grow with the wire and its height.
//
// Aliasing. The field's phases are (kL + kH) sin(theta) and its like, so the
// squared field holds harmonics cos(m theta) up to about m = 2 (kL + kH) (the
// harmonics of cos(x sin theta) are the Bessel J_m(x), which die away quickly
// beyond m = x). The integrand is even about the horizon and odd about the
// zenith, and the sum over the quadrant takes its harmonic m with the factor
// (m h / 2) cot(m h / 2), which diverges at m = 4N. So 4N must lie clear of
// 2 (kL + kH): N of at least 4 (L + H) keeps it 4 / pi = 1.27 times beyond,
// where the sums measure free of aliasing (from 1.2 times at 180 intervals,
// 1.04 at 1440).
double AliasFreeSteps(double kL, double kH) {
    return (kL + kH) * 2 / Pi;
}

// The zenith end. There the integrand is Z^2 u^3 (u = pi/2 - theta), with Z
// the field over cos(theta) at the zenith: the current's integral there,
// (kL sin(kL + kH) - sin kL sin kH) / 2, over the base current (the loop
// current, 1, where the field is referred to it). The first term of the
// Euler-Maclaurin series left by the integrand's symmetries makes the sum
// exceed the integral by h^4 Z^2 / 120, the resistance by
// pi^4 Z^2 / (32 N^4) ohms; the next terms carry (kL + kH) h^2 more, which
// the aliasing bound keeps small. Z is large for long wires whose top lies
// off a node of sin(kL + kH), and for wires near whole half waves referred
// to their small base current.
double ZenithField(double kL, double kH, double baseCurrent) {
    return (kL * std::sin(kL + kH) - std::sin(kL) * std::sin(kH)) / (2 * baseCurrent);
}

// The resistance shows 7 decimals, or 12 significant digits from 1e5 ohms
// on: its last digit is at least 1e-7 ohms and at least 1e-12 of the
// resistance. The second counts only for base currents below 0.025, wires
// near whole half waves, whose resistance is their loop resistance, at least
// 69 ohms over ideal ground (tested), over the base current squared: at
// least 60 ohms over it. The gain's last digit (1e-7 dB) asks no more: an
// error of the total power moves the gain by 4.34 dB times its relative size,
// less than it moves the resistance's digits wherever the resistance is
// above 4.34 ohms, and shorter wires have too small a zenith field to matter
// (Z near kL / 2).
double LastResistanceDigit(double baseCurrent) {
    return std::max(1e-7, 60e-12 / (baseCurrent * baseCurrent));
}

// The share of that digit the zenith term may take: with the series' next
// term (at most 3 % more at counts of 4 (L + H) and above) it stays below
// half the digit, so that the resistance shown is within one unit of the
// converged integral's.
constexpr double ZenithShare = 0.45;

double ZenithResolvingSteps(double kL, double kH) {
    const double sinL = std::fabs(std::sin(kL));
    const double baseCurrent = sinL < NearZeroThreshold ? 1.0 : sinL;
    const double z = ZenithField(kL, kH, baseCurrent);
    const double pi2 = Pi * Pi;
    return std::sqrt(std::fabs(z)) *
           std::pow(pi2 * pi2 / (32 * ZenithShare * LastResistanceDigit(baseCurrent)), 0.25);
}

}  // namespace

std::uint32_t StepsTheWireNeeds(double kL, double kH) {
    const double needed = std::max(AliasFreeSteps(kL, kH), ZenithResolvingSteps(kL, kH));
    std::uint32_t steps = FewestSteps;
    while (steps < needed && steps < MostSteps) steps *= 2;
    return steps;
}

std::uint32_t IntegrationStepsFor(std::uint32_t least, double kL, double kH) {
    return std::max(least, StepsTheWireNeeds(kL, kH));
}

}  // namespace quandrel
