#pragma once

// The radiation resistance of the vibrator standing on ideal ground (H = 0)
// in closed form, to 50 digits: the integral of its field over the upper
// half-space taken exactly, with none of the trapezoid rule's sampling, as the
// figures' reference where the integral has this form.
//
// The wire and its image make a centre-fed dipole of length 2L carrying
// sin(k (L - |z|)); the wire radiates into the upper half-space half of what
// that dipole radiates into all space, for the same loop current. With kl =
// 2 kL the dipole's loop resistance is (eta / 2 pi) times
//   C + ln kl - Ci kl + sin(kl) [Si 2kl - 2 Si kl] / 2
//     + cos(kl) [C + ln(kl / 2) + Ci 2kl - 2 Ci kl] / 2
// (C Euler's constant, eta = 120 pi), so the wire's is 30 times the same.
// Referred to the base current sin kL, as the model refers it unless
// |sin kL| < 1e-7, it is that over sin^2 kL.

#include <boost/math/constants/constants.hpp>

#include "model_oracle.h"

namespace quandrel::oracle {

struct CosineAndSineIntegrals {
    Real ci, si;
};

// Ci x and Si x for x > 0: their power series up to x = 4, the continued
// fraction of E1(i x) = -Ci x + i (Si x - pi / 2) beyond (modified Lentz).
inline CosineAndSineIntegrals CosineAndSineIntegralsAt(const Real& x) {
    using std::abs;
    using std::cos;
    using std::log;
    using std::sin;
    const Real euler = boost::math::constants::euler<Real>();
    const Real tolerance("1e-48");
    CosineAndSineIntegrals result;
    if (x <= 4) {
        // Si = sum (-1)^k x^(2k+1) / ((2k+1) (2k+1)!), Ci = C + ln x + sum (-1)^k x^2k / (2k (2k)!)
        Real si = 0;
        Real ci = 0;
        Real power = 1;  // x^n / n!
        for (int n = 1; n < 400; ++n) {
            power *= x / n;
            const Real term = power / n;
            const int phase = n % 4;
            if (phase == 1) si += term;
            if (phase == 3) si -= term;
            if (phase == 2) ci -= term;
            if (phase == 0) ci += term;
            if (term < tolerance * (abs(si) + abs(ci))) break;
        }
        result.si = si;
        result.ci = euler + log(x) + ci;
        return result;
    }
    // h = 1 / (1 + i x + 1^2 / (3 + i x + 2^2 / (5 + i x + ...))) times e^(-i x).
    struct Complex {
        Real re, im;
    };
    const auto multiply = [](const Complex& a, const Complex& b) {
        return Complex{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
    };
    const auto reciprocal = [](const Complex& a) {
        const Real d = a.re * a.re + a.im * a.im;
        return Complex{a.re / d, -a.im / d};
    };
    Complex b{1, x};
    Complex c{Real("1e300"), 0};
    Complex d = reciprocal(b);
    Complex h = d;
    for (int i = 2; i < 100000; ++i) {
        const Real a = -Real(i - 1) * (i - 1);
        b.re += 2;
        d = reciprocal(Complex{a * d.re + b.re, a * d.im + b.im});
        const Complex aOverC = reciprocal(c);
        c = Complex{b.re + a * aOverC.re, b.im + a * aOverC.im};
        const Complex step = multiply(c, d);
        h = multiply(h, step);
        if (abs(step.re - 1) + abs(step.im) < tolerance) break;
    }
    h = multiply(h, Complex{cos(x), -sin(x)});
    result.ci = -h.re;
    result.si = boost::math::constants::half_pi<Real>() + h.im;
    return result;
}

// The vibrator of `lengthWavelengths` on ideal ground at H = 0: its
// radiation resistance in ohms, referred as the model refers its field.
inline Real ResistanceAtGroundLevel(const Real& lengthWavelengths) {
    using std::abs;
    using std::cos;
    using std::log;
    using std::sin;
    const Real euler = boost::math::constants::euler<Real>();
    const Real kL = 2 * Pi() * lengthWavelengths;
    const Real kl = 2 * kL;
    const CosineAndSineIntegrals once = CosineAndSineIntegralsAt(kl);
    const CosineAndSineIntegrals twice = CosineAndSineIntegralsAt(2 * kl);
    const Real loop = 30 * (euler + log(kl) - once.ci + sin(kl) * (twice.si - 2 * once.si) / 2 +
                            cos(kl) * (euler + log(kl / 2) + twice.ci - 2 * once.ci) / 2);
    const Real base = sin(kL);
    return abs(base) < Threshold() ? loop : loop / (base * base);
}

}  // namespace quandrel::oracle
