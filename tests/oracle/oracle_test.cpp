#include <functional>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "model/length_objectives.h"
#include "oracle_judge.h"
#include "oracle_sample.h"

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

// The run's result; a message instead counts as a wrong figure.
const CommandResult* ResultOf(const CommandRun& run, Verdict& shown) {
    const CommandResult* result = std::get_if<CommandResult>(&run.outcome);
    if (result == nullptr) {
        shown.wrong.push_back(run.where + ": " +
                              MessageText(std::get<CommandMessage>(run.outcome).id));
    }
    return result;
}

void ExpectAllRight(const char* what, const Verdict& shown, const Verdict& pattern) {
    std::cout << what << ": shown " << Summary(shown) << "\n"
              << what << ": pattern " << Summary(pattern) << "\n";
    EXPECT_TRUE(shown.wrong.empty()) << Summary(shown);
    EXPECT_TRUE(pattern.wrong.empty()) << Summary(pattern);
}

// The samples are judged in shards, every ShardCount-th point of a sample in
// one, so that CTest runs the shards side by side (each judges on threads
// too). A point keeps its index in the whole sample. The count is prime to
// the periods of the samples' tables (heights, angles, every tenth point), so
// each shard takes its share of the costly points.
constexpr int ShardCount = 7;

class OracleShard : public ::testing::TestWithParam<int> {
  protected:
    // The indices of the shard's points in a sample of `size`.
    std::vector<std::size_t> Indices(std::size_t size) const {
        std::vector<std::size_t> indices;
        for (std::size_t i = static_cast<std::size_t>(GetParam()); i < size; i += ShardCount) {
            indices.push_back(i);
        }
        return indices;
    }
};

// Short vibrators, elevations up to just short of the zenith, heights either
// side of each step-count threshold, both grounds, and a permittivity just
// above 1.
TEST_P(OracleShard, EdgeInputs) {
    const std::vector<Point> sample = EdgeSample();
    std::vector<CommandRun> runs;
    for (std::size_t i : Indices(sample.size())) runs.push_back(GainRun(sample[i]));
    Verdict shown;
    Verdict pattern;
    JudgeInParallel(
        runs.size(),
        [&](std::size_t i, Verdict& s, Verdict& p) {
            const CommandRun& run = runs[i];
            if (const CommandResult* result = ResultOf(run, s)) {
                Models models(run.exact, run.steps);
                JudgeGainResult(run.where, models, *result, s, &p);
            }
        },
        shown, pattern);
    ExpectAllRight("edge inputs", shown, pattern);
}

