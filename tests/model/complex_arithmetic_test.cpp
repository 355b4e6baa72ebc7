/*
 * Checks complex routines that take real and imaginary parts as separate doubles and write results
 * through reference parameters. Results are compared with values that can be worked out by hand,
 * and out-of-range inputs must raise a fault with a given message. A faulting call must not have
 * touched its outputs.
 */
#include "model/complex_arithmetic.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model_test_support.h"

namespace quandrel {
namespace {

using test::RaisesFault;

struct ComplexCase {
    const char* name;
    // Sum, product and quotient share this signature, so one table can drive them; CAbs and CSqrt
    // take other parameters and have their own tests.
    void (*routine)(double, double, double, double, double&, double&);
    double aRe, aIm, bRe, bIm;
    double re, im;
};

TEST(ComplexArithmetic, BinaryRoutinesGiveTheTextbookResults) {
    const ComplexCase rows[] = {
        {"sum", CAdd, 1, 2, 3, 4, 4, 6},
        {"product", CMul, 1, 2, 3, 4, -5, 10},
        {"quotient", CDiv, 1, 2, 3, 4, 0.44, 0.08},
        {"quotient by a real", CDiv, 3, -6, 3, 0, 1, -2},
    };
    for (const ComplexCase& row : rows) {
        SCOPED_TRACE(row.name);
        double re = 0;
        double im = 0;
        row.routine(row.aRe, row.aIm, row.bRe, row.bIm, re, im);
        // The quotient (1 + 2i) / (3 + 4i) is (11 + 2i) / 25; 0.44 has no exact double, hence a
        // comparison within a few units in the last place.
        EXPECT_DOUBLE_EQ(re, row.re);
        EXPECT_DOUBLE_EQ(im, row.im);
    }
}

TEST(ComplexArithmetic, AbsoluteValue) {
    double abs = 0;
    CAbs(3, 4, abs);
    EXPECT_EQ(abs, 5);
    CAbs(-3, -4, abs);
    EXPECT_EQ(abs, 5);
}

TEST(ComplexArithmetic, SquareRootIsThePrincipalRoot) {
    const struct {
        const char* name;
        double zRe, zIm;
        double re, im;
    } rows[] = {
        {"upper half-plane", 3, 4, 2, 1},
        {"lower half-plane", 3, -4, 2, -1},
        {"positive real", 2, 0, std::sqrt(2.0), 0},
        // No caller passes a negative real part; it still gets the principal root.
        {"negative real", -4, 0, 0, 2},
        {"second quadrant", -3, 4, 1, 2},
        {"third quadrant", -3, -4, 1, -2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        double re = 0;
        double im = 0;
        CSqrt(row.zRe, row.zIm, re, im);
        // The tolerance is absolute because some expected parts are zero.
        EXPECT_NEAR(re, row.re, 1e-15);
        EXPECT_NEAR(im, row.im, 1e-15);
    }
}

TEST(ComplexArithmetic, SquareRootOfTheInitialGroundTermLiesInTheFourthQuadrant) {
    const double c = std::cos(13 * test::Degree);
    double re = 0;
    double im = 0;
    // The argument is about 12.05 - 6.43i and its root about 3.59 - 0.90i; only the signs are
    // pinned.
    CSqrt(13 - c * c, -90.0 / 14, re, im);
    EXPECT_GT(re, 0);
    EXPECT_LT(im, 0);
}

TEST(ComplexArithmetic, FaultsAreRaisedAndLeaveTheOutputsAlone) {
    double re = 7;
    double im = 7;
    // A zero divisor makes both quotients 0/0.
    EXPECT_TRUE(RaisesFault(
        [&] {
            CDiv(1, 2, 0, 0, re, im);
            return re;
        },
        "Invalid floating point operation"));
    // A divisor whose squared magnitude underflows to zero.
    EXPECT_TRUE(RaisesFault(
        [&] {
            // 1e-200 squared is zero in doubles, but the numerators are not, so this is a division
            // by zero rather than 0/0.
            CDiv(1, 2, 1e-200, 0, re, im);
            return re;
        },
        "Floating point division by zero"));
    EXPECT_TRUE(RaisesFault(
        [&] {
            // A zero real part with a non-zero imaginary part faults, so callers must keep zRe
            // away from zero.
            CSqrt(0, 4, re, im);
            return re;
        },
        "Floating point division by zero"));
    // The divisor's squared magnitude leaves the double range.
    EXPECT_TRUE(RaisesFault(
        [&] {
            CDiv(1, 1, 1e200, 1e200, re, im);
            return re;
        },
        "Floating point overflow"));
    EXPECT_TRUE(RaisesFault(
        [&] {
            double abs = 0;
            // The square overflows although the absolute value itself, 1e200, would fit a double.
            CAbs(1e200, 0, abs);
            return abs;
        },
        "Floating point overflow"));
    // The CDiv and CSqrt calls above share these two variables, so the initial 7 surviving here
    // covers each of them.
    EXPECT_EQ(re, 7);
    EXPECT_EQ(im, 7);
}

}  // namespace
}  // namespace quandrel
