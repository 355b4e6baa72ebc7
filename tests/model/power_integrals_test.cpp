#include "model/power_integrals.h"

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model_test_support.h"

namespace quandrel {
namespace {

using test::Degree;
using test::InitialInputs;
using test::MatchesFigure;
using test::RaisesFault;
using test::StepsOverride;
using In = InitialInputs;

constexpr double QuarterWave = Pi / 2;
constexpr double HalfWave = Pi;
constexpr double SectorTop = 20 * Degree;

double Ohms(double power) {
    return power * 15 / Pi;
}
double Dbi(double gain) {
    return 10 * std::log10(gain);
}

struct Figure {
    const char* name;
    double (*value)();
    double figure;
    int decimals;
    double drift;  // the relative change allowed at 360 to 1440 steps
};

// Powers and gains converge to better than 1e-9, efficiencies to a few ppm.
constexpr double PowerDrift = 1e-9;
constexpr double EfficiencyDrift = 1e-5;

// The published figures, all at 180 steps.
const Figure Figures[] = {
    {"quarter wave power", [] { return RadiatedPower(QuarterWave, 0, 13, 0.005, 14); }, 7.658114, 6,
     PowerDrift},
    {"quarter wave resistance", [] { return Ohms(RadiatedPower(QuarterWave, 0, 13, 0.005, 14)); },
     36.5648, 4, PowerDrift},
    {"quarter wave gain", [] { return Gain(true, 0, QuarterWave, 0, 13, 0.005, 14); }, 3.281845, 6,
     PowerDrift},
    {"quarter wave dBi", [] { return Dbi(Gain(true, 0, QuarterWave, 0, 13, 0.005, 14)); }, 5.16118,
     5, PowerDrift},
    {"half wave power", [] { return RadiatedPower(HalfWave, 0, 13, 0.005, 14); }, 20.84842, 5,
     PowerDrift},
    {"half wave resistance", [] { return Ohms(RadiatedPower(HalfWave, 0, 13, 0.005, 14)); },
     99.5439, 4, PowerDrift},
    {"half wave gain", [] { return Gain(true, 0, HalfWave, 0, 13, 0.005, 14); }, 4.821995, 6,
     PowerDrift},
    {"half wave dBi", [] { return Dbi(Gain(true, 0, HalfWave, 0, 13, 0.005, 14)); }, 6.83227, 5,
     PowerDrift},
    {"initial power", [] { return RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f); },
     3.937139, 6, PowerDrift},
    {"initial resistance",
     [] { return Ohms(RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f)); }, 18.7985, 4,
     PowerDrift},
    {"initial gain, ideal ground",
     [] { return Gain(true, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f); }, 4.360499, 6,
     PowerDrift},
    {"initial dBi, ideal ground",
     [] { return Dbi(Gain(true, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f)); }, 6.39536,
     5, PowerDrift},
    {"initial gain, real ground",
     [] { return Gain(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f); }, 1.154516, 6,
     PowerDrift},
    {"initial dBi, real ground",
     [] { return Dbi(Gain(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f)); }, 0.62400,
     5, PowerDrift},
    {"initial sector efficiency, ideal ground",
     [] { return SectorEfficiency(true, In::kL, In::kH, In::eps, In::sigma, In::f, 0, SectorTop); },
     0.8378740, 7, EfficiencyDrift},
    {"initial sector efficiency, real ground",
     [] {
         return SectorEfficiency(false, In::kL, In::kH, In::eps, In::sigma, In::f, 0, SectorTop);
     },
     0.1357964, 7, EfficiencyDrift},
    {"quarter wave sector efficiency, ideal ground",
     [] { return SectorEfficiency(true, QuarterWave, 0, In::eps, In::sigma, In::f, 0, SectorTop); },
     0.5299654, 7, EfficiencyDrift},
    {"quarter wave sector efficiency, real ground",
     [] {
         return SectorEfficiency(false, QuarterWave, 0, In::eps, In::sigma, In::f, 0, SectorTop);
     },
     0.0788978, 7, EfficiencyDrift},
    {"quarter wave half-space efficiency, real ground",
     [] { return SectorEfficiency(false, QuarterWave, 0, In::eps, In::sigma, In::f, 0, Pi / 2); },
     0.2877450, 7, EfficiencyDrift},
};

