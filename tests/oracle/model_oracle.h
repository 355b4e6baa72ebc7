#pragma once

// An independent evaluation of the radiation model in 50-digit arithmetic, for
// judging the program's figures. It follows the model's closed forms step by
// step, with the same thresholds, special forms, sample angles and trapezoid
// sums, but carries every quantity to 50 digits, so its value is the model's
// own up to far below the last shown digit. Inputs enter as the typed decimal
// texts (a full stop as separator) and are multiplied by 2*pi or pi/180 at
// full precision.

#include <cstdint>
#include <string>

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace quandrel::oracle {

using Real = boost::multiprecision::cpp_bin_float_50;

inline const Real& Pi() {
    static const Real pi = boost::math::constants::pi<Real>();
    return pi;
}

// The model's inputs: kL, kH and theta in radians. `asDoubles` marks inputs
// rounded to the doubles nearest to them, with which the model's sample
// angles are rounded to doubles too: what a program working in doubles can at
// best hand the model.
struct Inputs {
    bool ideal = false;
    Real kL, kH, theta, eps, sigma, f;
    bool asDoubles = false;

    Real Angle(const Real& exact) const {
        return asDoubles ? Real(static_cast<double>(exact)) : exact;
    }
};

inline Inputs NearestDoubles(const Inputs& exact) {
    Inputs in = exact;
    in.asDoubles = true;
    for (Real* value : {&in.kL, &in.kH, &in.theta, &in.eps, &in.sigma, &in.f}) {
        *value = Real(static_cast<double>(*value));
    }
    return in;
}

// The typed texts of the main window's fields, read exactly.
inline Inputs FromTexts(bool ideal, const std::string& length, const std::string& height,
                        const std::string& angleDegrees, const std::string& eps,
                        const std::string& sigma, const std::string& f) {
    Inputs in;
    in.ideal = ideal;
    in.kL = 2 * Pi() * Real(length);
    in.kH = 2 * Pi() * Real(height);
    in.theta = Real(angleDegrees) * Pi() / 180;
    in.eps = Real(eps);
    in.sigma = Real(sigma);
    in.f = Real(f);
    return in;
}

inline const Real& Threshold() {
    static const Real threshold("1e-7");
    return threshold;
}

// Which values the current integrals take within 1e-7 of s = +-1: the
// model's special forms (the field at an angle asked for), or the integrals
// themselves (the samples of the power integrals).
enum class Zones { SpecialForms, Integrals };

// The closed-form term with the pole at s = 1, [f(s (kL + kH)) - f(kL + s kH)]
// / (1 - s) for f = cos or sin, carried to 50 digits; at s = 1 its limit,
// -kL f'(kL + kH).
inline Real PoleTerm(const Real& s, const Real& kL, const Real& kH, bool cosine) {
    using std::cos;
    using std::sin;
    if (s == 1) return cosine ? kL * sin(kL + kH) : -kL * cos(kL + kH);
    if (cosine) return (cos(s * (kL + kH)) - cos(kL + s * kH)) / (1 - s);
    return (sin(s * (kL + kH)) - sin(kL + s * kH)) / (1 - s);
}

// The integral of the current against cos(z s): both closed-form terms, each
// left out within 1e-7 of its pole where the special forms hold.
inline Real RadIntegralCos(const Real& s, const Real& kL, const Real& kH, Zones zones) {
    using std::abs;
    using std::cos;
    const bool special = zones == Zones::SpecialForms;
    Real r = 0;
    if (!special || abs(s - 1) > Threshold()) r = PoleTerm(s, kL, kH, true);
    if (!special || abs(s + 1) > Threshold())
        r += (cos(s * (kL + kH)) - cos(kL - s * kH)) / (1 + s);
    return r / 2;
}

// The integral against sin(z s), with the fixed forms inside the two zones
// where the special forms hold.
inline Real RadIntegralSin(const Real& s, const Real& kL, const Real& kH, Zones zones) {
    using std::abs;
    using std::cos;
    using std::sin;
    if (zones == Zones::SpecialForms) {
        if (abs(s - 1) < Threshold()) {
            return -cos(kL + kH) / 2 + (sin(kL + kH) + sin(kL - kH)) / 4;
        }
        if (abs(s + 1) < Threshold()) {
            return cos(kL + kH) / 2 - (sin(kL + kH) + sin(kL - kH)) / 4;
        }
    }
    const Real x = sin(s * (kL + kH));
    return ((x - sin(s * kH - kL)) / (1 + s) + PoleTerm(s, kL, kH, false)) / 2;
}

// The field at one angle: image theory with the Fresnel coefficient for
// vertical polarisation, referred to the base current (the loop current where
// |sin kL| < 1e-7).
inline Real FieldPattern(bool ideal, const Real& theta, const Real& kL, const Real& kH,
                         const Real& eps, const Real& sigma, const Real& f,
                         Zones zones = Zones::SpecialForms) {
    using std::abs;
    using std::atan;
    using std::cos;
    using std::sin;
    using std::sqrt;
    const Real s = sin(theta);
    const Real c = cos(theta);
    const Real cosIntegral = RadIntegralCos(s, kL, kH, zones);
    Real eRe = 2 * cosIntegral;
    Real eIm = 0;
    if (!ideal) {
        // Gamma = (epsC a - R) / (epsC a + R), R = sqrt(epsC - c^2), a = |s|.
        const Real epsIm = -18000 * sigma / f;
        const Real zRe = eps - c * c;
        const Real zIm = epsIm;
        const Real q = sqrt(sqrt(zRe * zRe + zIm * zIm));
        const Real alpha = atan(zIm / zRe) / 2;
        const Real rRe = q * cos(alpha);
        const Real rIm = q * sin(alpha);
        const Real a = abs(s);
        const Real nRe = eps * a - rRe, nIm = epsIm * a - rIm;
        const Real dRe = eps * a + rRe, dIm = epsIm * a + rIm;
        const Real d = dRe * dRe + dIm * dIm;
        const Real gRe = (nRe * dRe + nIm * dIm) / d;
        const Real gIm = (nIm * dRe - nRe * dIm) / d;
        const Real sinIntegral = RadIntegralSin(s, kL, kH, zones);
        // E = C (1 + Gamma) + j S (1 - Gamma)
        eRe = cosIntegral * (1 + gRe) + sinIntegral * gIm;
        eIm = cosIntegral * gIm + sinIntegral * (1 - gRe);
    }
    Real t = sin(kL);
    if (abs(t) < Threshold()) t = 1;
    return sqrt(eRe * eRe + eIm * eIm) * c / (2 * abs(t));
}

inline Real RadiatedPower(const Inputs& in, std::uint32_t n) {
    Real sum = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const Real theta = in.Angle(Pi() * i / (2 * n));
        const Real F =
            FieldPattern(true, theta, in.kL, in.kH, in.eps, in.sigma, in.f, Zones::Integrals);
        sum += (i == 0 ? Real(0.5) : cos(theta)) * F * F;
    }
    return 4 * Pi() * (Pi() / (2 * n)) * sum;
}

