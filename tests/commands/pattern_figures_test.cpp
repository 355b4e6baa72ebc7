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
// wire, and of a long wire high up; the last four are patterns whose samples
// beyond the zenith round a bit higher than their mirror images.
const Case Cases[] = {
    {"quarter wave on ideal ground", true, 0.25, 0},
    {"initial inputs", false, 0.25, 0.3},
    {"half wave raised", false, 0.5, 1.1},
    {"long wire high up", false, 1.3, 2.5},
    {"0.3 wavelengths over real ground", false, 0.3, 0.3},
    {"quarter wave a wavelength over ideal ground", true, 0.25, 1},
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

// What a fine scan of FieldPattern from the horizon to the zenith finds: the
// highest sample and the run of samples around it within 3 dB of it.
struct Scan {
    double peakDeg = 0;
    double lowDeg = 0;
    double highDeg = 0;
};

Scan FineScan(const ValidatedInputs& in, double stepDeg) {
    const int count = static_cast<int>(std::lround(90 / stepDeg));
    std::vector<double> power(count + 1);
    int peak = 0;
    for (int i = 0; i <= count; ++i) {
        power[i] = SquaredFieldAt(in, i * stepDeg);
        if (power[i] > power[peak]) peak = i;
    }
    const double level = power[peak] * std::pow(10.0, -0.3);
    int low = peak;
    while (low > 0 && power[low - 1] >= level) --low;
    int high = peak;
    while (high < count && power[high + 1] >= level) ++high;
    return {peak * stepDeg, low * stepDeg, high * stepDeg};
}

// The figures lie within the elevations, in order, and where the scan puts them.
void ExpectAgreementWithAFineScan(const ValidatedInputs& in, const PatternFigures& figures,
                                  double stepDeg) {
    const Scan scan = FineScan(in, stepDeg);
    EXPECT_GE(figures.beamwidthLowDeg, 0);
    EXPECT_LE(figures.beamwidthLowDeg, figures.takeoffDeg);
    EXPECT_LE(figures.takeoffDeg, figures.beamwidthHighDeg);
    EXPECT_LE(figures.beamwidthHighDeg, 90);
    EXPECT_NEAR(figures.takeoffDeg, scan.peakDeg, stepDeg);
    // The refined peak is at least as high as the best sample of the scan.
    EXPECT_GE(SquaredFieldAt(in, figures.takeoffDeg),
              SquaredFieldAt(in, scan.peakDeg) * (1 - 1e-12));
    EXPECT_NEAR(figures.beamwidthLowDeg, scan.lowDeg, stepDeg);
    EXPECT_NEAR(figures.beamwidthHighDeg, scan.highDeg, stepDeg);
}

TEST(PatternFigures, AgreeWithAFineScanOfTheField) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const ValidatedInputs in = InputsOf(c);
        ExpectAgreementWithAFineScan(in, PatternFiguresAt(in, in.kL, 180), ScanStepDeg);
    }
}

// Lengths from short to long, the wire at the ground, raised and high, over
// both grounds: wherever the highest sample falls, the figures are elevations.
// (Much higher up the lobes grow narrower than the whole degrees the maximum
// is taken from, and a fine scan may find a lobe between the samples.)
TEST(PatternFigures, AreElevationsOverAGridOfWires) {
    constexpr double GridScanStepDeg = 1e-2;
    for (const bool ideal : {true, false}) {
        for (const double heightWl : {0.01, 0.3, 1.0, 2.5}) {
            for (const double lengthWl : {0.05, 0.2, 0.3, 0.5, 0.625, 0.8, 1.0, 1.5}) {
                SCOPED_TRACE(testing::Message() << (ideal ? "ideal" : "real") << " ground, L = "
                                                << lengthWl << ", H = " << heightWl);
                const ValidatedInputs in = InputsOf({"", ideal, lengthWl, heightWl});
                ExpectAgreementWithAFineScan(in, PatternFiguresAt(in, in.kL, 180), GridScanStepDeg);
            }
        }
    }
}

// Where a user meets them: the efficiency window's wire of 0.3 wavelengths
// and a quarter wave raised a wavelength over ideal ground.
TEST(PatternFigures, KnownElevations) {
    struct Known {
        const Case& wire;
        double takeoffDeg;
        double lowDeg;
        double highDeg;
    };
    const Known known[] = {
        {Cases[4], 15.0747, 6.0505, 28.4228},
        {Cases[5], 0, 0, 6.5074},
    };
    for (const Known& k : known) {
        SCOPED_TRACE(k.wire.name);
        const ValidatedInputs in = InputsOf(k.wire);
        const PatternFigures figures = PatternFiguresAt(in, in.kL, 180);
        EXPECT_NEAR(figures.takeoffDeg, k.takeoffDeg, 1e-4);
        EXPECT_NEAR(figures.beamwidthLowDeg, k.lowDeg, 1e-4);
        EXPECT_NEAR(figures.beamwidthHighDeg, k.highDeg, 1e-4);
    }
}

TEST(PatternFigures, EdgesLieThreeDecibelsBelowThePeakOrAtTheEndOfTheRange) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const ValidatedInputs in = InputsOf(c);
        const PatternFigures figures = PatternFiguresAt(in, in.kL, 180);
        const double peak = SquaredFieldAt(in, figures.takeoffDeg);
        for (const double edge : {figures.beamwidthLowDeg, figures.beamwidthHighDeg}) {
            if (edge == 0 || edge == 90) continue;
            EXPECT_NEAR(10 * std::log10(SquaredFieldAt(in, edge) / peak), -3, 1e-6) << edge;
        }
    }
    // Over ideal ground a short wire peaks at the horizon itself.
    const ValidatedInputs quarterWave = InputsOf(Cases[0]);
    const PatternFigures horizon = PatternFiguresAt(quarterWave, quarterWave.kL, 180);
    EXPECT_EQ(horizon.takeoffDeg, 0);
    EXPECT_EQ(horizon.beamwidthLowDeg, 0);
}

// Also where the outer arc level comes from a sample beyond the zenith.
TEST(PatternFigures, MaximumIsTheOuterArcLevelForTheStepsGiven) {
    for (const Case& c : Cases) {
        for (std::uint32_t steps : {180u, 1440u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << steps << " steps");
            const ValidatedInputs in = InputsOf(c);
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
