#include "plot/pattern_table.h"

#include <cmath>

#include "model/field_kernel.h"
#include "model/power_integrals.h"
#include "model/power_kernel.h"
#include "platform/extended_pi.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel, PatternTable* gainsDbi,
                       std::uint32_t steps) {
    BuildPatternTableOverPower(Ideal, kL, kH, eps, sigma, f,
                               RadiatedPower(kL, kH, eps, sigma, f, steps), table, OuterArcLevel,
                               gainsDbi);
}

void BuildPatternTableOverPower(bool Ideal, double kL, double kH, double eps, double sigma,
                                double f, double P, PatternTable& table, double& OuterArcLevel,
                                PatternTable* gainsDbi) {
    // Every gain is computed before any output is written, so a fault leaves
    // the caller's table and level as they were. The one watch covers each
    // field with its gain: a fault of the field shows in the gain's check.
    PatternTable gains;
    {
        const FpFaultWatch watch;
        for (int i = 0; i < PatternPoints; ++i) {
            const double theta = DegreesToRadians(i);
            const double F = unchecked::FieldPatternOf(Ideal, theta, kL, kH, eps, sigma, f);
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
