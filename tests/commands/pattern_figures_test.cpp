#include "commands/pattern_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "commands/input_rules.h"
#include "model/field_pattern.h"
#include "model_inputs.h"
#include "plot/pattern_table.h"

namespace quandrel {
namespace {

using In = test::InitialInputs;

constexpr double PerWavelength = 2 * Pi;
constexpr double ScanStepDeg = 1e-3;

struct Case {
    const char* name;
    bool ideal;
    double lengthWl;
    double heightWl;
};

// Peaks at the horizon, low over real ground, in a higher lobe of a raised
// wire, and of a long wire high up.
const Case Cases[] = {
    {"quarter wave on ideal ground", true, 0.25, 0},
    {"initial inputs", false, 0.25, 0.3},
    {"half wave raised", false, 0.5, 1.1},
    {"long wire high up", false, 1.3, 2.5},
    // The largest whole-degree samples lie beyond the zenith, mirror images of
    // the low peak higher by a rounding.
    {"quarter wave raised, peak mirrored at 180", true, 0.25, 0.5},
    {"raised over real ground, peak mirrored at 172", false, 0.25, 1.5},
};

ValidatedInputs InputsOf(const Case& c) {
    ValidatedInputs in;
    in.Ideal = c.ideal;
    in.kL = PerWavelength * c.lengthWl;
    in.kH = PerWavelength * c.heightWl;
    in.eps = In::eps;
    in.sigma = In::sigma;
    in.f = In::f;
    return in;
}

double SquaredFieldAt(const ValidatedInputs& in, double degrees) {
    const double F =
        FieldPattern(in.Ideal, degrees * Pi / 180, in.kL, in.kH, in.eps, in.sigma, in.f);
    return F * F;
}

// What a fine scan of FieldPattern over the whole range finds: the first
// highest sample (its mirror image beyond the zenith may be higher by a
// rounding) and the run of samples around it within 3 dB of it.
struct Scan {
    double peakDeg = 0;
    double lowDeg = 0;
    double highDeg = 0;
};

Scan FineScan(const ValidatedInputs& in) {
    const int count = static_cast<int>(std::lround(180 / ScanStepDeg));
    std::vector<double> power(count + 1);
    int peak = 0;
    for (int i = 0; i <= count; ++i) {
        power[i] = SquaredFieldAt(in, i * ScanStepDeg);
        if (power[i] > power[peak]) peak = i;
    }
    const double highest = power[peak];
    peak = 0;
    while (power[peak] < highest * (1 - 1e-12)) ++peak;
    const double level = highest * std::pow(10.0, -0.3);
    int low = peak;
    while (low > 0 && power[low - 1] >= level) --low;
    int high = peak;
    while (high < count && power[high + 1] >= level) ++high;
    return {peak * ScanStepDeg, low * ScanStepDeg, high * ScanStepDeg};
}

TEST(PatternFigures, AgreeWithAFineScanOfTheField) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const ValidatedInputs in = InputsOf(c);
        const PatternFigures figures = PatternFiguresAt(in, in.kL, 180);
        const Scan scan = FineScan(in);
        EXPECT_NEAR(figures.takeoffDeg, scan.peakDeg, ScanStepDeg);
        // The refined peak is at least as high as the best sample of the scan.
        EXPECT_GE(SquaredFieldAt(in, figures.takeoffDeg),
                  SquaredFieldAt(in, scan.peakDeg) * (1 - 1e-12));
        EXPECT_NEAR(figures.beamwidthLowDeg, scan.lowDeg, ScanStepDeg);
        EXPECT_NEAR(figures.beamwidthHighDeg, scan.highDeg, ScanStepDeg);
        EXPECT_LE(figures.beamwidthLowDeg, figures.takeoffDeg);
        EXPECT_GE(figures.beamwidthHighDeg, figures.takeoffDeg);
    }
}

TEST(PatternFigures, EdgesLieThreeDecibelsBelowThePeakOrAtTheEndOfTheRange) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const ValidatedInputs in = InputsOf(c);
        const PatternFigures figures = PatternFiguresAt(in, in.kL, 180);
        const double peak = SquaredFieldAt(in, figures.takeoffDeg);
        for (const double edge : {figures.beamwidthLowDeg, figures.beamwidthHighDeg}) {
            if (edge == 0 || edge == 180) continue;
            EXPECT_NEAR(10 * std::log10(SquaredFieldAt(in, edge) / peak), -3, 1e-6) << edge;
        }
    }
    // Over ideal ground a short wire peaks at the horizon itself.
    const ValidatedInputs quarterWave = InputsOf(Cases[0]);
    const PatternFigures horizon = PatternFiguresAt(quarterWave, quarterWave.kL, 180);
    EXPECT_EQ(horizon.takeoffDeg, 0);
    EXPECT_EQ(horizon.beamwidthLowDeg, 0);
}

TEST(PatternFigures, MaximumIsTheOuterArcLevelForTheStepsGiven) {
    const ValidatedInputs in = InputsOf(Cases[3]);
    for (std::uint32_t steps : {180u, 1440u}) {
        SCOPED_TRACE(steps);
        PatternTable radii;
        PatternTable gains;
        double level = 0;
        BuildPatternTable(in.Ideal, in.kL, in.kH, in.eps, in.sigma, in.f, radii, level, &gains,
                          steps);
        const PatternFigures fromTable = PatternFiguresFromTable(in, in.kL, gains);
        // The program-wide count is left at another value: it must not matter.
        const test::StepsOverride otherSteps(steps == 180 ? 1440 : 180);
        const PatternFigures figures = PatternFiguresAt(in, in.kL, steps);
        EXPECT_EQ(figures.maxGainDbi, level);
        EXPECT_EQ(fromTable.maxGainDbi, level);
        EXPECT_EQ(figures.takeoffDeg, fromTable.takeoffDeg);
        EXPECT_EQ(figures.beamwidthLowDeg, fromTable.beamwidthLowDeg);
        EXPECT_EQ(figures.beamwidthHighDeg, fromTable.beamwidthHighDeg);
    }
}

TEST(PatternFigures, ThreadsInParallelGetWhatOneThreadGets) {
    std::vector<PatternFigures> alone;
    for (const Case& c : Cases) alone.push_back(PatternFiguresAt(InputsOf(c), InputsOf(c).kL, 360));
    std::vector<PatternFigures> parallel(std::size(Cases));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        threads.emplace_back([&parallel, i] {
            const ValidatedInputs in = InputsOf(Cases[i]);
            parallel[i] = PatternFiguresAt(in, in.kL, 360);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        SCOPED_TRACE(Cases[i].name);
        EXPECT_EQ(parallel[i].maxGainDbi, alone[i].maxGainDbi);
        EXPECT_EQ(parallel[i].takeoffDeg, alone[i].takeoffDeg);
        EXPECT_EQ(parallel[i].beamwidthLowDeg, alone[i].beamwidthLowDeg);
        EXPECT_EQ(parallel[i].beamwidthHighDeg, alone[i].beamwidthHighDeg);
    }
}

}  // namespace
}  // namespace quandrel
