#pragma once

#include <cstddef>
#include <vector>

#include "model/field_kernel.h"

namespace quandrel::unchecked {

// The fields of one vibrator at many sample angles, in three sweeps: first
// the arguments of the sines and cosines every sample's exact integrals take,
// then the C library calls on them, back to back with nothing else in the
// loop, then every sample's arithmetic, which has no calls left to hold the
// processor up and overlaps from sample to sample. Each field is formed by
// FieldKernel's own steps on the same values, so it is FieldKernel's bit for
// bit (with the same `zones`); samples inside the zones around s = +-1 that
// take the special forms go through FieldKernel itself, and the few samples
// whose p and q take sincos of their own (short wires, near the zenith) or
// whose sine integral takes its grazing form (near the horizon) take
// WireTrigOf in the first sweep.
//
// fields[k] receives the field at angles[k] over groundAt(k) (which must be
// IdealGroundFactors() over ideal ground). The fault flags the sweeps raise
// are those FieldKernel would raise at the same samples, in another order.

// The sweeps' working space, one per thread. For the samples whose p and q
// come from kL/2 and v, in sample order: the arguments v = s kL/2 and T, their
// sines and cosines, the angle's reciprocals of 1 + s and 1 - s, and the
// integrals C and S formed from them; for the other samples away from the
// zones, their whole trigonometry.
struct SweepTrig {
    std::vector<double> shift, phase, sinShift, cosShift, sinPhase, cosPhase;
    std::vector<double> overOnePlusS, overOneMinusS, cosIntegral, sinIntegral;
    std::vector<WireTrig> ownTrig;

    void Reserve(std::size_t count);
};

// C and S of the first `count` samples of `trig` that take their sines and
// cosines from kL/2 and v: the same steps as ExactIntegralsOfTrig, in a loop
// of arithmetic alone that the compiler runs several samples at a time.
void HalfLengthIntegrals(const LengthTerms& length, std::size_t count, SweepTrig& trig);

// The arithmetic sweep for one ground, fixed at compile time so that over
// ideal ground the sine integral, which it does not use, is not formed.
// Whether a sample's integrals come from the loop of HalfLengthIntegrals: those
// whose sines and cosines come from kL/2 and v, but for the few at grazing
// angles, whose sine integral takes its own form (ExactIntegralsOfTrig).
inline bool TrigFromHalfLengthInTheLoop(const WireAngleTerms& w) {
    return TrigFromHalfLength(w) && !GrazingSine(w);
}

// Whether a sample takes the special forms of a zone (so FieldKernel itself).
inline bool InSpecialZone(const AngleTerms& angle, Zones zones) {
    return zones == Zones::SpecialForms && !AwayFromZones(angle.s);
}

template <bool ideal, class GroundAt>
void FieldArithmeticSweep(const AngleTerms* angles, std::size_t count, GroundAt groundAt, double kL,
                          double kH, const LengthTerms& length, Zones zones, const SweepTrig& trig,
                          double* fields) {
    std::size_t fromHalfLength = 0;
    std::size_t ofTheirOwn = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const AngleTerms& angle = angles[k];
        if (InSpecialZone(angle, zones)) {
            fields[k] = FieldKernel(ideal, angle, groundAt(k), kL, kH, length);
            continue;
        }
        const WireAngleTerms w = WireAngleTermsOf(angle, kL);
        CurrentIntegrals integrals{};
        if (TrigFromHalfLengthInTheLoop(w)) {
            const std::size_t i = fromHalfLength++;
            integrals = {trig.cosIntegral[i], trig.sinIntegral[i]};
        } else {
            integrals = ExactIntegralsOfTrig(w, trig.ownTrig[ofTheirOwn++], kL, length);
        }
        fields[k] = FieldOfIntegrals(ideal, angle, groundAt(k), integrals, length.divisor);
    }
}

template <class GroundAt>
void FieldSweep(bool ideal, const AngleTerms* angles, std::size_t count, GroundAt groundAt,
                double kL, double kH, const LengthTerms& length, Zones zones, double* fields) {
    thread_local SweepTrig trig;
    trig.Reserve(count);
    std::size_t fromHalfLength = 0;
    std::size_t ofTheirOwn = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (InSpecialZone(angles[k], zones)) continue;
        const WireAngleTerms w = WireAngleTermsOf(angles[k], kL);
        if (TrigFromHalfLengthInTheLoop(w)) {
            const std::size_t i = fromHalfLength++;
            trig.shift[i] = HalfLengthShift(w, kL);
            trig.phase[i] = TopEndPhase(w, kL, kH);
            trig.overOnePlusS[i] = w.overOnePlusS;
            trig.overOneMinusS[i] = w.overOneMinusS;
        } else {
            trig.ownTrig[ofTheirOwn++] = WireTrigOf(w, kL, kH, length);
        }
    }
    for (std::size_t i = 0; i < fromHalfLength; ++i) {
        SinCos(trig.shift[i], trig.sinShift[i], trig.cosShift[i]);
        SinCos(trig.phase[i], trig.sinPhase[i], trig.cosPhase[i]);
    }
    HalfLengthIntegrals(length, fromHalfLength, trig);
    if (ideal) {
        FieldArithmeticSweep<true>(angles, count, groundAt, kL, kH, length, zones, trig, fields);
    } else {
        FieldArithmeticSweep<false>(angles, count, groundAt, kL, kH, length, zones, trig, fields);
    }
}

}  // namespace quandrel::unchecked
