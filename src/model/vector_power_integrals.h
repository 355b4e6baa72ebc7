#pragma once

#include <cstdint>

#include "model/field_kernel.h"
#include "model/field_lanes.h"

namespace quandrel::fast {

// A power integral through the vector field (field_lanes.h) and a bound on
// how far it lies from the plain integral's value over the same samples.
struct BoundedPower {
    double power;
    double bound;
};

// The total power of the vibrator kL, kH over `steps` intervals, as
// TotalPowerSamples::Power sums it (the same samples, always over ideal
// ground, the shared table of the count), with LengthTermsOf(kL); with its
// bound or without. Unchecked: the caller watches the flags.
BoundedPower BoundedTotalPowerOf(double kL, double kH, const unchecked::LengthTerms& length,
                                 std::uint32_t steps);
double TotalPowerOf(double kL, double kH, const unchecked::LengthTerms& length,
                    std::uint32_t steps);

// The samples of a sector-power integral at n steps (SectorSampleAngle) in
// columns, with the ground's factors there (not read over ideal ground).
struct SectorColumns {
    const AngleColumns& angles;
    const GroundColumns& ground;
    std::uint32_t n;
    double theta0;
    double theta1;
};

// The sector power of `vibrator` at `sector`, as SectorSamples::Power sums
// it; with its bound, for which `unitFieldPower` is the sector's power of a
// field of 1 at every sample (SectorSamples::UnitFieldPower) and
// `largestField` the largest field of the vibrator's pattern over that ground
// found elsewhere (its whole degrees, say: the sector's own samples may lie
// far below it), the bound taking the larger of it and the sector's own.
// Unchecked.
BoundedPower BoundedSectorPowerOf(const Vibrator& vibrator, const SectorColumns& sector,
                                  double unitFieldPower, double largestField);
double SectorPowerOf(const Vibrator& vibrator, const SectorColumns& sector);

// The largest field of `vibrator` at the samples of `angles` over `ground`
// (not read over ideal ground). Unchecked.
double LargestFieldOf(const Vibrator& vibrator, const AngleColumns& angles,
                      const GroundColumns& ground);

}  // namespace quandrel::fast
