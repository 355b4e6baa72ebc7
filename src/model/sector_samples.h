#pragma once

#include <cstdint>
#include <vector>

#include "model/field_kernel.h"
#include "model/field_lanes.h"

namespace quandrel::unchecked {

// The sample angles of a sector-power integral at N steps with their sines,
// cosines and the ground's factors, formed as a fresh evaluation forms them.
// They do not depend on the vibrator: a length search forms them once, and
// SectorSamplesAt keeps the last ones of each thread for the next call.
struct SectorSamples {
    SectorSamples() = default;
    SectorSamples(bool ideal, double eps, double epsIm, double theta0, double theta1,
                  std::uint32_t steps);

    // The sector power of the vibrator kL, kH with LengthTermsOf(kL).
    double Power(double kL, double kH, const LengthTerms& length) const;

    // The same samples' terms in columns and the ground's factors there as
    // the vector field forms them (GroundColumns::Set), for the vector field,
    // formed at the first call (a thread's samples are its own).
    const fast::AngleColumns& AngleColumns() const;
    const fast::GroundColumns& GroundColumns() const;
    // The sector's power of a field of 1 at every sample, formed with them.
    double UnitFieldPower() const;

    bool ideal;
    double eps;
    double epsIm;
    std::uint32_t n;
    double theta0;
    double theta1;
    std::vector<AngleTerms> angles;
    std::vector<GroundFactors> ground;

  private:
    mutable bool columnsFormed_ = false;
    mutable fast::AngleColumns angleColumns_;
    mutable fast::GroundColumns groundColumns_;
    mutable double unitFieldPower_ = 0;
};

// The samples for these arguments: the last ones this thread formed when they
// match bit for bit, else formed afresh. Valid until the thread's next call.
const SectorSamples& SectorSamplesAt(bool ideal, double eps, double epsIm, double theta0,
                                     double theta1, std::uint32_t steps);

}  // namespace quandrel::unchecked
