#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "cross_validation.h"

namespace quandrel {
namespace {

GroundComparison Agreeing(bool ideal) {
    GroundComparison ground{ideal, {}, 0.5, 0.5, 9.664e-3};
    for (int degree = 0; degree <= 80; ++degree) {
        ground.gains.push_back({static_cast<double>(degree), 1.0, 1.05, true});
    }
    if (!ideal) {
        ground.gains[0] = {0.0, -std::numeric_limits<double>::infinity(), -999.99, false};
    }
    return ground;
}

CrossValidation AgreeingRuns() {
    return {Agreeing(true), Agreeing(false)};
}

TEST(ToleranceFailures, AgreeingRunsPassWithTheRealGroundHorizonSkipped) {
    EXPECT_TRUE(ToleranceFailures(AgreeingRuns()).empty());
}

TEST(ToleranceFailures, EachDepartureIsReported) {
    struct Case {
        const char* name;
        std::function<void(CrossValidation&)> spoil;
    };
    const Case cases[] = {
        {"gain beyond 0.1 dB", [](CrossValidation& r) { r.ideal.gains[40].necDb = 0.89; }},
        {"gain beyond 0.1 dB below", [](CrossValidation& r) { r.real.gains[80].necDb = 1.11; }},
        {"angle above the horizon not compared",
         [](CrossValidation& r) { r.real.gains[5].compared = false; }},
        {"horizon not compared over ideal ground",
         [](CrossValidation& r) { r.ideal.gains[0].compared = false; }},
        {"sector share beyond 1 %", [](CrossValidation& r) { r.real.necSectorShare = 0.5052; }},
        {"sector share not a number",
         [](CrossValidation& r) { r.ideal.oursSectorShare = std::nan(""); }},
        {"real-ground input power of another reference",
         [](CrossValidation& r) { r.real.necInputPowerWatts = 9.7e-3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossValidation runs = AgreeingRuns();
        c.spoil(runs);
        EXPECT_EQ(ToleranceFailures(runs).size(), 1u);
    }
}

}  // namespace
}  // namespace quandrel