TEST(PowerIntegrals, PublishedFigures) {
    const StepsOverride steps(180);
    for (const Figure& row : Figures) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(MatchesFigure(row.value(), row.figure, row.decimals));
    }
}

TEST(PowerIntegrals, MoreStepsChangeTheFiguresLittle) {
    double atStart[std::size(Figures)];
    {
        const StepsOverride steps(180);
        for (std::size_t i = 0; i < std::size(Figures); ++i) {
            atStart[i] = Figures[i].value();
        }
    }
    for (std::uint32_t n : {360u, 720u, 1440u}) {
        const StepsOverride steps(n);
        for (std::size_t i = 0; i < std::size(Figures); ++i) {
            SCOPED_TRACE(::testing::Message() << Figures[i].name << " at " << n << " steps");
            EXPECT_LT(std::fabs(Figures[i].value() - atStart[i]),
                      Figures[i].drift * std::fabs(atStart[i]));
        }
    }
}

// The step count given as a value is the one used, whatever the program-wide
// count holds, and gives the same bits as that count set program-wide.
TEST(PowerIntegrals, StepsGivenAsAValueReadNothingGlobal) {
    const double theta0 = 5 * Degree;
    for (std::uint32_t n : {180u, 1440u}) {
        SCOPED_TRACE(n);
        double power, gain, efficiency;
        {
            const StepsOverride steps(n);
            power = RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f);
            gain = Gain(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f);
            efficiency = SectorEfficiency(false, In::kL, In::kH, In::eps, In::sigma, In::f, theta0,
                                          SectorTop);
        }
        const StepsOverride otherSteps(n == 180 ? 720 : 180);
        EXPECT_EQ(RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f, n), power);
        EXPECT_EQ(Gain(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f, n), gain);
        EXPECT_EQ(SectorEfficiency(false, In::kL, In::kH, In::eps, In::sigma, In::f, theta0,
                                   SectorTop, n),
                  efficiency);
    }
}

TEST(PowerIntegrals, WholeHalfSpaceOverIdealGroundHoldsAllThePower) {
    const struct {
        const char* name;
        double kL, kH;
    } rows[] = {
        {"quarter wave", QuarterWave, 0},
        {"half wave", HalfWave, 0},
        {"initial inputs", In::kL, In::kH},
        {"long and high", 2 * Pi * 1.3, 2 * Pi * 2.1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(SectorEfficiency(true, row.kL, row.kH, In::eps, In::sigma, In::f, 0, Pi / 2), 1,
                    1e-12);
    }
}

TEST(PowerIntegrals, IdealGroundFiguresDoNotDependOnTheGroundParameters) {
    const struct {
        double eps, sigma, f;
    } grounds[] = {{1e6, 100, 0.1}, {1.0001, 0, 1e4}, {0, 0, 0}};
    const double power = RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f);
    const double gain = Gain(true, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f);
    const double efficiency =
        SectorEfficiency(true, In::kL, In::kH, In::eps, In::sigma, In::f, 0, SectorTop);
    for (const auto& g : grounds) {
        SCOPED_TRACE(::testing::Message()
                     << "eps " << g.eps << " sigma " << g.sigma << " f " << g.f);
        EXPECT_EQ(RadiatedPower(In::kL, In::kH, g.eps, g.sigma, g.f), power);
        EXPECT_EQ(Gain(true, In::theta, In::kL, In::kH, g.eps, g.sigma, g.f), gain);
        EXPECT_EQ(SectorEfficiency(true, In::kL, In::kH, g.eps, g.sigma, g.f, 0, SectorTop),
                  efficiency);
    }
}

TEST(PowerIntegrals, GainAtTheZenithIsBelowTheFloor) {
    for (bool ideal : {true, false}) {
        SCOPED_TRACE(ideal ? "ideal ground" : "real ground");
        EXPECT_LT(Gain(ideal, Pi / 2, In::kL, In::kH, In::eps, In::sigma, In::f), 1e-30);
        EXPECT_LT(Gain(ideal, Pi / 2, QuarterWave, 0, In::eps, In::sigma, In::f), 1e-30);
    }
}

// So short a vibrator that the square of every sample of the field, and with
// it the total power, underflows to zero.
constexpr double Vanishing = 2 * Pi * 1e-200;

