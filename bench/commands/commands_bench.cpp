// The two length searches as the buttons run them, and the cost of their parts
// at the finest program-wide integration (1440 intervals, heights above 20
// wavelengths) and at the longest wire and greatest height (46080).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <variant>

#include "commands/commands.h"
#include "commands/program_state.h"
#include "model/integration_steps.h"
#include "model/length_objectives.h"
#include "platform/extended_pi.h"

namespace quandrel {
namespace {

MainWindowTexts Tall() {
    MainWindowTexts texts;
    texts.DField = "25";
    return texts;
}

// The program as started, with the height typed into DField.
void StartWithHeight(const MainWindowTexts& texts) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(texts.DField, '.');
}

void RunSearch(benchmark::State& state, const MainWindowTexts& texts, bool sector) {
    StartWithHeight(texts);
    for (auto _ : state) {
        const CommandOutcome outcome =
            sector ? SectorOptimumSearch(texts, {}, '.', PatternDetail::TableOnly)
                   : MaximumGainSearch(texts, '.', PatternDetail::TableOnly);
        if (!std::holds_alternative<CommandResult>(outcome)) {
            state.SkipWithError("the search did not find a length");
        }
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["IntegrationSteps"] = IntegrationSteps;
}

void BM_MaximumGainSearch(benchmark::State& state) {
    RunSearch(state, {}, false);
}

// The same search with the ground changed between runs, so that nothing the
// last run formed for its ground is taken over.
void BM_MaximumGainSearchNewGround(benchmark::State& state) {
    StartWithHeight({});
    MainWindowTexts texts[2];
    texts[1].EPSField = "13.0001";
    int run = 0;
    for (auto _ : state) {
        const CommandOutcome outcome =
            MaximumGainSearch(texts[run++ % 2], '.', PatternDetail::TableOnly);
        if (!std::holds_alternative<CommandResult>(outcome)) {
            state.SkipWithError("the search did not find a length");
        }
        benchmark::DoNotOptimize(outcome);
    }
}
void BM_SectorOptimumSearch(benchmark::State& state) {
    RunSearch(state, {}, true);
}
void BM_MaximumGainSearchTall(benchmark::State& state) {
    RunSearch(state, Tall(), false);
}
void BM_SectorOptimumSearchTall(benchmark::State& state) {
    RunSearch(state, Tall(), true);
}

// The longest wire at the greatest height the rules accept: the count of its
// evaluations rises to 46080 intervals.
MainWindowTexts LongestAndHighest() {
    MainWindowTexts texts;
    texts.LField = "1000";
    texts.DField = "10000";
    return texts;
}

// "Вычислить" there: the window's command (the table of the pattern) and the
// CLI's (the pattern's figures too).
void BM_GainCalculationLongestAndHighest(benchmark::State& state) {
    const MainWindowTexts texts = LongestAndHighest();
    StartWithHeight(texts);
    const PatternDetail detail =
        state.range(0) == 0 ? PatternDetail::TableOnly : PatternDetail::Whole;
    for (auto _ : state) {
        const CommandOutcome outcome = GainCalculation(texts, '.', detail);
        if (!std::holds_alternative<CommandResult>(outcome)) {
            state.SkipWithError("the calculation gave a message");
        }
        benchmark::DoNotOptimize(outcome);
    }
}

// A typical search there: the maximum gain at 13 degrees from 1000
// wavelengths downwards (42 passes to 999.4765728), the sector's optimum from
// 999.5 (32 passes).
void BM_MaximumGainSearchLongestAndHighest(benchmark::State& state) {
    MainWindowTexts texts = LongestAndHighest();
    texts.Step0Field = "-1E-1";
    RunSearch(state, texts, false);
}
void BM_SectorOptimumSearchLongestAndHighest(benchmark::State& state) {
    MainWindowTexts texts = LongestAndHighest();
    texts.LField = "999.5";
    RunSearch(state, texts, true);
}

// One pass of a climb evaluates its objective once, at the new length.
void BM_GainSearchPass1440(benchmark::State& state) {
    IntegrationSteps = 1440;
    const GainObjective gainAt(false, 13 * Pi / 180, 50 * Pi, 13, 5e-3, 14);
    double kL = Pi / 2;
    for (auto _ : state) benchmark::DoNotOptimize(gainAt(kL, 1440));
}

void BM_SectorSearchPass1440(benchmark::State& state) {
    IntegrationSteps = 1440;
    const SectorEfficiencyObjective efficiencyAt(false, 50 * Pi, 13, 5e-3, 14, 0, 20 * Pi / 180);
    double kL = Pi / 2;
    for (auto _ : state) benchmark::DoNotOptimize(efficiencyAt(kL, 1440));
}

// The same through the vector field, as the searches evaluate where the
// processor runs it (the estimate with its bound).
void BM_GainSearchEstimate1440(benchmark::State& state) {
    const GainObjective gainAt(false, 13 * Pi / 180, 50 * Pi, 13, 5e-3, 14, 1440);
    double kL = Pi / 2;
    for (auto _ : state) benchmark::DoNotOptimize(gainAt.Estimate(kL, 1440));
}

void BM_SectorSearchEstimate1440(benchmark::State& state) {
    const SectorEfficiencyObjective efficiencyAt(false, 50 * Pi, 13, 5e-3, 14, 0, 20 * Pi / 180,
                                                 1440);
    double kL = Pi / 2;
    for (auto _ : state) benchmark::DoNotOptimize(efficiencyAt.Estimate(kL, 1440));
}

// The same at the longest wire and the greatest height, over their 46080.
void BM_GainSearchPassLongestAndHighest(benchmark::State& state) {
    const GainObjective gainAt(false, 13 * Pi / 180, 2 * Pi * 10000, 13, 5e-3, 14, 1440);
    const double kL = 2 * Pi * 1000;
    const std::uint32_t steps = gainAt.StepsAt(kL);
    for (auto _ : state) benchmark::DoNotOptimize(gainAt(kL, steps));
    state.counters["steps"] = steps;
}

// A first step of 1E-4 wavelengths cannot reach the optimum in 1000 passes:
// the search runs to its 1001st pass and gives up.
void BM_SectorSearch1001Passes1440(benchmark::State& state) {
    MainWindowTexts texts = Tall();
    texts.Step0Field = "1E-4";
    StartWithHeight(texts);
    for (auto _ : state) {
        const CommandOutcome outcome = SectorOptimumSearch(texts, {}, '.');
        const CommandMessage* message = std::get_if<CommandMessage>(&outcome);
        if (message == nullptr || message->cause != MessageCause::SearchPassLimit) {
            state.SkipWithError("the search did not stop at its pass limit");
        }
        benchmark::DoNotOptimize(outcome);
    }
}

BENCHMARK(BM_MaximumGainSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaximumGainSearchNewGround)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SectorOptimumSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaximumGainSearchTall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SectorOptimumSearchTall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GainSearchPass1440)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SectorSearchPass1440)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GainSearchEstimate1440)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SectorSearchEstimate1440)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SectorSearch1001Passes1440)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GainCalculationLongestAndHighest)
    ->ArgName("whole")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaximumGainSearchLongestAndHighest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectorOptimumSearchLongestAndHighest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GainSearchPassLongestAndHighest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quandrel
