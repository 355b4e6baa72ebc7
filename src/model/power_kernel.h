#pragma once

#include <cstdint>

#include "platform/extended_pi.h"

// The trapezoid rule over the elevation angle for the two power integrals, the
// gain and the efficiency, without the fault check. The sums take the field at
// their samples from a callable, so the plain routines (fields computed on the
// spot) and the length objectives (angle terms computed once) share one order
// of operations and agree bit for bit.
namespace quandrel::unchecked {

// The field at one sample and the sample's weight cos(theta).
struct FieldSample {
    double field;
    double c;
};

// Total power: the samples are theta_i = i pi / (2N) for i = 0 .. N-1; the
// zenith end is left out since its weight cos(pi/2) is zero. Sample 0 is the
// horizon itself, whatever N is.
inline std::uint32_t PowerSampleCount(std::uint32_t n) {
    return n < 1 ? 1 : n;
}

inline double PowerSampleAngle(std::uint32_t i, std::uint32_t n) {
    return i == 0 ? 0.0 : i * Pi / (2.0 * n);
}

// Sector power: sample 0 is theta0, sample 1 is theta1, and samples 2 .. N are
// the interior points theta0 + (theta1 - theta0) i / N for i = 1 .. N-1.
inline std::uint32_t SectorSampleCount(std::uint32_t n) {
    return n < 1 ? 2 : n + 1;
}

inline double SectorSampleAngle(std::uint32_t k, std::uint32_t n, double theta0, double theta1) {
    if (k == 0) {
        return theta0;
    }
    if (k == 1) {
        return theta1;
    }
    const std::uint32_t i = k - 1;
    return (theta1 - theta0) * i / n + theta0;
}

// 4 pi h sum with the step h = pi / (2N), the horizon sample at half weight
// and without its cosine (which is 1).
template <class FieldAt>
double RadiatedPowerSum(std::uint32_t n, FieldAt fieldAt) {
    const FieldSample horizon = fieldAt(0);
    double sum = 0.5 * horizon.field * horizon.field;
    const std::uint32_t count = PowerSampleCount(n);
    for (std::uint32_t i = 1; i < count; ++i) {
        const FieldSample sample = fieldAt(i);
        sum = sum + sample.c * (sample.field * sample.field);
    }
    return 2 * sum * Pi * Pi / n;
}

// 4 pi h sum with the step h = (theta1 - theta0) / N; both end points carry
// half weight and their cosine.
template <class FieldAt>
double SectorPowerSum(std::uint32_t n, double theta0, double theta1, FieldAt fieldAt) {
    const FieldSample lower = fieldAt(0);
    double sum = lower.c * (0.5 * lower.field * lower.field);
    const FieldSample upper = fieldAt(1);
    sum = sum + upper.c * (0.5 * upper.field * upper.field);
    const std::uint32_t count = SectorSampleCount(n);
    for (std::uint32_t k = 2; k < count; ++k) {
        const FieldSample sample = fieldAt(k);
        sum = sum + sample.c * (sample.field * sample.field);
    }
    return 4 * sum * Pi * (theta1 - theta0) / n;
}

// Linear gain over an isotropic radiator: 8 pi F^2 / P, multiplied in this
// order and divided last. `Real` is the arithmetic it is carried in: double in
// the model's routines, extended precision in the pattern table, which then
// stores each gain as a double.
template <class Real>
Real GainOf(Real field, Real totalPower) {
    return 2 * field * field * 4 * static_cast<Real>(ExtendedPi) / totalPower;
}

inline double EfficiencyOf(double sectorPower, double totalPower) {
    return sectorPower / totalPower;
}

}  // namespace quandrel::unchecked
