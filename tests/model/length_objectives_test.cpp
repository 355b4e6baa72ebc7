#include "model/length_objectives.h"

#include <gtest/gtest.h>

#include "model/power_integrals.h"
#include "model_test_support.h"

namespace quandrel {
namespace {

using test::Degree;
using test::InitialInputs;
using test::RaisesFault;
using test::SameBits;
using test::StepsOverride;
using In = InitialInputs;

// Lengths around the switch of the base-current normaliser (|sin kL| = 1e-7
// near kL = pi) and across several half waves.
const double Lengths[] = {
    0.05, Pi / 2,    2 * Pi * 0.3,   Pi - 1.01e-7, Pi - 0.99e-7,
    Pi,   Pi + 5e-8, 2 * Pi * 0.625, 2 * Pi,       2 * Pi * 1.3,
};
const double Heights[] = {0, In::kH, 2 * Pi * 2};
const std::uint32_t StepCounts[] = {180, 1440};

// An objective's value at kL over the count it takes there on its own.
template <class Objective>
double AtItsOwnCount(const Objective& objective, double kL) {
    return objective(kL, objective.StepsAt(kL));
}

// Angles include the zenith zone of the current integrals (within 4.5e-4 rad).
TEST(LengthObjectives, GainObjectiveMatchesGainBitForBit) {
    const double angles[] = {0, In::theta, 45 * Degree, 1.5705, 1.5706, Pi / 2};
    for (std::uint32_t n : StepCounts) {
        const StepsOverride steps(n);
        for (bool ideal : {true, false}) {
            for (double theta : angles) {
                for (double kH : Heights) {
                    const GainObjective objective(ideal, theta, kH, In::eps, In::sigma, In::f);
                    for (double kL : Lengths) {
                        SCOPED_TRACE(::testing::Message()
                                     << "N " << n << (ideal ? " ideal" : " real") << " theta "
                                     << theta << " kH " << kH << " kL " << kL);
                        const double expected =
                            Gain(ideal, theta, kL, kH, In::eps, In::sigma, In::f);
                        EXPECT_TRUE(SameBits(AtItsOwnCount(objective, kL), expected));
                    }
                }
            }
        }
    }
}

TEST(LengthObjectives, SectorObjectiveMatchesSectorEfficiencyBitForBit) {
    const struct {
        double theta0, theta1;
    } sectors[] = {{0, 20 * Degree}, {10 * Degree, Pi / 2}, {89.99 * Degree, Pi / 2}, {0, Pi / 2}};
    for (std::uint32_t n : StepCounts) {
        const StepsOverride steps(n);
        for (bool ideal : {true, false}) {
            for (const auto& sector : sectors) {
                for (double kH : Heights) {
                    const SectorEfficiencyObjective objective(ideal, kH, In::eps, In::sigma, In::f,
                                                              sector.theta0, sector.theta1);
                    for (double kL : Lengths) {
                        SCOPED_TRACE(::testing::Message()
                                     << "N " << n << (ideal ? " ideal" : " real") << " sector "
                                     << sector.theta0 << ".." << sector.theta1 << " kH " << kH
                                     << " kL " << kL);
                        const double expected = SectorEfficiency(
                            ideal, kL, kH, In::eps, In::sigma, In::f, sector.theta0, sector.theta1);
                        EXPECT_TRUE(SameBits(AtItsOwnCount(objective, kL), expected));
                    }
                }
            }
        }
    }
}

TEST(LengthObjectives, StepCountIsTakenAtConstruction) {
    const StepsOverride steps(180);
    const GainObjective gain(false, In::theta, In::kH, In::eps, In::sigma, In::f);
    const SectorEfficiencyObjective efficiency(false, In::kH, In::eps, In::sigma, In::f, 0,
                                               20 * Degree);
    const double gainAt180 = Gain(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f);
    const double efficiencyAt180 =
        SectorEfficiency(false, In::kL, In::kH, In::eps, In::sigma, In::f, 0, 20 * Degree);
    const StepsOverride more(1440);
    EXPECT_TRUE(SameBits(AtItsOwnCount(gain, In::kL), gainAt180));
    EXPECT_TRUE(SameBits(AtItsOwnCount(efficiency, In::kL), efficiencyAt180));
}

TEST(LengthObjectives, GivenStepCountIsUsedInPlaceOfTheProgramWideOne) {
    for (std::uint32_t n : StepCounts) {
        SCOPED_TRACE(::testing::Message() << n << " steps");
        const StepsOverride programWide(n);
        const double gainExpected =
            Gain(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f);
        const double efficiencyExpected =
            SectorEfficiency(false, In::kL, In::kH, In::eps, In::sigma, In::f, 0, 20 * Degree);
        const StepsOverride unusable(0);
        const GainObjective gain(false, In::theta, In::kH, In::eps, In::sigma, In::f, n);
        const SectorEfficiencyObjective efficiency(false, In::kH, In::eps, In::sigma, In::f, 0,
                                                   20 * Degree, n);
        EXPECT_TRUE(SameBits(AtItsOwnCount(gain, In::kL), gainExpected));
        EXPECT_TRUE(SameBits(AtItsOwnCount(efficiency, In::kL), efficiencyExpected));
    }
}

TEST(LengthObjectives, FaultsAreRaisedPerCall) {
    const double vanishing = 2 * Pi * 1e-200;
    const GainObjective gain(true, In::theta, 0, In::eps, In::sigma, In::f);
    const SectorEfficiencyObjective efficiency(true, 0, In::eps, In::sigma, In::f, 0, 20 * Degree);
    EXPECT_TRUE(RaisesFault([&] { return AtItsOwnCount(gain, vanishing); },
                            "Invalid floating point operation"));
    EXPECT_TRUE(RaisesFault([&] { return AtItsOwnCount(efficiency, vanishing); },
                            "Invalid floating point operation"));
    // The fault of one call leaves the next one unaffected.
    EXPECT_TRUE(SameBits(AtItsOwnCount(gain, In::kL),
                         Gain(true, In::theta, In::kL, 0, In::eps, In::sigma, In::f)));
}

TEST(LengthObjectives, ZeroStepsRaiseAFaultWithoutReadingPastTheSamples) {
    const StepsOverride steps(0);
    const GainObjective gain(true, In::theta, In::kH, In::eps, In::sigma, In::f);
    const SectorEfficiencyObjective efficiency(false, In::kH, In::eps, In::sigma, In::f, 0,
                                               20 * Degree);
    EXPECT_TRUE(RaisesFault([&] { return gain(In::kL, 0); }, "Floating point division by zero"));
    EXPECT_TRUE(
        RaisesFault([&] { return efficiency(In::kL, 0); }, "Floating point division by zero"));
}

// Grounds that pass the input rules yet overflow in the reflection coefficient,
// which the objectives form once at construction: construction raises nothing,
// and every evaluation the fault that Gain or SectorEfficiency would raise.
TEST(LengthObjectives, PrecomputedGroundFaultsAsTheFirstEvaluationWould) {
    const struct {
        const char* name;
        double eps, sigma, f;
    } grounds[] = {
        {"permittivity_overflows_the_divisor", 1e200, In::sigma, In::f},
        {"loss_term_overflows", In::eps, 1e300, 1e-10},
    };
    const char* const overflow = "Floating point overflow";
    for (const auto& g : grounds) {
        SCOPED_TRACE(g.name);
        EXPECT_TRUE(RaisesFault(
            [&] { return Gain(false, In::theta, In::kL, In::kH, g.eps, g.sigma, g.f); }, overflow));
        const GainObjective gain(false, In::theta, In::kH, g.eps, g.sigma, g.f);
        EXPECT_TRUE(RaisesFault([&] { return AtItsOwnCount(gain, In::kL); }, overflow));
        EXPECT_TRUE(RaisesFault([&] { return gain(2 * In::kL, 1440); }, overflow));
        EXPECT_TRUE(RaisesFault(
            [&] {
                return SectorEfficiency(false, In::kL, In::kH, g.eps, g.sigma, g.f, 0, 20 * Degree);
            },
            overflow));
        const SectorEfficiencyObjective efficiency(false, In::kH, g.eps, g.sigma, g.f, 0,
                                                   20 * Degree);
        EXPECT_TRUE(RaisesFault([&] { return AtItsOwnCount(efficiency, In::kL); }, overflow));
        EXPECT_TRUE(RaisesFault([&] { return efficiency(2 * In::kL, 1440); }, overflow));
    }
}

}  // namespace
}  // namespace quandrel
