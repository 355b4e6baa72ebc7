#pragma once

#include <cstddef>
#include <vector>

#include "model/field_kernel.h"

namespace quandrel::unchecked {

// The fields of one vibrator at many sample angles, in two sweeps: first the
// sines and cosines every sample's exact integrals take (the C library
// calls, back to back), then every sample's arithmetic, which has no calls
// left to hold the processor up and overlaps from sample to sample. Each
// field is formed by FieldKernel's own steps on the same values, so it is
// FieldKernel's bit for bit; samples inside the zones around s = +-1 go
// through FieldKernel itself.
//
// fields[k] receives the field at angles[k] over groundAt(k) (which must be
// IdealGroundFactors() over ideal ground). The fault flags the sweeps raise
// are those FieldKernel would raise at the same samples, in another order.
// The arithmetic sweep for one ground, fixed at compile time so that over
// ideal ground the sine integral, which it does not use, is not formed.
template <bool ideal, class GroundAt>
void FieldArithmeticSweep(const AngleTerms* angles, std::size_t count, GroundAt groundAt, double kL,
                          double kH, const LengthTerms& length, const WireTrig* trig,
                          double* fields) {
    for (std::size_t k = 0; k < count; ++k) {
        const AngleTerms& angle = angles[k];
        fields[k] =
            AwayFromZones(angle.s)
                ? FieldOfIntegrals(ideal, angle, groundAt(k),
                                   ExactIntegralsOfTrig(WireAngleTermsOf(angle, kL), trig[k], kL),
                                   length.divisor)
                : FieldKernel(ideal, angle, groundAt(k), kL, kH, length);
    }
}

template <class GroundAt>
void FieldSweep(bool ideal, const AngleTerms* angles, std::size_t count, GroundAt groundAt,
                double kL, double kH, const LengthTerms& length, double* fields) {
    thread_local std::vector<WireTrig> trig;
    trig.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        if (AwayFromZones(angles[k].s)) {
            trig[k] = WireTrigOf(WireAngleTermsOf(angles[k], kL), kL, kH, length);
        }
    }
    if (ideal) {
        FieldArithmeticSweep<true>(angles, count, groundAt, kL, kH, length, trig.data(), fields);
    } else {
        FieldArithmeticSweep<false>(angles, count, groundAt, kL, kH, length, trig.data(), fields);
    }
}

}  // namespace quandrel::unchecked
