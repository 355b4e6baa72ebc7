#include "plot/pattern_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

#include "model/field_pattern.h"
#include "model/integration_steps.h"
#include "model/power_integrals.h"
#include "model_inputs.h"
#include "platform/extended_pi.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {
namespace {

using In = test::InitialInputs;

// The step count is program-wide: every test starts at the start value and
// leaves it there.
class PatternTableTest : public ::testing::Test {
  protected:
    void SetUp() override { IntegrationSteps = 180; }
    void TearDown() override { IntegrationSteps = 180; }

    struct Built {
        PatternTable radii;
        PatternTable gains;
        double level;
    };
    static Built Build(bool ideal, double kL, double kH) {
        Built built{};
        BuildPatternTable(ideal, kL, kH, In::eps, In::sigma, In::f, built.radii, built.level,
                          &built.gains);
        return built;
    }
};

TEST_F(PatternTableTest, InitialInputsOverIdealGround) {
    const Built b = Build(true, In::kL, In::kH);
    EXPECT_NEAR(b.level, 8.0506, 5e-5);
    // Both horizons hold the maximum, up to the rounding of sin(pi) != 0.
    EXPECT_NEAR(b.level, b.gains[0], 1e-12);
    EXPECT_NEAR(b.gains[180], b.level, 1e-9);
    EXPECT_NEAR(b.gains[13], 6.3954, 5e-5);
    EXPECT_NEAR(b.radii[13], 0.9448, 5e-5);
    EXPECT_EQ(b.gains[90], -200);
    EXPECT_EQ(b.radii[90], 0);
    EXPECT_NEAR(b.radii[0], 1, 1e-15);
    EXPECT_NEAR(b.radii[180], 1, 1e-9);
}

TEST_F(PatternTableTest, InitialInputsOverRealGround) {
    const Built b = Build(false, In::kL, In::kH);
    EXPECT_NEAR(b.level, 0.7779, 5e-5);
    // At 16 degrees and at its mirror image 164, equal up to rounding.
    EXPECT_EQ(b.level, std::max(b.gains[16], b.gains[164]));
    EXPECT_NEAR(b.gains[16], b.gains[164], 1e-12);
    for (const int i : {0, 90, 180}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.gains[i], -200);
        EXPECT_EQ(b.radii[i], 0);
    }
    EXPECT_NEAR(b.radii[16], 1, 1e-15);
}

TEST_F(PatternTableTest, QuarterWaveOnIdealGroundAtZeroHeight) {
    const Built b = Build(true, Pi / 2, 0);
    EXPECT_NEAR(b.level, 5.1612, 5e-5);
    EXPECT_NEAR(b.level, b.gains[0], 1e-12);
}

// A count given as a value gives the program-wide count's table bit for bit,
// whatever the program-wide count holds meanwhile (0 would fault if read).
TEST_F(PatternTableTest, GivenStepCountIsUsedInPlaceOfTheProgramWideOne) {
    struct Case {
        double heightWl;
        std::uint32_t programWideDuringTheCall;
    };
    for (const Case c : {Case{25, 180}, Case{3, 0}}) {
        SCOPED_TRACE(c.heightWl);
        const double kH = 2 * Pi * c.heightWl;
        IntegrationSteps = 1440;
        const Built programWide = Build(false, In::kL, kH);
        IntegrationSteps = c.programWideDuringTheCall;
        Built given{};
        BuildPatternTable(false, In::kL, kH, In::eps, In::sigma, In::f, given.radii, given.level,
                          &given.gains, 1440);
        EXPECT_EQ(given.level, programWide.level);
        EXPECT_EQ(given.gains, programWide.gains);
        EXPECT_EQ(given.radii, programWide.radii);
        // The count matters here: the start value's table differs.
        IntegrationSteps = 180;
        EXPECT_NE(given.level, Build(false, In::kL, kH).level);
    }
}

TEST_F(PatternTableTest, RadiiLieInTheUnitRangeAndFollowTheGains) {
    for (const bool ideal : {true, false}) {
        SCOPED_TRACE(ideal);
        const Built b = Build(ideal, In::kL, In::kH);
        for (int i = 0; i < PatternPoints; ++i) {
            ASSERT_GE(b.radii[i], 0) << i;
            ASSERT_LE(b.radii[i], 1) << i;
            const double expected = std::max(b.gains[i] - (b.level - 30), 0.0) / 30;
            ASSERT_NEAR(b.radii[i], expected, 1e-12) << i;
        }
    }
}

