#pragma once

// An independent evaluation of the radiation model in 50-digit arithmetic, for
// judging the program's figures. It follows the model's closed forms step by
// step, with the same thresholds, special forms, sample angles and trapezoid
// sums, but carries every quantity to 50 digits, so its value is the model's
// own up to far below the last shown digit. Inputs enter as the typed decimal
// texts (a full stop as separator) and are multiplied by 2*pi or pi/180 at
// full precision.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "oracle_real.h"
#include "phase_sines.h"

namespace quandrel::oracle {

// An angle as the inputs give it: exact, or rounded to a double (`asDoubles`).
inline Real SampleAngle(const Real& exact, bool asDoubles) {
    return asDoubles ? Real(static_cast<double>(exact)) : exact;
}

// The model's inputs: kL, kH and theta in radians. `asDoubles` marks inputs
// rounded to the doubles nearest to them, with which the model's sample
// angles are rounded to doubles too: what a program working in doubles can at
// best hand the model.
struct Inputs {
    bool ideal = false;
    Real kL, kH, theta, eps, sigma, f;
    bool asDoubles = false;

    Real Angle(const Real& exact) const { return SampleAngle(exact, asDoubles); }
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

// The sine and cosine of one elevation angle.
struct Sines {
    Real s, c;
};

inline Sines SinesOf(const Real& theta) {
    Sines angle;
    SinCos(theta, angle.s, angle.c);
    return angle;
}

// One vibrator over one ground, with what every angle's field takes of it:
// kL + kH, the sine and cosine of kL, the imaginary part of the complex
// permittivity, and the divisor that refers the field to the base current
// (the loop current where |sin kL| < 1e-7).
struct Vibrator {
    bool ideal = false;
    Real kL, kH, kLPlusKH, sinKL, cosKL, eps, epsIm, divisor;
};

inline Vibrator VibratorOf(bool ideal, const Real& kL, const Real& kH, const Real& eps,
                           const Real& sigma, const Real& f) {
    using std::abs;
    Vibrator v;
    v.ideal = ideal;
    v.kL = kL;
    v.kH = kH;
    v.kLPlusKH = kL + kH;
    v.eps = eps;
    if (!ideal) v.epsIm = -18000 * sigma / f;
    SinCos(kL, v.sinKL, v.cosKL);
    Real t = v.sinKL;
    if (abs(t) < Threshold()) t = 1;
    v.divisor = 2 * abs(t);
    return v;
}

// The phases of the current integrals' closed forms at s = sin(theta):
// T = s (kL + kH), A = kL + s kH and B = kL - s kH, with their cosines and,
// where the sine integral is needed (real ground), their sines. A and B come
// from kL's and s kH's sines and cosines by the addition formulas, which at
// 50 digits cost far less than two more sines and cosines; those of T and
// s kH come from the table of phase_sines.h.
struct Phases {
    Real sinT, cosT, sinA, cosA, sinB, cosB;
};

inline Phases PhasesAt(const Real& s, const Vibrator& v) {
    Phases p;
    const Real t = s * v.kLPlusKH;
    const PhaseSines& sines = PhaseSines::Table();
    Real sinU;
    Real cosU;
    sines.Of(s * v.kH, sinU, cosU);
    const Real cosCos = v.cosKL * cosU;
    const Real sinSin = v.sinKL * sinU;
    p.cosA = cosCos - sinSin;
    p.cosB = cosCos + sinSin;
    sines.Of(t, p.sinT, p.cosT);
    if (!v.ideal) {
        const Real sinCos = v.sinKL * cosU;
        const Real cosSin = v.cosKL * sinU;
        p.sinA = sinCos + cosSin;
        p.sinB = sinCos - cosSin;
    }
    return p;
}

// Which values the current integrals take within 1e-7 of s = +-1: the
// model's special forms (the field at an angle asked for), or the integrals
// themselves (the samples of the power integrals).
enum class Zones { SpecialForms, Integrals };

// The closed-form term with the pole at s = 1, [f(T) - f(A)] / (1 - s) for
// f = cos or sin, given that difference; at s = 1 its limit, -kL f'(kL + kH).
inline Real PoleTerm(const Real& s, const Real& difference, const Vibrator& v, bool cosine) {
    if (s == 1) return cosine ? v.kL * sin(v.kL + v.kH) : -v.kL * cos(v.kL + v.kH);
    return difference / (1 - s);
}

// The integral of the current against cos(z s): both closed-form terms, each
// left out within 1e-7 of its pole where the special forms hold.
inline Real RadIntegralCos(const Real& s, const Phases& p, const Vibrator& v, Zones zones) {
    using std::abs;
    const bool special = zones == Zones::SpecialForms;
    Real r = 0;
    if (!special || abs(s - 1) > Threshold()) r = PoleTerm(s, p.cosT - p.cosA, v, true);
    if (!special || abs(s + 1) > Threshold()) r += (p.cosT - p.cosB) / (1 + s);
    return r / 2;
}

// The integral against sin(z s), with the fixed forms inside the two zones
// where the special forms hold; sin(s kH - kL) is -sin B.
inline Real RadIntegralSin(const Real& s, const Phases& p, const Vibrator& v, Zones zones) {
    using std::abs;
    const Real& kL = v.kL;
    const Real& kH = v.kH;
    if (zones == Zones::SpecialForms) {
        if (abs(s - 1) < Threshold()) {
            return -cos(kL + kH) / 2 + (sin(kL + kH) + sin(kL - kH)) / 4;
        }
        if (abs(s + 1) < Threshold()) {
            return cos(kL + kH) / 2 - (sin(kL + kH) + sin(kL - kH)) / 4;
        }
    }
    return ((p.sinT + p.sinB) / (1 + s) + PoleTerm(s, p.sinT - p.sinA, v, false)) / 2;
}

// The square of the field at one angle: image theory with the Fresnel
// coefficient for vertical polarisation, referred to the vibrator's divisor.
// The power integrals sum it as it is, without a square root to undo.
inline Real FieldSquaredAt(const Vibrator& v, const Sines& angle, Zones zones) {
    using std::abs;
    using std::sqrt;
    const Real& s = angle.s;
    const Real& c = angle.c;
    const Phases phases = PhasesAt(s, v);
    const Real cosIntegral = RadIntegralCos(s, phases, v, zones);
    const Real scale = c / v.divisor;
    if (v.ideal) {
        const Real e = 2 * cosIntegral * scale;
        return e * e;
    }
    // Gamma = (epsC a - R) / (epsC a + R), R = sqrt(epsC - c^2), a = |s|.
    const Real& eps = v.eps;
    const Real& epsIm = v.epsIm;
    const Real zRe = eps - c * c;
    const Real zIm = epsIm;
    // The principal root from the modulus, as the half angle of the
    // arctangent gives it where zRe > 0 (a permittivity above 1), without
    // the 50-digit arctangent, sine and cosine.
    const Real rRe = sqrt((sqrt(zRe * zRe + zIm * zIm) + zRe) / 2);
    const Real rIm = zIm / (2 * rRe);
    const Real a = abs(s);
    const Real nRe = eps * a - rRe, nIm = epsIm * a - rIm;
    const Real dRe = eps * a + rRe, dIm = epsIm * a + rIm;
    const Real d = dRe * dRe + dIm * dIm;
    const Real gRe = (nRe * dRe + nIm * dIm) / d;
    const Real gIm = (nIm * dRe - nRe * dIm) / d;
    const Real sinIntegral = RadIntegralSin(s, phases, v, zones);
    // E = C (1 + Gamma) + j S (1 - Gamma)
    const Real eRe = (cosIntegral * (1 + gRe) + sinIntegral * gIm) * scale;
    const Real eIm = (cosIntegral * gIm + sinIntegral * (1 - gRe)) * scale;
    return eRe * eRe + eIm * eIm;
}

// The field at one angle.
inline Real FieldAt(const Vibrator& v, const Sines& angle, Zones zones = Zones::SpecialForms) {
    using std::sqrt;
    return sqrt(FieldSquaredAt(v, angle, zones));
}

inline Real FieldPattern(bool ideal, const Real& theta, const Real& kL, const Real& kH,
                         const Real& eps, const Real& sigma, const Real& f) {
    return FieldAt(VibratorOf(ideal, kL, kH, eps, sigma, f), SinesOf(theta));
}

// Which sample angles a shared table holds: the kind of angle, their count,
// whether they are rounded to doubles, and the ends of the range they span
// where the kind leaves them open (zero where it fixes them).
using SampleTableKey = std::tuple<int, std::uint32_t, bool, Real, Real>;

// The sines of fixed sample angles (the total power's at N steps, the
// pattern's whole degrees, a sector's), formed once per table for every point
// and thread: `angle(i)` gives the exact angle of sample i of the key's count.
template <class Angle>
const std::vector<Sines>& SharedSines(const SampleTableKey& key, Angle angle) {
    static std::mutex mutex;
    static std::map<SampleTableKey, std::vector<Sines>> tables;
    const std::lock_guard<std::mutex> lock(mutex);
    std::vector<Sines>& table = tables[key];
    if (table.empty()) {
        for (std::uint32_t i = 0; i < std::get<1>(key); ++i) {
            table.push_back(SinesOf(SampleAngle(angle(i), std::get<2>(key))));
        }
    }
    return table;
}

// The total power's samples at N steps: theta_i = pi i / (2N), i < N.
inline const std::vector<Sines>& PowerSampleSines(std::uint32_t n, bool asDoubles) {
    return SharedSines({0, n, asDoubles, 0, 0},
                       [n](std::uint32_t i) { return Pi() * i / (2 * n); });
}

// The pattern table's whole degrees, 0 to 180.
inline const std::vector<Sines>& PatternSampleSines(bool asDoubles) {
    return SharedSines({1, 181, asDoubles, 0, 0},
                       [](std::uint32_t degree) { return Pi() * degree / 180; });
}

// A sector's samples at n steps from theta0 to theta1 (each rounded to a
// double where `asDoubles` says, as the inputs' angles are), i <= n.
inline const std::vector<Sines>& SectorSampleSines(const Real& theta0, const Real& theta1,
                                                   std::uint32_t n, bool asDoubles) {
    return SharedSines({2, n + 1, asDoubles, theta0, theta1},
                       [&](std::uint32_t i) { return theta0 + (theta1 - theta0) * i / n; });
}

inline Real RadiatedPower(const Inputs& in, std::uint32_t n) {
    const Vibrator v = VibratorOf(true, in.kL, in.kH, in.eps, in.sigma, in.f);
    const std::vector<Sines>& samples = PowerSampleSines(n, in.asDoubles);
    Real sum = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const Real squared = FieldSquaredAt(v, samples[i], Zones::Integrals);
        sum += (i == 0 ? Real(0.5) : samples[i].c) * squared;
    }
    return 4 * Pi() * (Pi() / (2 * n)) * sum;
}

inline Real SectorPower(const Inputs& in, const Real& exactTheta0, const Real& exactTheta1,
                        std::uint32_t n) {
    const Vibrator v = VibratorOf(in.ideal, in.kL, in.kH, in.eps, in.sigma, in.f);
    const Real theta0 = in.Angle(exactTheta0);
    const Real theta1 = in.Angle(exactTheta1);
    const std::vector<Sines>& samples = SectorSampleSines(theta0, theta1, n, in.asDoubles);
    Real sum = 0;
    for (std::uint32_t i = 0; i <= n; ++i) {
        const Real squared = FieldSquaredAt(v, samples[i], Zones::Integrals);
        sum += (i == 0 || i == n ? Real(0.5) : Real(1)) * samples[i].c * squared;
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

// The pattern table's entry at `degree` whole degrees, in dBi, of the
// vibrator `v` of inputs rounded as `asDoubles` says.
inline Real PatternDbi(const Vibrator& v, bool asDoubles, int degree, const Real& totalPower) {
    const Real F = FieldAt(v, PatternSampleSines(asDoubles)[static_cast<std::size_t>(degree)]);
    return Decibels(GainOf(F, totalPower));
}

inline Real SectorEfficiency(const Inputs& in, const Real& theta0, const Real& theta1,
                             std::uint32_t n) {
    return SectorPower(in, theta0, theta1, n) / RadiatedPower(in, n);
}

}  // namespace quandrel::oracle