TEST(PowerIntegrals, FaultsEndTheComputationInsteadOfANaNOrInfinity) {
    EXPECT_EQ(RadiatedPower(Vanishing, 0, In::eps, In::sigma, In::f), 0);
    const struct {
        const char* name;
        double (*computation)();
        const char* text;
    } rows[] = {
        {"gain of a vanishing vibrator: 0/0",
         [] { return Gain(true, In::theta, Vanishing, 0, In::eps, In::sigma, In::f); },
         "Invalid floating point operation"},
        {"efficiency of a vanishing vibrator: 0/0",
         [] {
             return SectorEfficiency(true, Vanishing, 0, In::eps, In::sigma, In::f, 0, SectorTop);
         },
         "Invalid floating point operation"},
        {"gain of a vanishing vibrator over real ground",
         [] { return Gain(false, In::theta, Vanishing, 0, In::eps, In::sigma, In::f); },
         "Invalid floating point operation"},
        {"efficiency of a vanishing vibrator over real ground",
         [] {
             return SectorEfficiency(false, Vanishing, 0, In::eps, In::sigma, In::f, 0, SectorTop);
         },
         "Invalid floating point operation"},
        // A permittivity so large that the reflection coefficient overflows.
        {"gain over absurd ground",
         [] { return Gain(false, In::theta, In::kL, In::kH, 1e200, In::sigma, In::f); },
         "Floating point overflow"},
        {"sector power over absurd ground",
         [] { return SectorPower(false, In::kL, In::kH, 1e200, In::sigma, In::f, 0, SectorTop); },
         "Floating point overflow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(RaisesFault(row.computation, row.text));
    }
}

// Zero steps would divide by zero: a fault, neither a crash nor an infinity.
// The forms that read the program-wide count never take fewer than the wire
// needs, so a program-wide 0 gives the figures at the wire's own count.
TEST(PowerIntegrals, ZeroStepsRaiseAFault) {
    EXPECT_TRUE(
        RaisesFault([] { return RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f, 0); },
                    "Floating point division by zero"));
    EXPECT_TRUE(RaisesFault(
        [] {
            return SectorPower(false, In::kL, In::kH, In::eps, In::sigma, In::f, 0, SectorTop, 0);
        },
        "Floating point division by zero"));
    const StepsOverride steps(0);
    EXPECT_EQ(RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f),
              RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f, 180));
}

// A step count given as a value is what the routines use, whatever the
// program-wide count holds (0 here, which would raise a fault if it were
// read), so threads with counts of their own agree with the program-wide
// results bit for bit.
TEST(PowerIntegrals, GivenStepCountIsUsedInPlaceOfTheProgramWideOne) {
    const auto all = [](std::uint32_t n) {
        return std::vector<double>{
            RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f, n),
            SectorPower(false, In::kL, In::kH, In::eps, In::sigma, In::f, 0, SectorTop, n),
            Gain(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f, n),
            SectorEfficiency(true, In::kL, In::kH, In::eps, In::sigma, In::f, 0, SectorTop, n),
        };
    };
    const std::uint32_t counts[] = {180, 360, 720, 1440};
    std::vector<std::vector<double>> programWide;
    for (std::uint32_t n : counts) {
        const StepsOverride steps(n);
        programWide.push_back({
            RadiatedPower(In::kL, In::kH, In::eps, In::sigma, In::f),
            SectorPower(false, In::kL, In::kH, In::eps, In::sigma, In::f, 0, SectorTop),
            Gain(false, In::theta, In::kL, In::kH, In::eps, In::sigma, In::f),
            SectorEfficiency(true, In::kL, In::kH, In::eps, In::sigma, In::f, 0, SectorTop),
        });
    }
    const StepsOverride unusable(0);
    std::vector<std::vector<double>> threaded(std::size(counts));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        threads.emplace_back([&, i] { threaded[i] = all(counts[i]); });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        SCOPED_TRACE(::testing::Message() << counts[i] << " steps");
        ASSERT_EQ(threaded[i].size(), programWide[i].size());
        for (std::size_t k = 0; k < threaded[i].size(); ++k) {
            EXPECT_EQ(std::memcmp(&threaded[i][k], &programWide[i][k], sizeof(double)), 0) << k;
        }
    }
}

}  // namespace
}  // namespace quandrel
