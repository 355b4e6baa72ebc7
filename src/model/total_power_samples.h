#pragma once

#include <cstdint>
#include <vector>

#include "model/field_kernel.h"
#include "model/field_lanes.h"
#include "model/field_sweep.h"
#include "model/power_kernel.h"

namespace quandrel::unchecked {

// The sample angles of the total-power integral at N steps with their sines
// and cosines, formed as a fresh evaluation forms them, and the ideal ground
// that integral always uses. They depend on N alone, so each N's table is
// built once and shared by every total power at that N, in every thread.
struct TotalPowerSamples {
    explicit TotalPowerSamples(std::uint32_t steps);

    // The total power of the vibrator kL, kH with LengthTermsOf(kL).
    double Power(double kL, double kH, const LengthTerms& length) const {
        thread_local std::vector<double> fields;
        fields.resize(angles.size());
        FieldSweep(
            true, angles.data(), angles.size(), [&](std::size_t) { return ideal; }, kL, kH, length,
            Zones::ExactIntegrals, fields.data());
        return RadiatedPowerSum(n, [&](std::uint32_t i) {
            return FieldSample{fields[i], angles[i].c};
        });
    }

    std::uint32_t n;
    GroundFactors ideal;
    std::vector<AngleTerms> angles;
    // The same angles' terms in columns, for the vector field, and the total
    // power of a field of 1 at every sample, for its bounds.
    fast::AngleColumns columns;
    double unitFieldPower;
};

// The shared table for N steps; it lives as long as the program.
const TotalPowerSamples& TotalPowerSamplesAt(std::uint32_t steps);

}  // namespace quandrel::unchecked
