#include <cmath>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "model/power_kernel.h"

namespace quandrel {
namespace {

// The compiler merges a sine and a cosine of the same angle into one sincos
// call where it sees both, and not elsewhere; the field of a precomputed angle
// is bit-identical to a fresh one only if the C library's sincos gives the
// very bits of its sin and cos. The calls go through volatile pointers so that
// the compiler cannot merge them here.
double (*volatile separateSin)(double) = std::sin;
double (*volatile separateCos)(double) = std::cos;
void (*volatile combinedSinCos)(double, double*, double*) = ::sincos;

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSinCosAgree(double x) {
    double s = 0;
    double c = 0;
    combinedSinCos(x, &s, &c);
    if (!SameBits(s, separateSin(x)) || !SameBits(c, separateCos(x))) {
        ADD_FAILURE() << "sincos differs from sin, cos at " << x;
    }
}

TEST(MathLibrary, SinCosGivesTheBitsOfSinAndCos) {
    for (std::uint32_t n : {180u, 360u, 720u, 1440u}) {
        for (std::uint32_t i = 0; i <= 2 * n; ++i) {
            ExpectSinCosAgree(unchecked::PowerSampleAngle(i, n));
            ExpectSinCosAgree(unchecked::SectorSampleAngle(i, n, 0.1, 1.4));
        }
    }
    // Phases of the current integrals reach a few tens of radians.
    for (int i = 0; i < 200000; ++i) {
        ExpectSinCosAgree(-50 + i * 5e-4);
    }
}

}  // namespace
}  // namespace quandrel
