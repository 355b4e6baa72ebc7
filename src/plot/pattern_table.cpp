#include "plot/pattern_table.h"

#include <cmath>

#include "model/field_pattern.h"
#include "model/integration_steps.h"
#include "model/power_integrals.h"
#include "model/power_kernel.h"
#include "platform/extended_pi.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel, PatternTable* gainsDbi) {
    BuildPatternTable(Ideal, kL, kH, eps, sigma, f, IntegrationSteps, table, OuterArcLevel,
                      gainsDbi);
}

void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       std::uint32_t integrationSteps, PatternTable& table, double& OuterArcLevel,
                       PatternTable* gainsDbi) {
    const double P = RadiatedPower(kL, kH, eps, sigma, f, integrationSteps);

    // Every gain is computed before any output is written, so a fault leaves
    // the caller's table and level as they were.
    PatternTable gains;
    {
        const FpFaultWatch watch;
        for (int i = 0; i < PatternPoints; ++i) {
            const double theta = DegreesToRadians(i);
            const double F = FieldPattern(Ideal, theta, kL, kH, eps, sigma, f);
            // The gain over an isotropic radiator, against the one total power.
            const double g = static_cast<double>(unchecked::GainOf<long double>(F, P));
            gains[i] = GainDbi(watch.Check(g));
        }
    }
    const double level = OuterArcLevelOf(gains);
    table = WindowedRadii(gains, level);
    OuterArcLevel = level;
    if (gainsDbi != nullptr) *gainsDbi = gains;
}

}  // namespace quandrel
