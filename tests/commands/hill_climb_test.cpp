#include "commands/hill_climb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/input_rules.h"
#include "fresh_program_state.h"
#include "model/length_objectives.h"
#include "model/power_integrals.h"

namespace quandrel {
namespace {

// A peak at `top`: rising with slope 1 below it, falling with slope 1 above.
LengthObjective PeakAt(double top) {
    return [top](double y) { return y <= top ? y : 2 * top - y; };
}

TEST(HillClimb, ThePassLimit) {
    // From 1 with step 1 a pass k moves from k to k + 1; the peak decides where
    // the step first falls back to -0.2, a move within the accuracy of 0.25.
    const struct {
        const char* name;
        LengthObjective objective;
        ClimbStop expectedStop;
        std::uint32_t expectedPasses;
    } cases[] = {
        {"flat objective: the step never shrinks", [](double) { return 1.0; }, ClimbStop::PassLimit,
         1001},
        {"last move within the accuracy on pass 1000", PeakAt(999.4), ClimbStop::Converged, 1000},
        {"last move within the accuracy on pass 1001", PeakAt(1000.4), ClimbStop::PassLimit, 1001},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const ClimbOutcome climb = HillClimb(row.objective, 1, 1, 0.25);
        EXPECT_EQ(climb.stop, row.expectedStop);
        EXPECT_EQ(climb.passes, row.expectedPasses);
    }
}

// A climb ends where a move leaves the lengths the Length rule accepts, at
// either end, and never evaluates the point outside them.
TEST(HillClimb, StopsWhenAPointLeavesTheLengthRange) {
    const double longest = 2 * std::acos(-1.0) * LongestLength;
    const struct {
        const char* name;
        double start, step;
        LengthObjective objective;
    } cases[] = {
        // Rising towards shorter lengths: from 1 by -0.3 the fourth move lands below 0.
        {"towards 0", 1, -0.3, [](double y) { return -y; }},
        // Rising towards longer ones: the fourth move lands beyond the longest.
        {"beyond the longest length", longest - 6.3, 1.9, [](double y) { return y; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<double> evaluated;
        const ClimbOutcome climb = HillClimb(
            [&](double y) {
                evaluated.push_back(y);
                return row.objective(y);
            },
            row.start, row.step, 0.01);
        EXPECT_EQ(climb.stop, ClimbStop::OutOfRange);
        EXPECT_EQ(climb.passes, 4u);
        EXPECT_TRUE(climb.x <= 0 || climb.x > longest) << climb.x;
        for (double y : evaluated) {
            EXPECT_GT(y, 0);
            EXPECT_LE(y, longest);
        }
    }
}

TEST(HillClimb, EvaluatesEachNewPointOnce) {
    std::vector<double> evaluated;
    const ClimbOutcome climb = HillClimb(
        [&evaluated](double y) {
            evaluated.push_back(y);
            return -(y - 2) * (y - 2);
        },
        1, 0.1, 1e-5);
    ASSERT_EQ(climb.stop, ClimbStop::Converged);
    EXPECT_LE(std::fabs(climb.x - climb.p), 1e-5);
    EXPECT_NEAR(ClimbMidpoint(climb), 2, 1e-4);
    // The first pass evaluates the new point, then the start; every later pass
    // only its new point.
    ASSERT_EQ(evaluated.size(), climb.passes + 1);
    EXPECT_EQ(evaluated[0], 1.1);
    EXPECT_EQ(evaluated[1], 1);
}

// The searches over the main window's initial texts, with the fast objectives
// and with the model's plain routines: the same climb, bit for bit.
class ClimbOverTheModel : public FreshProgramState {
  protected:
    static ValidatedInputs Inputs(bool ideal) {
        MainWindowTexts texts;
        texts.IdealGNDCheckBox = ideal;
        const InputCheck check =
            ApplyInputRules(texts, LengthSearchRules, AngleWording::MainWindow, '.');
        EXPECT_FALSE(check.failure);
        return check.inputs;
    }

    static void ExpectSameClimb(const ClimbOutcome& fast, const ClimbOutcome& plain) {
        EXPECT_EQ(fast.stop, plain.stop);
        EXPECT_EQ(fast.passes, plain.passes);
        EXPECT_EQ(fast.x, plain.x);
        EXPECT_EQ(fast.p, plain.p);
    }
};

TEST_F(ClimbOverTheModel, GainSearch) {
    const struct {
        const char* name;
        bool ideal;
        std::uint32_t expectedPasses;
    } cases[] = {{"real ground", false, 34}, {"ideal ground", true, 35}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const ValidatedInputs in = Inputs(row.ideal);
        const GainObjective gainAt(in.Ideal, in.theta, in.kH, in.eps, in.sigma, in.f);
        const ClimbOutcome fast = HillClimb(std::cref(gainAt), in.kL, in.step, in.accuracy);
        const ClimbOutcome plain = HillClimb(
            [&in](double kL) {
                return Gain(in.Ideal, in.theta, kL, in.kH, in.eps, in.sigma, in.f);
            },
            in.kL, in.step, in.accuracy);
        ExpectSameClimb(fast, plain);
        EXPECT_EQ(fast.stop, ClimbStop::Converged);
        EXPECT_EQ(fast.passes, row.expectedPasses);
        // Six reductions of the step 0.1 wavelengths: the last move is 0.1 / 5^6.
        EXPECT_NEAR(std::fabs(fast.x - fast.p), in.step / 15625, 1e-12);
    }
}

TEST_F(ClimbOverTheModel, SectorSearch) {
    for (bool ideal : {false, true}) {
        SCOPED_TRACE(ideal ? "ideal ground" : "real ground");
        const ValidatedInputs in = Inputs(ideal);
        const double theta1 = 20 * std::acos(-1.0) / 180;
        const SectorEfficiencyObjective efficiencyAt(in.Ideal, in.kH, in.eps, in.sigma, in.f, 0,
                                                     theta1);
        const ClimbOutcome fast = HillClimb(std::cref(efficiencyAt), in.kL, in.step, in.accuracy);
        const ClimbOutcome plain = HillClimb(
            [&in, theta1](double kL) {
                return SectorEfficiency(in.Ideal, kL, in.kH, in.eps, in.sigma, in.f, 0, theta1);
            },
            in.kL, in.step, in.accuracy);
        ExpectSameClimb(fast, plain);
        EXPECT_EQ(fast.stop, ClimbStop::Converged);
    }
}

}  // namespace
}  // namespace quandrel
