#include "plot/pattern_table.h"

#include <cmath>

#include "model/field_pattern.h"
#include "model/power_integrals.h"
#include "platform/extended_pi.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel, PatternTable* gainsDbi,
                       std::uint32_t steps) {
    const double P = RadiatedPower(kL, kH, eps, sigma, f, steps);

    // Every gain is computed before any output is written, so a fault leaves
    // the caller's table and level as they were.
    PatternTable gains;
    {
        const FpFaultWatch watch;
        for (int i = 0; i < PatternPoints; ++i) {
            const double theta = static_cast<double>(i * ExtendedPi / 180);
            const double F = FieldPattern(Ideal, theta, kL, kH, eps, sigma, f);
            // The gain over an isotropic radiator, against the one total power.
            const double g = static_cast<double>(2.0L * F * F * 4 * ExtendedPi / P);
            gains[i] = GainDbi(watch.Check(g));
        }
    }
    const double level = OuterArcLevelOf(gains);
    table = WindowedRadii(gains, level);
    OuterArcLevel = level;
    if (gainsDbi != nullptr) *gainsDbi = gains;
}

}  // namespace quandrel