// Ordinary inputs and short vibrators: every tenth point's whole pattern is
// judged, and every tenth point's sector efficiency.
TEST_P(OracleShard, SeededSampleOfOrdinaryInputs) {
    struct SampleRun {
        std::size_t index;  // in the whole sample
        CommandRun gain;
        CommandRun efficiency;
        std::string to;
    };
    const std::vector<SampledPoint> sample = SeededSample();
    std::vector<SampleRun> runs;
    for (std::size_t index : Indices(sample.size())) {
        const SampledPoint& sampled = sample[index];
        const Point& point = sampled.point;
        SampleRun run{index, GainRun(point), {}, {}};
        if (sampled.sectorTo) {
            SectorTexts sector;
            sector.Theta1Field = run.to = *sampled.sectorTo;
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
            const bool tenth = runs[i].index % 10 == 0;
            const CommandRun& gain = runs[i].gain;
            if (const CommandResult* result = ResultOf(gain, s)) {
                Models models(gain.exact, gain.steps);
                JudgeGainResult(gain.where, models, *result, s, tenth ? &p : nullptr);
            }
            const CommandRun& efficiency = runs[i].efficiency;
            const CommandResult* efficiencyResult = tenth ? ResultOf(efficiency, s) : nullptr;
            if (efficiencyResult != nullptr) {
                Models models(efficiency.exact, efficiency.steps);
                const Real to = Real(runs[i].to) * Pi() / 180;
                s.Judge(
                    efficiency.where + " efficiency",
                    Between(efficiencyResult->lines.at(2), " ) = ", " %"), models, 3, 0,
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
        const Point point = Point::At(row.ideal, row.length, row.height, row.angle);
        const std::uint32_t least = ProgramWideStepsAt(point);
        const MainWindowTexts texts = point.Texts();
        const CommandOutcome outcome = MaximumGainSearch(texts, '.');
        const CommandResult* result = std::get_if<CommandResult>(&outcome);
        ASSERT_TRUE(result) << point.Describe() << ": "
                            << MessageText(std::get<CommandMessage>(outcome).id);
        const ValidatedInputs in =
            ApplyInputRules(texts, LengthSearchRules, AngleWording::MainWindow, '.').inputs;
        const GainObjective gainAt(in.Ideal, in.theta, in.kH, in.eps, in.sigma, in.f, least);
        const ClimbOutcome climb = HillClimb(SearchObjective(gainAt), in.kL, in.step, in.accuracy);
        Inputs atOptimum = point.Exact();
        atOptimum.kL = Real(ClimbMidpoint(climb));
        Models models(atOptimum, IntegrationStepsFor(least, ClimbMidpoint(climb), in.kH));
        const Real optimum = (Real(climb.x) + Real(climb.p)) / (4 * Pi());
        shown.Judge(point.Describe() + " Lopt", *result->lengthText, models, 10, 7,
                    [&](ModelAt&) { return optimum; });
        JudgeGainResult(point.Describe() + " optimum", models, *result, shown, &pattern);
    }
    ExpectAllRight("searches", shown, pattern);
}

// Just inside the limits of the Length and Height rules (1E3 and 1E4
// wavelengths) every shown figure is still right; beyond them the phase kH sin(theta)
// of a double keeps too few digits (see the README's model section).
TEST_P(OracleShard, TallAndLongInstallationsWithinTheLimits) {
    const std::vector<Point> sample = TallAndLongSample();
    std::vector<CommandRun> runs;
    for (std::size_t i : Indices(sample.size())) runs.push_back(GainRun(sample[i]));
    Verdict shown;
    Verdict unused;
    JudgeInParallel(
        runs.size(),
        [&](std::size_t i, Verdict& s, Verdict&) {
            const CommandRun& run = runs[i];
            if (const CommandResult* result = ResultOf(run, s)) {
                Models models(run.exact, run.steps);
                JudgeGainResult(run.where, models, *result, s, nullptr);
            }
        },
        shown, unused);
    std::cout << "tall and long: shown " << Summary(shown) << "\n";
    EXPECT_TRUE(shown.wrong.empty()) << Summary(shown);
}

// The judging spread over threads gives the verdicts of the judging on one
// thread, in the same order. The threads judge first, so that they are the
// first to use the 50-digit arithmetic (ThreadSanitizer runs this test alone).
TEST(Oracle, JudgingOnThreadsGivesTheVerdictsOfOneThread) {
    std::vector<CommandRun> runs;
    const std::vector<Point> edges = EdgeSample();
    for (std::size_t i = 0; i < edges.size(); i += 97) runs.push_back(GainRun(edges[i]));
    const auto judge = [&](std::size_t i, Verdict& shown, Verdict& pattern) {
        Models models(runs[i].exact, runs[i].steps);
        JudgeGainResult(runs[i].where, models, std::get<CommandResult>(runs[i].outcome), shown,
                        &pattern);
    };
    Verdict onThreads[2];
    JudgeInParallel(runs.size(), judge, onThreads[0], onThreads[1]);
    Verdict alone[2];
    for (std::size_t i = 0; i < runs.size(); ++i) judge(i, alone[0], alone[1]);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(onThreads[k].figures, alone[k].figures);
        EXPECT_EQ(onThreads[k].wrong, alone[k].wrong);
    }
    EXPECT_GT(alone[1].figures, 0);
}

INSTANTIATE_TEST_SUITE_P(Oracle, OracleShard, ::testing::Range(0, ShardCount));

}  // namespace
}  // namespace quandrel::oracle
