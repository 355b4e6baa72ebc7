#include "model/field_sweep.h"

namespace quandrel::unchecked {

void SweepTrig::Reserve(std::size_t count) {
    for (std::vector<double>* v : {&shift, &phase, &sinShift, &cosShift, &sinPhase, &cosPhase,
                                   &overOnePlusS, &overOneMinusS, &cosIntegral, &sinIntegral}) {
        v->resize(count);
    }
    ownTrig.resize(count);
}

namespace {

// The arrays are told apart (restrict) so that the compiler may run the loop
// several samples at a time; each sample's steps stay exactly its own.
void IntegralsOfHalfLengthTrig(const LengthTerms length, std::size_t count,
                               const double* __restrict sinShift, const double* __restrict cosShift,
                               const double* __restrict sinPhase, const double* __restrict cosPhase,
                               const double* __restrict overOnePlusS,
                               const double* __restrict overOneMinusS,
                               double* __restrict cosIntegral, double* __restrict sinIntegral) {
    for (std::size_t i = 0; i < count; ++i) {
        WireTrig t;
        HalfLengthTrig(length, sinShift[i], cosShift[i], t);
        t.sinT = sinPhase[i];
        t.cosT = cosPhase[i];
        const CurrentIntegrals integrals =
            TurnedToTopEnd(t, CosineIntegralSum(overOnePlusS[i], overOneMinusS[i], t),
                           ClosedSineIntegralSum(overOnePlusS[i], overOneMinusS[i], t));
        cosIntegral[i] = integrals.cos;
        sinIntegral[i] = integrals.sin;
    }
}

}  // namespace

void HalfLengthIntegrals(const LengthTerms& length, std::size_t count, SweepTrig& trig) {
    IntegralsOfHalfLengthTrig(length, count, trig.sinShift.data(), trig.cosShift.data(),
                              trig.sinPhase.data(), trig.cosPhase.data(), trig.overOnePlusS.data(),
                              trig.overOneMinusS.data(), trig.cosIntegral.data(),
                              trig.sinIntegral.data());
}

}  // namespace quandrel::unchecked
