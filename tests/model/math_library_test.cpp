#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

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

// The ideal-ground kernel takes |2C| for sqrt((2C)^2). In binary arithmetic
// with rounding to nearest the square root of a rounded square gives the
// magnitude back exactly while the square is a normal number; checked on
// random magnitudes over the whole exponent range the kernel allows, and at
// its ends.
TEST(MathLibrary, SquareRootOfASquareIsTheMagnitude) {
    double (*volatile root)(double) = std::sqrt;
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> mantissa(1, 2);
    std::uniform_int_distribution<int> exponent(-500, 499);
    std::vector<double> magnitudes = {0x1p-500, 0x1p500, std::nextafter(0x1p500, 0.0),
                                      std::nextafter(0x1p-500, 1.0)};
    for (int i = 0; i < 2000000; ++i) {
        magnitudes.push_back(std::ldexp(mantissa(random), exponent(random)));
    }
    for (double x : magnitudes) {
        for (double signed_x : {x, -x}) {
            const volatile double square = signed_x * signed_x;
            if (!SameBits(root(square), x)) ADD_FAILURE() << "at " << signed_x;
        }
    }
}

}  // namespace
}  // namespace quandrel