inline Real SectorPower(const Inputs& in, const Real& exactTheta0, const Real& exactTheta1,
                        std::uint32_t n) {
    const Real theta0 = in.Angle(exactTheta0);
    const Real theta1 = in.Angle(exactTheta1);
    Real sum = 0;
    for (std::uint32_t i = 0; i <= n; ++i) {
        const Real theta = in.Angle(theta0 + (theta1 - theta0) * i / n);
        const Real F =
            FieldPattern(in.ideal, theta, in.kL, in.kH, in.eps, in.sigma, in.f, Zones::Integrals);
        sum += (i == 0 || i == n ? Real(0.5) : Real(1)) * cos(theta) * F * F;
    }
    return 4 * Pi() * ((theta1 - theta0) / n) * sum;
}

inline Real GainOf(const Real& field, const Real& totalPower) {
    return 8 * Pi() * field * field / totalPower;
}

// 10 log10 of a linear gain, with the floor of -200 at or below 1e-20.
inline Real Decibels(const Real& gain) {
    if (gain <= Real("1e-20")) return -200;
    return 10 * log10(gain);
}

// The figures of one gain calculation, unrounded, given the total power.
inline Real GainDbi(const Inputs& in, const Real& totalPower) {
    return Decibels(
        GainOf(FieldPattern(in.ideal, in.theta, in.kL, in.kH, in.eps, in.sigma, in.f), totalPower));
}

inline Real ResistanceOhm(const Real& totalPower) {
    return totalPower * 15 / Pi();
}

// "Zrad" in place of "Zre": the base current vanishes.
inline bool LoopCurrent(const Inputs& in) {
    using std::abs;
    return abs(sin(in.kL)) <= Threshold();
}

// The pattern table's entry at `degree` whole degrees, in dBi.
inline Real PatternDbi(const Inputs& in, int degree, const Real& totalPower) {
    const Real F =
        FieldPattern(in.ideal, in.Angle(Pi() * degree / 180), in.kL, in.kH, in.eps, in.sigma, in.f);
    return Decibels(GainOf(F, totalPower));
}

inline Real SectorEfficiency(const Inputs& in, const Real& theta0, const Real& theta1,
                             std::uint32_t n) {
    return SectorPower(in, theta0, theta1, n) / RadiatedPower(in, n);
}

}  // namespace quandrel::oracle
