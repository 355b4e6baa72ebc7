#include "model/field_pattern.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model/field_kernel.h"
#include "model_test_support.h"

namespace quandrel {
namespace {

using test::Degree;
using test::InitialInputs;
using test::MatchesFigure;
using test::RaisesFault;

TEST(FieldPattern, QuarterWaveOnIdealGround) {
    const struct {
        const char* name;
        double degrees;
        double figure;
    } rows[] = {
        {"horizon", 0, 1.0000000},
        {"30 degrees", 30, 0.8164966},
        {"60 degrees", 60, 0.4177937},
        {"89 degrees", 89, 0.0137081},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(MatchesFigure(
            FieldPattern(true, row.degrees * Degree, Pi / 2, 0, 13, 0.005, 14), row.figure, 7));
    }
}

TEST(FieldPattern, CurrentIntegralsAwayFromAndInsideTheZenithZones) {
    const struct {
        const char* name;
        double (*integral)(double, double, double);
        double theta, kL, kH;
        double figure;
    } rows[] = {
        {"cosine, closed form", RadIntegralCos, 0.3, 1.7, 0.9, 1.0084708},
        {"sine, closed form", RadIntegralSin, 0.3, 1.7, 0.9, 0.4887483},
        // Inside the zone the special forms give these, not the true integrals
        // -0.2414537 and 1.2356403.
        {"cosine, zenith zone", RadIntegralCos, 1.5705, 2, 1, -0.3825737},
        {"sine, zenith zone", RadIntegralSin, 1.5705, 2, 1, 0.7406440},
        {"cosine, mirror zone", RadIntegralCos, -1.5705, 2, 1, -0.3825737},
        {"sine, mirror zone", RadIntegralSin, -1.5705, 2, 1, -0.7406440},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(MatchesFigure(row.integral(row.theta, row.kL, row.kH), row.figure, 7));
    }
}

TEST(FieldPattern, InitialInputsOverBothGrounds) {
    using In = InitialInputs;
    double gammaRe = 0;
    double gammaIm = 0;
    unchecked::RealGroundReflection(unchecked::AngleTermsAt(In::theta), In::eps,
                                    unchecked::PermittivityImag(false, In::sigma, In::f), gammaRe,
                                    gammaIm);
    EXPECT_TRUE(MatchesFigure(gammaRe, -0.0629904, 7));
    EXPECT_TRUE(MatchesFigure(gammaIm, -0.1070960, 7));
    EXPECT_EQ(unchecked::PermittivityImag(false, In::sigma, In::f), -90.0 / 14);

    EXPECT_TRUE(MatchesFigure(
        FieldPattern(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f), 0.4252756, 7));
    EXPECT_TRUE(MatchesFigure(
        FieldPattern(true, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f), 0.8264918, 7));
    // Beyond the zenith the field changes sign.
    EXPECT_TRUE(MatchesFigure(
        FieldPattern(false, 80 * Degree, In::kL, In::kH, In::eps, In::sigma, In::f), 0.1035898, 7));
    EXPECT_TRUE(
        MatchesFigure(FieldPattern(false, 100 * Degree, In::kL, In::kH, In::eps, In::sigma, In::f),
                      -0.1035898, 7));
}

TEST(FieldPattern, VanishesAtTheZenithAndOverRealGroundAtTheHorizon) {
    using In = InitialInputs;
    const double zenith = Pi / 2;
    // The quarter wave at kH = 0: C vanishes at the exact zenith; the double
    // nearest pi/2 lies 6e-17 below it, where C is of order (pi/2 - theta)^2.
    EXPECT_LT(std::fabs(FieldPattern(true, zenith, Pi / 2, 0, In::eps, In::sigma, In::f)), 1e-45);
    for (bool ideal : {true, false}) {
        SCOPED_TRACE(ideal ? "ideal ground" : "real ground");
        const double atZenith =
            FieldPattern(ideal, zenith, In::kL, In::kH, In::eps, In::sigma, In::f);
        const double at13 =
            FieldPattern(ideal, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f);
        EXPECT_LT(std::fabs(atZenith), 1e-15 * std::fabs(at13));
    }
    EXPECT_LT(std::fabs(FieldPattern(false, 0, In::kL, In::kH, In::eps, In::sigma, In::f)), 1e-15);
}

// The field is referred to the base current sin kL unless that is below 1e-7,
// where the loop current 1 takes its place.
TEST(FieldPattern, BaseCurrentNormaliserSwitchesToTheLoopCurrent) {
    const struct {
        const char* name;
        double kL;
        double normaliser;
    } rows[] = {
        {"half wave", Pi, 1},
        {"whole wave", 2 * Pi, 1},
        {"just inside the switch", Pi - 9e-8, 1},
        {"just outside the switch", Pi - 2e-7, std::sin(Pi - 2e-7)},
        {"quarter wave", Pi / 2, 1},
        {"three eighths wave", 0.75 * Pi, std::sin(0.75 * Pi)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (double degrees : {0.0, 13.0, 45.0, 80.0}) {
            const double theta = degrees * Degree;
            const double expected =
                std::fabs(RadIntegralCos(theta, row.kL, 0)) * std::cos(theta) / row.normaliser;
            EXPECT_NEAR(FieldPattern(true, theta, row.kL, 0, 13, 0.005, 14), expected,
                        1e-14 * std::fabs(expected));
        }
    }
}

TEST(FieldPattern, IdealGroundReadsNoGroundParameters) {
    using In = InitialInputs;
    const double reference =
        FieldPattern(true, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f);
    EXPECT_EQ(FieldPattern(true, In::theta, In::kL, In::kH, 1e300, 1e300, 1e-300), reference);
    EXPECT_EQ(FieldPattern(true, In::theta, In::kL, In::kH, 0, 0, 0), reference);
}

TEST(FieldPattern, AbsurdGroundRaisesAFault) {
    using In = InitialInputs;
    EXPECT_TRUE(RaisesFault(
        [] { return FieldPattern(false, In::theta, In::kL, In::kH, 1e200, In::sigma, In::f); },
        "Floating point overflow"));
    EXPECT_TRUE(RaisesFault(
        [] { return FieldPattern(false, In::theta, In::kL, In::kH, In::eps, In::sigma, 0); },
        "Floating point division by zero"));
}

}  // namespace
}  // namespace quandrel
