#pragma once

#include <cstddef>
#include <vector>

#include "model/field_kernel.h"

namespace quandrel::unchecked {

// The fields of one vibrator at many sample angles, in two sweeps: first the
// trigonometry of every sample's phases (the C library calls, back to back),
// then every sample's arithmetic, which has no calls left to hold the
// processor up and overlaps from sample to sample. Each field is formed by
// FieldKernel's own steps on the same values, so it is FieldKernel's bit for
// bit; samples inside the zones around s = +-1 go through FieldKernel itself.
//
// fields[k] receives the field at angles[k] over groundAt(k) (which must be
// IdealGroundFactors() over ideal ground). The fault flags the sweeps raise
// are those FieldKernel would raise at the same samples, in another order.
template <class GroundAt>
void FieldSweep(bool ideal, const AngleTerms* angles, std::size_t count, GroundAt groundAt,
                double kL, double kH, double divisor, double* fields) {
    if (ideal) {
        thread_local std::vector<PhaseCosines> cosines;
        cosines.resize(count);
        for (std::size_t k = 0; k < count; ++k) {
            const double s = angles[k].s;
            if (AwayFromZones(s)) cosines[k] = CosinesOf(PhasesAt(s, kL, kH));
        }
        for (std::size_t k = 0; k < count; ++k) {
            const AngleTerms angle = angles[k];
            fields[k] = AwayFromZones(angle.s)
                            ? FieldOfIntegrals(true, angle, groundAt(k),
                                               CosIntegralAway(angle.s, cosines[k]), 0.0, divisor)
                            : FieldKernel(true, angle, groundAt(k), kL, kH, divisor);
        }
        return;
    }
    thread_local std::vector<PhaseTrig> trig;
    trig.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double s = angles[k].s;
        if (AwayFromZones(s)) trig[k] = TrigOf(PhasesAt(s, kL, kH));
    }
    for (std::size_t k = 0; k < count; ++k) {
        const AngleTerms angle = angles[k];
        fields[k] =
            AwayFromZones(angle.s)
                ? FieldOfIntegrals(false, angle, groundAt(k), CosIntegralAway(angle.s, trig[k].cos),
                                   SinIntegralAway(angle.s, trig[k]), divisor)
                : FieldKernel(false, angle, groundAt(k), kL, kH, divisor);
    }
}

}  // namespace quandrel::unchecked
