#include "commands/hill_climb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <vector>

#include "commands/input_rules.h"
#include "fresh_program_state.h"
#include "model/field_lanes.h"
#include "model/integration_steps.h"
#include "model/length_objectives.h"
#include "model/power_integrals.h"
#include "model/wire_steps.h"

namespace quandrel {
namespace {

// An objective that integrates nothing: the same value over any count, and
// the same count at every length.
LengthObjective OverOneCount(std::function<double(double)> value) {
    return {[value](double y, std::uint32_t) { return value(y); },
            [](double) { return std::uint32_t{180}; }};
}

// A peak at `top`: rising with slope 1 below it, falling with slope 1 above.
LengthObjective PeakAt(double top) {
    return OverOneCount([top](double y) { return y <= top ? y : 2 * top - y; });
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
        {"flat objective: the step never shrinks", OverOneCount([](double) { return 1.0; }),
         ClimbStop::PassLimit, 1001},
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
        std::function<double(double)> objective;
    } cases[] = {
        // Rising towards shorter lengths: from 1 by -0.3 the fourth move lands below 0.
        {"towards 0", 1, -0.3, [](double y) { return -y; }},
        // Rising towards longer ones: the fourth move lands beyond the longest.
        {"beyond the longest length", longest - 6.3, 1.9, [](double y) { return y; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<double> evaluated;
        const ClimbOutcome climb = HillClimb(OverOneCount([&](double y) {
                                                 evaluated.push_back(y);
                                                 return row.objective(y);
                                             }),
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
    const ClimbOutcome climb = HillClimb(OverOneCount([&evaluated](double y) {
                                             evaluated.push_back(y);
                                             return -(y - 2) * (y - 2);
                                         }),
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

// Lengths from 1.5 on take 360 intervals, shorter ones 180; the value records
// the count it was given. Climbing from 1 by 0.2 towards a peak at 2 crosses
// into the longer lengths: every pass compares its two points over
// one count, the larger of their own, and the old point is evaluated afresh
// exactly where the count differs from that of the pass before.
TEST(HillClimb, ComparesBothPointsOverOneCount) {
    struct Evaluation {
        double y;
        std::uint32_t steps;
    };
    std::vector<Evaluation> evaluated;
    const auto stepsAt = [](double y) { return std::uint32_t{y < 1.5 ? 180u : 360u}; };
    const ClimbOutcome climb = HillClimb({[&evaluated](double y, std::uint32_t steps) {
                                              evaluated.push_back({y, steps});
                                              return -(y - 2) * (y - 2);
                                          },
                                          stepsAt},
                                         1, 0.2, 1e-3);
    ASSERT_EQ(climb.stop, ClimbStop::Converged);
    // Replay the passes: each evaluates its new point, and its old point where
    // the count changed from the pass before.
    std::size_t next = 0;
    double x = 1;
    double s = 0.2;
    std::uint32_t lastSteps = 0;
    for (std::uint32_t pass = 1; pass <= climb.passes; ++pass) {
        SCOPED_TRACE(::testing::Message() << "pass " << pass);
        const double p = x;
        x = static_cast<double>(static_cast<long double>(p) + s);
        const std::uint32_t steps = std::max(stepsAt(x), stepsAt(p));
        ASSERT_LT(next, evaluated.size());
        EXPECT_EQ(evaluated[next].y, x);
        EXPECT_EQ(evaluated[next].steps, steps);
        ++next;
        if (steps != lastSteps) {
            ASSERT_LT(next, evaluated.size());
            EXPECT_EQ(evaluated[next].y, p);
            EXPECT_EQ(evaluated[next].steps, steps);
            ++next;
        }
        lastSteps = steps;
        if (-(x - 2) * (x - 2) < -(p - 2) * (p - 2)) {
            s = static_cast<double>(-static_cast<long double>(s) / 5);
        }
    }
    EXPECT_EQ(next, evaluated.size());
    // The climb crossed the change of count: some pass compared over 180, some over 360.
    const auto over = [&](std::uint32_t steps) {
        return std::any_of(evaluated.begin(), evaluated.end(),
                           [steps](const Evaluation& e) { return e.steps == steps; });
    };
    EXPECT_TRUE(over(180));
    EXPECT_TRUE(over(360));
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
        const ClimbOutcome fast = HillClimb(SearchObjective(gainAt), in.kL, in.step, in.accuracy);
        const ClimbOutcome plain = HillClimb(
            {[&in](double kL, std::uint32_t n) {
                 return Gain(in.Ideal, in.theta, kL, in.kH, in.eps, in.sigma, in.f, n);
             },
             [&in](double kL) { return IntegrationStepsFor(IntegrationSteps, kL, in.kH); }},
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
        const ClimbOutcome fast =
            HillClimb(SearchObjective(efficiencyAt), in.kL, in.step, in.accuracy);
        const ClimbOutcome plain = HillClimb(
            {[&in, theta1](double kL, std::uint32_t n) {
                 return SectorEfficiency(in.Ideal, kL, in.kH, in.eps, in.sigma, in.f, 0, theta1, n);
             },
             [&in](double kL) { return IntegrationStepsFor(IntegrationSteps, kL, in.kH); }},
            in.kL, in.step, in.accuracy);
        ExpectSameClimb(fast, plain);
        EXPECT_EQ(fast.stop, ClimbStop::Converged);
    }
}

// The climbs through the estimates of the vector field, over a table of
// wires and searches (the gain, a wide sector from the horizon, a narrow one
// high up), at the typed accuracy and at one so fine that the last passes
// compare values equal to their last bits: every estimate lies within its
// bound of the plain value, so that with the bounds (and with every close
// comparison plain, an infinite bound) each climb takes the plain climb's
// passes bit for bit; with no bound (0) the estimates decide alone, and the
// flat top of an optimum, where they differ from the plain values in the last
// bits, sends some climbs elsewhere.
TEST_F(ClimbOverTheModel, EstimatesDecideOnlyWhereTheirBoundsAllow) {
    if (!fast::VectorFieldAvailable()) GTEST_SKIP() << "the lanes do not run here";
    struct Case {
        bool ideal;
        const char* lengthWl;
        const char* heightWl;
        bool sector;
        double theta0Deg, theta1Deg;
        bool fine;
    };
    std::vector<Case> cases;
    const struct {
        bool sector;
        double theta0Deg, theta1Deg;
    } searches[] = {{false, 0, 0}, {true, 0, 20}, {true, 60, 61}};
    for (const auto& search : searches) {
        for (const bool fine : {false, true}) {
            for (const bool ideal : {false, true}) {
                for (const char* heightWl : {"0", "0.3", "2.5", "25"}) {
                    for (const char* lengthWl : {"0.25", "0.6", "1.3"}) {
                        cases.push_back({ideal, lengthWl, heightWl, search.sector, search.theta0Deg,
                                         search.theta1Deg, fine});
                    }
                }
            }
        }
    }
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    int differentWithoutBound = 0;
    int estimates = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message()
                     << (row.sector ? "sector" : "gain") << " search " << row.theta0Deg << "-"
                     << row.theta1Deg << ", " << (row.ideal ? "ideal" : "real")
                     << " ground, L = " << row.lengthWl << ", H = " << row.heightWl
                     << (row.fine ? ", fine accuracy" : ""));
        MainWindowTexts texts;
        texts.IdealGNDCheckBox = row.ideal;
        texts.LField = row.lengthWl;
        texts.DField = row.heightWl;
        const InputCheck check =
            ApplyInputRules(texts, LengthSearchRules, AngleWording::MainWindow, '.');
        ASSERT_FALSE(check.failure);
        const ValidatedInputs& in = check.inputs;
        const double degree = std::acos(-1.0) / 180;
        const GainObjective gainAt(in.Ideal, in.theta, in.kH, in.eps, in.sigma, in.f);
        const SectorEfficiencyObjective efficiencyAt(in.Ideal, in.kH, in.eps, in.sigma, in.f,
                                                     row.theta0Deg * degree,
                                                     row.theta1Deg * degree);
        const LengthObjective objective =
            row.sector ? SearchObjective(efficiencyAt) : SearchObjective(gainAt);
        const auto climbed = [&](const LengthObjective& search) {
            return HillClimb(search, in.kL, in.step, row.fine ? 1e-10 : in.accuracy);
        };
        const ClimbOutcome plain = climbed({objective.valueAt, objective.stepsAt});
        LengthObjective checked = objective;
        checked.estimateAt = [&](double kL, std::uint32_t steps) {
            const std::optional<EstimatedValue> estimate = objective.estimateAt(kL, steps);
            if (estimate) {
                ++estimates;
                EXPECT_LE(std::fabs(estimate->value - objective.valueAt(kL, steps)),
                          estimate->bound)
                    << "at kL = " << kL << " over " << steps;
            }
            return estimate;
        };
        ExpectSameClimb(climbed(checked), plain);
        ExpectSameClimb(climbed(objective), plain);
        LengthObjective allPlain = objective;
        allPlain.boundScale = Infinity;
        ExpectSameClimb(climbed(allPlain), plain);
        LengthObjective noBound = objective;
        noBound.boundScale = 0;
        const ClimbOutcome alone = climbed(noBound);
        differentWithoutBound +=
            alone.passes == plain.passes && alone.x == plain.x && alone.p == plain.p ? 0 : 1;
    }
    std::cout << differentWithoutBound << " of " << cases.size()
              << " climbs go elsewhere on the estimates alone\n";
    EXPECT_GT(estimates, 0);
    // Without the bounds the estimates must not be trusted.
    EXPECT_GT(differentWithoutBound, 0);
}

}  // namespace
}  // namespace quandrel
