#include "phase_sines.h"

#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace quandrel::oracle {
namespace {

// The table's sine and cosine against MPFR's correctly rounded ones: within
// a few units of the phase's own last digit (and of 1's where the phase is
// below 1).
void ExpectAsMpfr(const Real& x) {
    Real sine, cosine, mpfrSine, mpfrCosine;
    PhaseSines::Table().Of(x, sine, cosine);
    SinCos(x, mpfrSine, mpfrCosine);
    using std::abs;
    using std::max;
    const Real allowed = 4 * max(Real(1), abs(x)) * std::numeric_limits<Real>::epsilon();
    EXPECT_LE(abs(sine - mpfrSine), allowed) << x.str(60);
    EXPECT_LE(abs(cosine - mpfrCosine), allowed) << x.str(60);
}

TEST(PhaseSines, AsMpfrsOwn) {
    const Real step = Pi() / 4096;
    const Real tiny("1e-40");
    // Zero, tiny phases, the table's entries and the halfway points between
    // them (where the series runs furthest), either side, both signs, about
    // the circle's quarters and beyond it.
    for (const Real& x : {Real(0), tiny, Real(1), step, step * 4095, step * 4096, step * 8191,
                          step * 8192, step * 8193, step * Real("0.5"), step * Real("8191.5"),
                          Pi() / 2, Pi() * 3 / 2, Real("1e-300")}) {
        for (const Real& shifted : {x, x + tiny, x - tiny}) {
            ExpectAsMpfr(shifted);
            ExpectAsMpfr(-shifted);
        }
    }
    // The phases of the tallest and longest wires, and far beyond them.
    for (const char* text : {"69115.03", "6.9e4", "123456789.123456789", "5e8", "1e13", "1e40"}) {
        ExpectAsMpfr(Real(text));
        ExpectAsMpfr(-Real(text));
    }
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> phase(-7e4, 7e4);
    for (int i = 0; i < 20000; ++i)
        ExpectAsMpfr(Real(phase(random)) * Real("1.000000000000000000000000000000000000123"));
}

}  // namespace
}  // namespace quandrel::oracle
