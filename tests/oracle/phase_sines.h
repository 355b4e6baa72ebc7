#pragma once

// The sine and cosine of a phase of the field, the oracle's most frequent
// work: two per sample of every power integral, at phases up to about 7e4
// radians for the tallest and longest wires. MPFR's own sine and cosine take
// about 3 microseconds there; a table of the circle and a short series take
// about half of that, within a few units of the phase's last digit, which
// the phase, a rounded product, carries anyway.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "oracle_real.h"

namespace quandrel::oracle {

class PhaseSines {
  public:
    // The table's step, pi / 2^StepBits: the series then runs over
    // |r| <= pi / 2^(StepBits + 1).
    static constexpr int StepBits = 12;

    // The one table, built on first use (about 25 ms) and only read after.
    static const PhaseSines& Table() {
        static const PhaseSines table;
        return table;
    }

    // sin x and cos x, with x = m step + r for the nearest m: the table's
    // sine and cosine of m step (MPFR's, correctly rounded) joined by the
    // addition formulas with the series of r. For phases too large for a
    // double to find m, MPFR's own.
    void Of(const Real& x, Real& sine, Real& cosine) const {
        const double nearest = std::nearbyint(static_cast<double>(x) * (StepsPerPi / M_PI));
        if (!(std::fabs(nearest) < LargestM)) {
            SinCos(x, sine, cosine);
            return;
        }
        const auto m = static_cast<std::int64_t>(nearest);
        Real r;
        mpfr_mul_si(Raw(r), Raw(step_), static_cast<long>(m), MPFR_RNDN);
        mpfr_sub(Raw(r), Raw(x), Raw(r), MPFR_RNDN);
        Real rSquared;
        mpfr_sqr(Raw(rSquared), Raw(r), MPFR_RNDN);
        // sin r = r + r (r^2 (s1 + r^2 (s2 + ...))), cos r = 1 + r^2 (c1 + r^2 (c2 + ...)).
        Real sinR = Series(sinCoefficients_, rSquared);
        mpfr_mul(Raw(sinR), Raw(sinR), Raw(r), MPFR_RNDN);
        mpfr_add(Raw(sinR), Raw(sinR), Raw(r), MPFR_RNDN);
        Real cosR = Series(cosCoefficients_, rSquared);
        mpfr_add_ui(Raw(cosR), Raw(cosR), 1, MPFR_RNDN);
        const auto i = static_cast<std::size_t>(((m % Entries) + Entries) % Entries);
        const Real& sinM = sines_[i];
        const Real& cosM = cosines_[i];
        // sin x = sin(m step) cos r + cos(m step) sin r,
        // cos x = cos(m step) cos r - sin(m step) sin r.
        Real first;
        Real second;
        mpfr_mul(Raw(first), Raw(sinM), Raw(cosR), MPFR_RNDN);
        mpfr_mul(Raw(second), Raw(cosM), Raw(sinR), MPFR_RNDN);
        mpfr_add(Raw(sine), Raw(first), Raw(second), MPFR_RNDN);
        mpfr_mul(Raw(first), Raw(cosM), Raw(cosR), MPFR_RNDN);
        mpfr_mul(Raw(second), Raw(sinM), Raw(sinR), MPFR_RNDN);
        mpfr_sub(Raw(cosine), Raw(first), Raw(second), MPFR_RNDN);
    }

  private:
    static constexpr std::int64_t StepsPerPi = std::int64_t{1} << StepBits;
    // The whole circle.
    static constexpr std::int64_t Entries = 2 * StepsPerPi;
    // Up to here (phases of about 8e8 radians) the double product above
    // finds the nearest m to within a thousandth of a step.
    static constexpr double LargestM = 1e12;
    // For |r| <= pi / 8192 the terms after r^11 / 11! and r^12 / 12! are
    // below 1e-54, far under the last digit.
    static constexpr int SinTerms = 5;
    static constexpr int CosTerms = 6;

    PhaseSines() : step_(Pi() / StepsPerPi), sines_(Entries), cosines_(Entries) {
        for (std::size_t m = 0; m < sines_.size(); ++m) {
            SinCos(step_ * static_cast<long>(m), sines_[m], cosines_[m]);
        }
        // s_n = (-1)^n / (2n + 1)!, c_n = (-1)^n / (2n)!, for n >= 1.
        Real factorial = 1;
        for (int k = 1; k <= 2 * std::max(SinTerms, CosTerms) + 1; ++k) {
            factorial *= k;
            const int n = k / 2;
            const Real term = (n % 2 == 0 ? 1 : -1) / factorial;
            if (k % 2 == 0 && n <= CosTerms) cosCoefficients_[n - 1] = term;
            if (k % 2 == 1 && n >= 1 && n <= SinTerms) sinCoefficients_[n - 1] = term;
        }
    }

    // r^2 (a1 + r^2 (a2 + ... + r^2 an)), by Horner's rule.
    template <std::size_t N>
    static Real Series(const std::array<Real, N>& coefficients, const Real& rSquared) {
        Real sum = coefficients[N - 1];
        for (std::size_t n = N - 1; n-- > 0;) {
            mpfr_mul(Raw(sum), Raw(sum), Raw(rSquared), MPFR_RNDN);
            mpfr_add(Raw(sum), Raw(sum), Raw(coefficients[n]), MPFR_RNDN);
        }
        mpfr_mul(Raw(sum), Raw(sum), Raw(rSquared), MPFR_RNDN);
        return sum;
    }

    Real step_;
    std::vector<Real> sines_;
    std::vector<Real> cosines_;
    std::array<Real, SinTerms> sinCoefficients_;
    std::array<Real, CosTerms> cosCoefficients_;
};

}  // namespace quandrel::oracle
