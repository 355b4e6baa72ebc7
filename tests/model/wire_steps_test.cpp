#include "model/wire_steps.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "model/power_integrals.h"
#include "model_test_support.h"

namespace quandrel {
namespace {

using In = test::InitialInputs;

double Resistance(double lengthWl, double heightWl, std::uint32_t steps) {
    return RadiatedPower(2 * Pi * lengthWl, 2 * Pi * heightWl, In::eps, In::sigma, In::f, steps) *
           15 / Pi;
}

// The unit of the resistance's last shown digit: 7 decimals, or 12
// significant digits from 1e5 ohms on.
double LastDigit(double resistance) {
    return std::fmax(1e-7, std::pow(10.0, std::floor(std::log10(resistance)) - 11));
}

// How far, in units of its last shown digit, the resistance over `steps`
// lies from the resistance over sixteen times as many intervals (itself
// within a tiny share of a unit of the converged integral).
double ResistanceError(double lengthWl, double heightWl, std::uint32_t steps) {
    const double converged = Resistance(lengthWl, heightWl, 16 * steps);
    return std::fabs(Resistance(lengthWl, heightWl, steps) - converged) / LastDigit(converged);
}

// The count resolves every wire below half a unit of the resistance's last
// digit. Where the count is above the ladder's first, half of it does not
// resolve the wire: the count rises no further than it must, but where the
// bounds the rule takes keep it a step higher: the aliasing bound's margin
// just above its line, and for wires near whole half waves referred to a small
// base current the bound 1e-12 R of their last digit, which lies up to ten
// times below it.
TEST(WireSteps, TheCountResolvesTheWireAndNoFewerWould) {
    const struct {
        const char* name;
        double lengthWl, heightWl;
        std::uint32_t expected;
        bool tight;
    } cases[] = {
        {"quarter wave on the ground", 0.25, 0, 180, true},
        {"half wave on the ground", 0.5, 0, 180, true},
        {"the window's initial wire", 0.25, 0.3, 180, true},
        {"odd quarter waves: the zenith field", 1.75, 0, 360, true},
        {"", 10.25, 0, 720, true},
        {"", 50.25, 0, 1440, true},
        {"", 100.25, 0, 2880, true},
        {"", 400.25, 0, 5760, true},
        {"whole half waves: aliasing", 999, 0, 5760, true},
        {"just below the first step of the aliasing bound", 0.25, 44.7, 180, true},
        {"just above it", 0.25, 45, 360, false},
        {"near a half wave above the ground", 0.49, 0.3, 720, true},
        {"a small base current", 0.4999, 0.25, 1440, false},
        {"", 0.9999, 0.75, 1440, false},
        {"great heights", 0.25, 300, 1440, true},
        {"", 0.25, 1000, 5760, true},
        {"", 0.25, 4217, 23040, true},
        {"the longest wire at the greatest height", 1000, 10000, MostSteps, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " L=" << c.lengthWl << " H=" << c.heightWl);
        const std::uint32_t steps = StepsTheWireNeeds(2 * Pi * c.lengthWl, 2 * Pi * c.heightWl);
        EXPECT_EQ(steps, c.expected);
        EXPECT_LT(ResistanceError(c.lengthWl, c.heightWl, steps), 0.5);
        if (c.tight && steps > FewestSteps) {
            EXPECT_GT(ResistanceError(c.lengthWl, c.heightWl, steps / 2), 0.5);
        }
    }
}

// The count an evaluation takes is the larger of the one it starts from and
// the wire's; the ladder ends at MostSteps whatever the wire.
TEST(WireSteps, TheLargerOfTheStartingCountAndTheWiresWithinTheLadder) {
    EXPECT_EQ(IntegrationStepsFor(1440, Pi / 2, 0), 1440u);
    EXPECT_EQ(IntegrationStepsFor(180, Pi / 2, 2 * Pi * 1000), 5760u);
    EXPECT_EQ(IntegrationStepsFor(360, Pi / 2, 2 * Pi * 1000), 5760u);
    EXPECT_EQ(StepsTheWireNeeds(1e15, 0), MostSteps);
    EXPECT_EQ(StepsTheWireNeeds(2 * Pi * 0.5000001, 1e15), MostSteps);
}

// The rule bounds the resistance of wires near whole half waves by 60 ohms
// over their base current squared: their loop resistance over ideal ground
// is at least 69 ohms, the least at a height near a quarter wave, whatever
// the count of half waves.
TEST(WireSteps, LoopResistanceOfWholeHalfWavesIsAtLeast69Ohms) {
    for (int halfWaves : {1, 2, 3, 10, 100, 1000, 2000}) {
        for (double heightWl : {0.0, 0.24, 0.25, 0.5, 1.0, 3.0, 100.0, 10000.0}) {
            SCOPED_TRACE(::testing::Message() << halfWaves << " half waves at H=" << heightWl);
            const double lengthWl = halfWaves / 2.0;
            const std::uint32_t steps = StepsTheWireNeeds(2 * Pi * lengthWl, 2 * Pi * heightWl);
            EXPECT_GE(Resistance(lengthWl, heightWl, steps), 68.95);
        }
    }
}

}  // namespace
}  // namespace quandrel
