#include "model/field_pattern.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "model/complex_arithmetic.h"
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
    const unchecked::BasicReflection<double> reflection =
        unchecked::ReflectionAt(unchecked::AngleTermsAt(In::theta), In::eps,
                                unchecked::PermittivityImag(false, In::sigma, In::f));
    EXPECT_TRUE(MatchesFigure(reflection.gammaRe, -0.0629904, 7));
    EXPECT_TRUE(MatchesFigure(reflection.gammaIm, -0.1070960, 7));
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

// The field as the model defines it, step by step through the public complex
// routines and current integrals, with nothing shared or skipped.
double PlainFieldPattern(bool ideal, double theta, double kL, double kH, double eps, double sigma,
                         double f) {
    const double c = std::cos(theta);
    double gammaRe = 1;
    double gammaIm = 0;
    double sumRe = 0, sumIm = 0;
    const double a = std::fabs(std::sin(theta));
    const double epsIm = (-18000 * sigma) / f;
    if (!ideal) {
        const double sine = std::sin(theta);
        double rootRe = 0, rootIm = 0, differenceRe = 0, differenceIm = 0;
        // eps - cos^2 theta, formed as (eps - 1) + sin^2 theta.
        CSqrt((eps - 1) + sine * sine, epsIm, rootRe, rootIm);
        CAdd(eps * a, epsIm * a, rootRe, rootIm, sumRe, sumIm);
        CAdd(eps * a, epsIm * a, -rootRe, -rootIm, differenceRe, differenceIm);
        CDiv(differenceRe, differenceIm, sumRe, sumIm, gammaRe, gammaIm);
    }
    double plusRe = 0, plusIm = 0, minusRe = 0, minusIm = 0, jMinusRe = 0, jMinusIm = 0;
    if (gammaRe < -15.0 / 16) {
        // Near -1: 1 + Gamma = 2 eps_c a / D and 1 - Gamma = 2 - (1 + Gamma).
        CDiv(2 * (eps * a), 2 * (epsIm * a), sumRe, sumIm, plusRe, plusIm);
        CAdd(2, 0, -plusRe, -plusIm, minusRe, minusIm);
    } else {
        CAdd(1, 0, gammaRe, gammaIm, plusRe, plusIm);
        CAdd(1, 0, -gammaRe, -gammaIm, minusRe, minusIm);
    }
    CMul(0, 1, minusRe, minusIm, jMinusRe, jMinusIm);
    const double C = RadIntegralCos(theta, kL, kH);
    const double S = ideal ? 0 : RadIntegralSin(theta, kL, kH);
    double directRe = 0, directIm = 0, imageRe = 0, imageIm = 0, totalRe = 0, totalIm = 0;
    CMul(C, 0, plusRe, plusIm, directRe, directIm);
    CMul(S, 0, jMinusRe, jMinusIm, imageRe, imageIm);
    CAdd(directRe, directIm, imageRe, imageIm, totalRe, totalIm);
    double m = 0;
    CAbs(totalRe, totalIm, m);
    double t = std::sin(kL);
    if (std::fabs(t) < 1e-7) t = 1;
    return m * c / (2 * std::fabs(t));
}

// FieldPattern forms the angle's terms once, each phase's sine and cosine in
// one call, and over ideal ground takes |2C| for the complex magnitude: it
// must give the very bits of the plain steps, over both grounds, at angles
// from the horizon through the zenith zone to the far side, for lengths from
// short wires around the switch to the loop current and heights up to tall
// installations.
TEST(FieldPattern, GivesTheBitsOfThePlainSteps) {
    std::vector<double> angles;
    for (int i = 0; i <= 3600; ++i) angles.push_back(i * Pi / 3600);
    for (double zenith : {1.5705, 1.5706, Pi / 2 - 4.4e-4, Pi / 2 - 4.5e-4, Pi / 2}) {
        angles.push_back(zenith);
    }
    const double lengths[] = {1e-5, 0.05, Pi / 2, 2 * Pi * 0.3, Pi - 0.99e-7, Pi, 7.3, 31.4};
    const double heights[] = {0, 0.3, 2 * Pi * 0.3, 2 * Pi * 7, 2 * Pi * 25};
    const struct {
        double eps, sigma, f;
    } grounds[] = {{13, 0.005, 14}, {4, 0.001, 1.8}, {80, 5, 30}};
    for (double theta : angles) {
        for (double kL : lengths) {
            for (double kH : heights) {
                for (const auto& g : grounds) {
                    for (bool ideal : {true, false}) {
                        const double fast = FieldPattern(ideal, theta, kL, kH, g.eps, g.sigma, g.f);
                        const double plain =
                            PlainFieldPattern(ideal, theta, kL, kH, g.eps, g.sigma, g.f);
                        if (!test::SameBits(fast, plain)) {
                            ADD_FAILURE() << (ideal ? "ideal" : "real") << " theta " << theta
                                          << " kL " << kL << " kH " << kH << " eps " << g.eps;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace quandrel
