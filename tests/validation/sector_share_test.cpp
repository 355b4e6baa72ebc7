#include "sector_share.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/integration_steps.h"
#include "model/power_integrals.h"
#include "model_inputs.h"

namespace quandrel {
namespace {

std::vector<double> Uniform(double gain, std::size_t samples) {
    return std::vector<double>(samples, gain);
}

TEST(SectorShareFromGains, AConstantGainGivesTheSolidAngleShare) {
    // G = 2 above a mirror: the share of 0..top is sin(top).
    EXPECT_NEAR(SectorShareFromGains(Uniform(2.0, 181), Pi / 2), 1.0, 1e-5);
    EXPECT_NEAR(SectorShareFromGains(Uniform(2.0, 181), 20 * Pi / 180), std::sin(20 * Pi / 180),
                1e-6);
    EXPECT_THROW(SectorShareFromGains(Uniform(2.0, 1), 1.0), std::invalid_argument);
}

// The solver's gains are integrated exactly as our model integrates its own
// field: fed our gains at our sample angles, the share is SectorEfficiency.
TEST(SectorShareFromGains, MatchesTheModelsSectorEfficiencyOnTheModelsGains) {
    struct Case {
        const char* name;
        bool ideal;
        double kL;
        double kH;
    };
    const Case cases[] = {{"quarter wave, ideal ground", true, Pi / 2, 0},
                          {"quarter wave, real ground", false, Pi / 2, 0},
                          {"raised 0.3 wavelength, real ground", false, Pi / 2, 0.6 * Pi}};
    const double top = 20 * Pi / 180;
    const std::uint32_t n = IntegrationSteps;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> gains;
        for (std::uint32_t i = 0; i <= n; ++i) {
            gains.push_back(Gain(c.ideal, top * i / n, c.kL, c.kH, 13, 0.005, 14));
        }
        const double expected = SectorEfficiency(c.ideal, c.kL, c.kH, 13, 0.005, 14, 0, top);
        EXPECT_NEAR(SectorShareFromGains(gains, top), expected, 1e-12 * expected);
    }
}

}  // namespace
}  // namespace quandrel
