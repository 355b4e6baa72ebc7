// The studies' fast path against the plain routines on the oracle's sample of
// inputs: the figures within 1e-13 relative, the takeoff angle and the -3 dB
// interval the very same, and every figure as the lines and the study window
// round it the same text.
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/command_steps.h"
#include "commands/input_rules.h"
#include "oracle_sample.h"
#include "platform/fp_fault.h"
#include "platform/number_text.h"
#include "studies/fast_study_point.h"

namespace quandrel::oracle {
namespace {

// A figure, whether it is a level in dB (whose relative difference is that of
// the power it stands for, 10^(difference / 10) - 1), and how the lines and the
// study window round it (precision and decimals of FormatFixed).
struct ShownFigure {
    const char* name;
    double (*value)(const CommandFigures&);
    bool decibels;
    std::vector<std::pair<int, int>> roundings;
};

const ShownFigure ShownFigures[] = {
    {"gain", [](const CommandFigures& f) { return f.gainDbi; }, true, {{10, 7}, {12, 3}}},
    {"resistance",
     [](const CommandFigures& f) { return f.resistanceOhm; },
     false,
     {{12, 7}, {12, 2}}},
    {"pattern maximum",
     [](const CommandFigures& f) { return f.pattern.maxGainDbi; },
     true,
     {{5, 2}, {12, 3}}},
    {"efficiency",
     [](const CommandFigures& f) { return *f.efficiencyPct; },
     false,
     {{3, 0}, {12, 2}}},
};

double RelativeDifference(const ShownFigure& figure, double fast, double plain) {
    if (figure.decibels) return std::fabs(std::expm1((fast - plain) * std::log(10.0) / 10));
    return std::fabs(fast - plain) / std::fabs(plain);
}

// The fast figures of every point against the plain ones; `largest` receives
// the largest relative difference of each figure of ShownFigures.
struct Comparison {
    int points = 0;
    std::vector<double> largest = std::vector<double>(std::size(ShownFigures), 0.0);
    std::vector<std::string> wrong;
};

void Compare(const Point& point, const SectorTexts& sectorTexts, Comparison& comparison) {
    const std::string where =
        point.Describe() + " sector " + sectorTexts.Theta0Field + ".." + sectorTexts.Theta1Field;
    const InputCheck check =
        ApplyInputRules(point.Texts(), GainCalculationRules, AngleWording::MainWindow, '.');
    const SectorCheck sector = CheckSector(sectorTexts, '.');
    ASSERT_FALSE(check.failure) << where;
    ASSERT_FALSE(sector.failure) << where;
    const std::uint32_t steps = StepsAt(point);
    std::optional<CommandFigures> plain;
    try {
        plain = EfficiencyFigures(check.inputs, sector, steps);
    } catch (const FloatingPointFault&) {
    }
    const std::optional<CommandFigures> fast = FastEfficiencyFigures(check.inputs, sector, steps);
    ++comparison.points;
    if (!plain || !fast) {
        // A fault the fast path saw leaves the point to the plain routines.
        if (fast) comparison.wrong.push_back(where + ": figures where the plain routines fault");
        return;
    }
    if (fast->pattern.takeoffDeg != plain->pattern.takeoffDeg ||
        fast->pattern.beamwidthLowDeg != plain->pattern.beamwidthLowDeg ||
        fast->pattern.beamwidthHighDeg != plain->pattern.beamwidthHighDeg) {
        comparison.wrong.push_back(where + ": another takeoff angle or -3 dB interval");
    }
    if (fast->resistanceKind != plain->resistanceKind) {
        comparison.wrong.push_back(where + ": another resistance kind");
    }
    for (std::size_t i = 0; i < std::size(ShownFigures); ++i) {
        const ShownFigure& figure = ShownFigures[i];
        const double f = figure.value(*fast);
        const double p = figure.value(*plain);
        const double difference = RelativeDifference(figure, f, p);
        comparison.largest[i] = std::fmax(comparison.largest[i], difference);
        for (const auto& [precision, decimals] : figure.roundings) {
            if (FormatFixed(f, precision, decimals, '.') !=
                FormatFixed(p, precision, decimals, '.')) {
                comparison.wrong.push_back(where + ": " + figure.name + " shown as " +
                                           FormatFixed(f, precision, decimals, '.') + ", plain " +
                                           FormatFixed(p, precision, decimals, '.'));
            }
        }
    }
}

void Report(const char* what, const Comparison& comparison) {
    std::cout << what << ": " << comparison.points << " points; largest relative differences:";
    for (std::size_t i = 0; i < std::size(ShownFigures); ++i) {
        std::cout << " " << ShownFigures[i].name << " " << comparison.largest[i];
    }
    std::cout << "\n";
    for (std::size_t i = 0; i < std::size(ShownFigures); ++i) {
        EXPECT_LE(comparison.largest[i], 1e-13) << ShownFigures[i].name;
    }
    for (std::size_t i = 0; i < comparison.wrong.size() && i < 30; ++i) {
        ADD_FAILURE() << comparison.wrong[i];
    }
}

// In whichever dispatch the processor gives; ctest runs these again with
// QUANDREL_VECTOR_FIELD=off (the double instantiation of the vector field).
TEST(FastPath, SameShownFiguresOnTheEdgeInputs) {
    Comparison edges;
    for (const Point& point : EdgeSample()) Compare(point, {}, edges);
    Report("edge inputs", edges);
}

TEST(FastPath, SameShownFiguresOnTheSeededSample) {
    Comparison seeded;
    for (const SampledPoint& sampled : SeededSample()) {
        SectorTexts sector;
        if (sampled.sectorTo) sector.Theta1Field = *sampled.sectorTo;
        Compare(sampled.point, sector, seeded);
    }
    Report("seeded sample", seeded);
}

// The tall and long installations take the most steps: every TallShards-th
// point in one shard, so that CTest runs the shards side by side.
constexpr int TallShards = 4;

class FastPathShard : public ::testing::TestWithParam<int> {};

TEST_P(FastPathShard, SameShownFiguresOnTheTallAndLongInstallations) {
    Comparison tallAndLong;
    const std::vector<Point> sample = TallAndLongSample();
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < sample.size(); i += TallShards)
        Compare(sample[i], {"10", "60"}, tallAndLong);
    Report("tall and long", tallAndLong);
}

INSTANTIATE_TEST_SUITE_P(FastPath, FastPathShard, ::testing::Range(0, TallShards));

}  // namespace
}  // namespace quandrel::oracle
