#include <cstdio>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "model/length_objectives.h"
#include "oracle_judge.h"

namespace quandrel::oracle {
namespace {

// One command's outcome and what the model needs to judge it. The commands
// run one after another (they use the program-wide state); the judging runs
// in parallel.
struct CommandRun {
    std::string where;
    Inputs exact;
    std::uint32_t steps = 0;
    CommandOutcome outcome;
};

CommandRun GainRun(const Point& point) {
    CommandRun run{point.Describe(), point.Exact(), StepsAt(point), {}};
    run.outcome = GainCalculation(point.Texts(), '.');
    return run;
}

bool HasResult(const CommandRun& run, Verdict& shown) {
    if (run.outcome.result) return true;
    shown.wrong.push_back(run.where + ": " + run.outcome.message.value_or("no result"));
    return false;
}

void ExpectAllRight(const char* what, const Verdict& shown, const Verdict& pattern) {
    std::cout << what << ": shown " << Summary(shown) << "\n"
              << what << ": pattern " << Summary(pattern) << "\n";
    EXPECT_TRUE(shown.wrong.empty()) << Summary(shown);
    EXPECT_TRUE(pattern.wrong.empty()) << Summary(pattern);
}

// Short vibrators, elevations up to just short of the zenith, heights either
// side of each step-count threshold, both grounds.
TEST(Oracle, EdgeInputs) {
    const char* const lengths[] = {"1E-9", "2E-9", "5E-7",  "1E-5", "2E-5", "1E-3",
                                   "0.25", "0.5",  "0.625", "1",    "2.5",  "5"};
    const char* const angles[] = {"0.5", "20", "45", "85", "89.9", "89.9999"};
    const char* const heights[] = {"0", "0.5", "1", "3", "3.0001", "10.25", "20.5", "25"};
    std::vector<CommandRun> runs;
    for (bool ideal : {true, false}) {
        for (const char* length : lengths) {
            for (const char* angle : angles) {
                for (const char* height : heights) {
                    Point point;
                    point.ideal = ideal;
                    point.length = length;
                    point.height = height;
                    point.angle = angle;
                    runs.push_back(GainRun(point));
                }
            }
        }
    }
    Verdict shown;
    Verdict pattern;
    // A lossless ground of permittivity just above 1 at a grazing angle, where
    // eps - cos^2 theta is nearly nothing.
    Point nearlyVacuum;
    nearlyVacuum.length = "0.25";
    nearlyVacuum.height = "0.3";
    nearlyVacuum.angle = "0.0001";
    nearlyVacuum.eps = "1.00000000001";
    nearlyVacuum.sigma = "0";
    runs.push_back(GainRun(nearlyVacuum));
    JudgeInParallel(
        runs.size(),
        [&](std::size_t i, Verdict& s, Verdict& p) {
            const CommandRun& run = runs[i];
            if (HasResult(run, s)) {
                Models models(run.exact, run.steps);
                JudgeGainResult(run.where, models, *run.outcome.result, s, &p);
            }
        },
        shown, pattern);
    ExpectAllRight("edge inputs", shown, pattern);
}

// Uniform texts of `digits` significant digits between `low` and `high`.
std::string RandomText(std::mt19937_64& random, double low, double high, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits,
                  std::uniform_real_distribution<double>(low, high)(random));
    return text;
}

// Ordinary inputs and short vibrators: every tenth point's whole pattern is
// judged, and every tenth point's sector efficiency.
TEST(Oracle, SeededSampleOfOrdinaryInputs) {
    std::mt19937_64 random(20261222);
    struct SampleRun {
        CommandRun gain;
        CommandRun efficiency;
        std::string to;
    };
    std::vector<SampleRun> runs;
    for (int i = 0; i < 2000; ++i) {
        Point point;
        point.ideal = random() % 2 == 0;
        // A quarter of the vibrators short (1E-6 to 1E-2 wavelengths), where the
        // closed forms cancel; elevations up to 89.99 degrees.
        point.length =
            i % 4 == 0 ? RandomText(random, 1, 9.99, 3) + "E-" + std::to_string(3 + random() % 4)
                       : RandomText(random, 0.01, 2, 4 + static_cast<int>(random() % 4));
        point.height = RandomText(random, 0, 4, 3);
        point.angle = RandomText(random, 0.1, 89.99, 4);
        point.eps = RandomText(random, 2, 80, 3);
        point.sigma = RandomText(random, 1e-4, 0.1, 2);
        point.f = RandomText(random, 1, 30, 3);
        SampleRun run{GainRun(point), {}, {}};
        if (i % 10 == 0) {
            SectorTexts sector;
            sector.Theta1Field = run.to = RandomText(random, 1, 90, 2);
            run.efficiency = {
                point.Describe() + " sector 0.." + run.to, point.Exact(), StepsAt(point), {}};
            run.efficiency.outcome = SectorEfficiencyCalculation(point.Texts(), sector, '.');
        }
        runs.push_back(std::move(run));
    }
    Verdict shown;
    Verdict pattern;
    JudgeInParallel(
        runs.size(),
        [&](std::size_t i, Verdict& s, Verdict& p) {
            const CommandRun& gain = runs[i].gain;
            if (HasResult(gain, s)) {
                Models models(gain.exact, gain.steps);
                JudgeGainResult(gain.where, models, *gain.outcome.result, s,
                                i % 10 == 0 ? &p : nullptr);
            }
            const CommandRun& efficiency = runs[i].efficiency;
            if (i % 10 == 0 && HasResult(efficiency, s)) {
                Models models(efficiency.exact, efficiency.steps);
                const Real to = Real(runs[i].to) * Pi() / 180;
                s.Judge(
                    efficiency.where + " efficiency",
                    Between(efficiency.outcome.result->lines.at(2), " ) = ", " %"), models, 3, 0,
                    [&](ModelAt& m) { return 100 * SectorEfficiency(m.In(), 0, to, m.Steps()); });
            }
        },
        shown, pattern);
    ExpectAllRight("seeded sample", shown, pattern);
}

// The searches, given the pass sequence the program's climb takes: the
// optimum's text is the model's midpoint rounded, its lines the model's there.
TEST(Oracle, SearchOptimum) {
    const struct {
        bool ideal;
        const char *length, *height, *angle;
    } rows[] = {
        {true, "25E-2", "3E-1", "13"}, {false, "25E-2", "3E-1", "13"}, {true, "0.6", "0.5", "20"},
        {false, "0.3", "1", "60"},     {true, "0.6", "4", "30"},
    };
    Verdict shown;
    Verdict pattern;
    for (const auto& row : rows) {
        Point point;
        point.ideal = row.ideal;
        point.length = row.length;
        point.height = row.height;
        point.angle = row.angle;
        const std::uint32_t n = StepsAt(point);
        const MainWindowTexts texts = point.Texts();
        const CommandOutcome outcome = MaximumGainSearch(texts, '.');
        ASSERT_TRUE(outcome.result) << point.Describe() << ": " << *outcome.message;
        const ValidatedInputs in =
            ApplyInputRules(texts, LengthSearchRules, AngleWording::MainWindow, '.').inputs;
        const GainObjective gainAt(in.Ideal, in.theta, in.kH, in.eps, in.sigma, in.f, n);
        const ClimbOutcome climb = HillClimb(std::cref(gainAt), in.kL, in.step, in.accuracy, {});
        Inputs atOptimum = point.Exact();
        atOptimum.kL = Real(ClimbMidpoint(climb));
        Models models(atOptimum, n);
        const Real optimum = (Real(climb.x) + Real(climb.p)) / (4 * Pi());
        shown.Judge(point.Describe() + " Lopt", *outcome.result->lengthText, models, 10, 7,
                    [&](ModelAt&) { return optimum; });
        JudgeGainResult(point.Describe() + " optimum", models, *outcome.result, shown, &pattern);
    }
    ExpectAllRight("searches", shown, pattern);
}

// Just inside the limits of the Length and Height rules (1E3 and 1E4
// wavelengths) every shown figure is still right; beyond them the phase kH sin(theta)
// of a double keeps too few digits (see the README's model section).
TEST(Oracle, TallAndLongInstallationsWithinTheLimits) {
    std::mt19937_64 random(5);
    std::vector<CommandRun> runs;
    for (int i = 0; i < 600; ++i) {
        Point point;
        point.ideal = random() % 2 == 0;
        const int kind = i % 3;  // tall, long, both
        point.height = kind == 1 ? RandomText(random, 0, 4, 3) : RandomText(random, 1e3, 1e4, 4);
        point.length = kind == 0 ? RandomText(random, 0.01, 2, 4) : RandomText(random, 1e2, 1e3, 6);
        point.angle = RandomText(random, 0.1, 89.9, 4);
        runs.push_back(GainRun(point));
    }
    Verdict shown;
    Verdict unused;
    JudgeInParallel(
        runs.size(),
        [&](std::size_t i, Verdict& s, Verdict&) {
            const CommandRun& run = runs[i];
            if (HasResult(run, s)) {
                Models models(run.exact, run.steps);
                JudgeGainResult(run.where, models, *run.outcome.result, s, nullptr);
            }
        },
        shown, unused);
    std::cout << "tall and long: shown " << Summary(shown) << "\n";
    EXPECT_TRUE(shown.wrong.empty()) << Summary(shown);
}

}  // namespace
}  // namespace quandrel::oracle