TEST_F(PatternTableTest, GainsDbiAreOptional) {
    const Built withGains = Build(false, In::kL, In::kH);
    PatternTable radii;
    double level = 0;
    BuildPatternTable(false, In::kL, In::kH, In::eps, In::sigma, In::f, radii, level);
    EXPECT_EQ(radii, withGains.radii);
    EXPECT_EQ(level, withGains.level);
}

// Each thread keeps the last real ground's factors at the table's angles. A
// thread that changes grounds, meets grounds that fault and comes back must
// give what a thread forming everything afresh gives, fault for fault.
TEST_F(PatternTableTest, KeptGroundFactorsGiveWhatFreshOnesGive) {
    struct Ground {
        double eps, sigma, f;
    };
    struct Outcome {
        Built built{};
        std::string fault;
    };
    const auto buildOver = [](const Ground& g) {
        Outcome outcome;
        try {
            BuildPatternTable(false, In::kL, In::kH, g.eps, g.sigma, g.f, outcome.built.radii,
                              outcome.built.level, &outcome.built.gains);
        } catch (const FloatingPointFault& fault) {
            outcome.fault = fault.what();
        }
        return outcome;
    };
    const Ground initial{In::eps, In::sigma, In::f};
    const Ground grounds[] = {initial,
                              {In::eps, In::sigma, 0},
                              {1e200, In::sigma, In::f},
                              {1e200, In::sigma, In::f},
                              initial,
                              {4, 1e-3, 7},
                              {4, 1e-3, 7},
                              initial};
    for (const Ground& g : grounds) {
        SCOPED_TRACE(::testing::Message() << "eps " << g.eps << " f " << g.f);
        const Outcome kept = buildOver(g);
        Outcome fresh;
        std::thread([&] { fresh = buildOver(g); }).join();
        EXPECT_EQ(kept.fault, fresh.fault);
        EXPECT_EQ(std::memcmp(&kept.built.level, &fresh.built.level, sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(kept.built.gains.data(), fresh.built.gains.data(),
                              sizeof(double) * PatternPoints),
                  0);
    }
}

TEST_F(PatternTableTest, AFaultLeavesTheCallersValuesAlone) {
    // A frequency of 0 breaks the real-ground reflection; a zero-length wire
    // radiates no power, and 0 / 0 is no gain.
    struct Case {
        const char* name;
        bool ideal;
        double kL, f;
        const char* text;
    };
    const Case cases[] = {
        {"zero frequency", false, In::kL, 0, "Floating point division by zero"},
        {"no radiated power", true, 0, In::f, "Invalid floating point operation"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternTable radii;
        radii.fill(0.25);
        PatternTable gains;
        gains.fill(-7);
        double level = 42;
        try {
            BuildPatternTable(c.ideal, c.kL, In::kH, In::eps, In::sigma, c.f, radii, level, &gains);
            ADD_FAILURE() << "no fault";
        } catch (const FloatingPointFault& fault) {
            EXPECT_STREQ(fault.what(), c.text);
        }
        EXPECT_EQ(level, 42);
        for (int i = 0; i < PatternPoints; ++i) {
            ASSERT_EQ(radii[i], 0.25) << i;
            ASSERT_EQ(gains[i], -7) << i;
        }
    }
}

TEST(PatternStages, GainFloor) {
    struct Case {
        const char* name;
        double gain, dbi;
    };
    const Case cases[] = {
        {"zero", 0, -200},
        {"at the floor", 1e-20, -200},
        {"one", 1, 0},
        {"a hundred", 100, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GainDbi(c.gain), c.dbi);
    }
    // Just above the floor the logarithm is taken.
    const double aboveFloor = GainDbi(1.0000001e-20);
    EXPECT_NE(aboveFloor, -200);
    EXPECT_NEAR(aboveFloor, -200, 1e-5);
}

PatternTable Filled(double value) {
    PatternTable table;
    table.fill(value);
    return table;
}

TEST(PatternStages, WindowOfThirtyDecibels) {
    // The worked example: the maximum is 5.1 dBi, so the floor is -24.9 dBi.
    PatternTable gains = Filled(-200);
    gains[10] = 5.1;
    gains[20] = -9.9;
    gains[30] = -24.9;
    gains[40] = -30;
    gains[50] = -24.8;
    const double level = OuterArcLevelOf(gains);
    EXPECT_EQ(level, 5.1);
    const PatternTable radii = WindowedRadii(gains, level);
    EXPECT_NEAR(radii[10], 1, 1e-15);
    EXPECT_NEAR(radii[20], 0.5, 1e-14);
    EXPECT_EQ(radii[30], 0);  // exactly 30 dB below
    EXPECT_EQ(radii[40], 0);
    EXPECT_EQ(radii[0], 0);  // the -200 fill value
    EXPECT_GT(radii[50], 0);
    EXPECT_NEAR(radii[50], 0.1 / 30, 1e-12);
}

TEST(PatternStages, PatternWithinTheWindowKeepsItsSmallestEntryAboveZero) {
    PatternTable gains;
    for (int i = 0; i < PatternPoints; ++i) gains[i] = -20.0 * i / 180;
    const PatternTable radii = WindowedRadii(gains, OuterArcLevelOf(gains));
    EXPECT_NEAR(radii[180], 1.0 / 3, 1e-14);
    EXPECT_NEAR(radii[90], 2.0 / 3, 1e-14);
    EXPECT_NEAR(radii[0], 1, 1e-15);
}

TEST(PatternStages, SharedMaximumGivesOneEverywhereItIsReached) {
    PatternTable gains = Filled(-3);
    for (const int i : {3, 50, 180}) gains[i] = 4.2;
    const double level = OuterArcLevelOf(gains);
    EXPECT_EQ(level, 4.2);
    EXPECT_EQ(OuterArcLevelIndex(gains), 3);
    const PatternTable radii = WindowedRadii(gains, level);
    for (const int i : {3, 50, 180}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(radii[i], 1, 1e-15);
        EXPECT_LE(radii[i], 1);
    }
    EXPECT_NEAR(radii[0], (-3 - (4.2 - 30)) / 30, 1e-14);
}

TEST(PatternStages, MaximumStartsAtZeroDegreesAndOnlyAGreaterEntryReplacesIt) {
    // +0 and -0 compare equal: the first stays.
    PatternTable gains = Filled(-10);
    gains[0] = 0.0;
    gains[90] = -0.0;
    EXPECT_FALSE(std::signbit(OuterArcLevelOf(gains)));
    gains[0] = -0.0;
    gains[90] = 0.0;
    EXPECT_TRUE(std::signbit(OuterArcLevelOf(gains)));
    gains[179] = 1e-300;
    EXPECT_EQ(OuterArcLevelOf(gains), 1e-300);
    EXPECT_EQ(OuterArcLevelIndex(gains), 179);
}

// The table forms the angles' sines and cosines once, the ground and the
// base-current divisor once per table, and checks the faults of the whole
// table in one watch: its gains must be the very bits of the plain pattern,
// FieldPattern at each whole degree against one RadiatedPower.
TEST_F(PatternTableTest, GivesTheBitsOfThePlainPattern) {
    for (bool ideal : {true, false}) {
        for (double kL : {0.05, In::kL, Pi, 2 * Pi * 1.3}) {
            for (double kH : {0.0, In::kH, 2 * Pi * 25}) {
                SCOPED_TRACE(::testing::Message()
                             << (ideal ? "ideal" : "real") << " kL " << kL << " kH " << kH);
                const double power = RadiatedPower(kL, kH, In::eps, In::sigma, In::f);
                PatternTable plainGains;
                for (int i = 0; i < PatternPoints; ++i) {
                    const double theta = static_cast<double>(i * ExtendedPi / 180);
                    const double field =
                        FieldPattern(ideal, theta, kL, kH, In::eps, In::sigma, In::f);
                    plainGains[i] =
                        GainDbi(static_cast<double>(2.0L * field * field * 4 * ExtendedPi / power));
                }
                const Built built = Build(ideal, kL, kH);
                EXPECT_EQ(std::memcmp(built.gains.data(), plainGains.data(), sizeof plainGains), 0);
                const double level = OuterArcLevelOf(plainGains);
                EXPECT_EQ(std::memcmp(&built.level, &level, sizeof level), 0);
                const PatternTable radii = WindowedRadii(plainGains, level);
                EXPECT_EQ(std::memcmp(built.radii.data(), radii.data(), sizeof radii), 0);
            }
        }
    }
}

}  // namespace
}  // namespace quandrel
