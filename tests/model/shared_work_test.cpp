// The power integrals share work between calls and between routines: the
// sample angles' sines and cosines come from a table per step count, and a
// command forms the total power once for its pattern, gain and efficiency.
// Each shared piece must give the very bits of the plain trapezoid sums over
// FieldPattern, written here step by step as the model defines them.
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/field_kernel.h"
#include "model/field_pattern.h"
#include "model/near_zero_threshold.h"
#include "model/power_integrals.h"
#include "model_test_support.h"
#include "platform/fp_fault.h"

namespace quandrel {
namespace {

using test::Degree;
using test::InitialInputs;
using test::SameBits;
using In = InitialInputs;

// The field the integrals take at a sample: FieldPattern's, but for the
// current's exact integrals within 1e-7 of s = +-1, where FieldPattern takes
// the special forms (unchecked::Zones).
double IntegrandField(bool ideal, double theta, double kL, double kH) {
    if (std::fabs(std::sin(theta) - 1) > NearZeroThreshold) {
        return FieldPattern(ideal, theta, kL, kH, In::eps, In::sigma, In::f);
    }
    const unchecked::AngleTerms angle = unchecked::AngleTermsAt(theta);
    const double epsIm = unchecked::PermittivityImag(ideal, In::sigma, In::f);
    return unchecked::FieldKernel(ideal, angle,
                                  unchecked::GroundFactorsAt(ideal, angle, In::eps, epsIm), kL, kH,
                                  unchecked::LengthTermsOf(kL), unchecked::Zones::ExactIntegrals);
}

double PlainRadiatedPower(double kL, double kH, std::uint32_t n) {
    const double f0 = IntegrandField(true, 0, kL, kH);
    double sum = 0.5 * f0 * f0;
    for (std::uint32_t i = 1; i < n; ++i) {
        const double theta = i * Pi / (2.0 * n);
        const double fi = IntegrandField(true, theta, kL, kH);
        sum = sum + std::cos(theta) * (fi * fi);
    }
    return 2 * sum * Pi * Pi / n;
}

double PlainSectorPower(bool ideal, double kL, double kH, double theta0, double theta1,
                        std::uint32_t n) {
    const double fa = IntegrandField(ideal, theta0, kL, kH);
    double sum = std::cos(theta0) * (0.5 * fa * fa);
    const double fb = IntegrandField(ideal, theta1, kL, kH);
    sum = sum + std::cos(theta1) * (0.5 * fb * fb);
    for (std::uint32_t i = 1; i < n; ++i) {
        const double theta = (theta1 - theta0) * i / n + theta0;
        const double fi = IntegrandField(ideal, theta, kL, kH);
        sum = sum + std::cos(theta) * (fi * fi);
    }
    return 4 * sum * Pi * (theta1 - theta0) / n;
}

double PlainGain(bool ideal, double theta, double kL, double kH, std::uint32_t n) {
    const double field = FieldPattern(ideal, theta, kL, kH, In::eps, In::sigma, In::f);
    return 2 * field * field * 4 * Pi / PlainRadiatedPower(kL, kH, n);
}

struct Case {
    bool ideal;
    double theta;
    double kL;
    double kH;
};

// Both grounds; lengths across the switch of the base-current normaliser and
// several half waves; heights over each step-count threshold; angles from the
// horizon into the zenith zone of the current integrals.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (bool ideal : {true, false}) {
        for (double kL : {0.05, Pi / 2, In::kL, Pi - 0.99e-7, Pi, 2 * Pi * 1.3}) {
            for (double kH : {0.0, In::kH, 2 * Pi * 7, 2 * Pi * 25}) {
                for (double theta : {0.0, In::theta, 1.5705, Pi / 2}) {
                    cases.push_back({ideal, theta, kL, kH});
                }
            }
        }
    }
    return cases;
}

// Step counts alternate, as the windows' and a study's threads may ask for
// them, so every table is fetched afresh at least once; 5760 and more put
// samples of the total power into the zenith's zone.
const std::uint32_t StepCounts[] = {180, 1, 1440, 7, 360, 180, 720, 5760};

TEST(SharedWork, PowerIntegralsGiveTheBitsOfThePlainSums) {
    for (std::uint32_t n : StepCounts) {
        for (const Case& c : Cases()) {
            SCOPED_TRACE(::testing::Message()
                         << "N " << n << (c.ideal ? " ideal" : " real") << " theta " << c.theta
                         << " kL " << c.kL << " kH " << c.kH);
            const double power = RadiatedPower(c.kL, c.kH, In::eps, In::sigma, In::f, n);
            EXPECT_TRUE(SameBits(power, PlainRadiatedPower(c.kL, c.kH, n)));
            EXPECT_TRUE(SameBits(Gain(c.ideal, c.theta, c.kL, c.kH, In::eps, In::sigma, In::f, n),
                                 PlainGain(c.ideal, c.theta, c.kL, c.kH, n)));
            const double top = c.theta > 0 ? c.theta : 20 * Degree;
            const double sector =
                SectorPower(c.ideal, c.kL, c.kH, In::eps, In::sigma, In::f, 0, top, n);
            EXPECT_TRUE(SameBits(sector, PlainSectorPower(c.ideal, c.kL, c.kH, 0, top, n)));
            EXPECT_TRUE(SameBits(
                SectorEfficiency(c.ideal, c.kL, c.kH, In::eps, In::sigma, In::f, 0, top, n),
                sector / PlainRadiatedPower(c.kL, c.kH, n)));
        }
    }
}

TEST(SharedWork, GivenTotalPowerGivesTheBitsOfTheRoutinesThatFormIt) {
    for (std::uint32_t n : {180u, 1440u}) {
        for (const Case& c : Cases()) {
            SCOPED_TRACE(::testing::Message()
                         << "N " << n << (c.ideal ? " ideal" : " real") << " theta " << c.theta
                         << " kL " << c.kL << " kH " << c.kH);
            const double power = RadiatedPower(c.kL, c.kH, In::eps, In::sigma, In::f, n);
            EXPECT_TRUE(SameBits(
                GainOverPower(c.ideal, c.theta, c.kL, c.kH, In::eps, In::sigma, In::f, power),
                Gain(c.ideal, c.theta, c.kL, c.kH, In::eps, In::sigma, In::f, n)));
            EXPECT_TRUE(
                SameBits(SectorEfficiencyOverPower(c.ideal, c.kL, c.kH, In::eps, In::sigma, In::f,
                                                   10 * Degree, 50 * Degree, n, power),
                         SectorEfficiency(c.ideal, c.kL, c.kH, In::eps, In::sigma, In::f,
                                          10 * Degree, 50 * Degree, n)));
        }
    }
}

// Threads fetch the shared tables at once and each keeps its own last one.
TEST(SharedWork, ThreadsShareTheTablesSafely) {
    std::vector<double> expected;
    for (std::uint32_t n : StepCounts) {
        expected.push_back(RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f, n));
    }
    std::vector<std::vector<double>> results(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                for (std::uint32_t n : StepCounts) {
                    results[t].push_back(
                        RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f, n));
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<double>& result : results) {
        ASSERT_EQ(result.size(), 20 * expected.size());
        for (std::size_t k = 0; k < result.size(); ++k) {
            EXPECT_TRUE(SameBits(result[k], expected[k % expected.size()])) << k;
        }
    }
}

// What a sector efficiency gives over one ground: its bits, or its fault.
struct Outcome {
    double value = 0;
    std::string fault;
};

Outcome EfficiencyOver(double eps, double sigma, double f) {
    Outcome outcome;
    try {
        outcome.value = SectorEfficiency(false, In::kL, In::kH, eps, sigma, f, 0, 20 * Degree, 180);
    } catch (const FloatingPointFault& fault) {
        outcome.fault = fault.what();
    }
    return outcome;
}

// Each thread keeps the last sector's samples and ground factors. A thread
// that changes grounds, meets a ground whose factors overflow and comes back
// must give what a thread forming everything afresh gives, fault for fault.
TEST(SharedWork, KeptGroundWorkGivesWhatFreshWorkGives) {
    struct Ground {
        double eps, sigma, f;
    };
    const Ground grounds[] = {{In::eps, In::sigma, In::f},
                              {1e200, In::sigma, In::f},
                              {1e200, In::sigma, In::f},
                              {In::eps, In::sigma, In::f},
                              {4, 1e-3, 7},
                              {In::eps, In::sigma, In::f}};
    for (const Ground& g : grounds) {
        SCOPED_TRACE(::testing::Message() << "eps " << g.eps << " sigma " << g.sigma);
        const Outcome kept = EfficiencyOver(g.eps, g.sigma, g.f);
        Outcome fresh;
        std::thread([&] { fresh = EfficiencyOver(g.eps, g.sigma, g.f); }).join();
        EXPECT_EQ(kept.fault, fresh.fault);
        EXPECT_TRUE(SameBits(kept.value, fresh.value));
    }
    EXPECT_EQ(EfficiencyOver(1e200, In::sigma, In::f).fault, "Floating point overflow");
}

}  // namespace
}  // namespace quandrel
