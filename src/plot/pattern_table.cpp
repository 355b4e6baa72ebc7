#include "plot/pattern_table.h"

#include <cmath>

#include "model/field_kernel.h"
#include "model/power_integrals.h"
#include "platform/extended_pi.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

namespace {

// The sine and cosine of every whole degree of the table, formed as a fresh
// field evaluation forms them; the same for every table.
const std::array<unchecked::AngleTerms, PatternPoints>& PatternAngles() {
    static const auto angles = [] {
        std::array<unchecked::AngleTerms, PatternPoints> terms{};
        for (int i = 0; i < PatternPoints; ++i) {
            terms[i] = unchecked::AngleTermsAt(static_cast<double>(i * ExtendedPi / 180));
        }
        return terms;
    }();
    return angles;
}

}  // namespace

void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel, PatternTable* gainsDbi,
                       std::uint32_t steps) {
    BuildPatternTableWithTotalPower(RadiatedPower(kL, kH, eps, sigma, f, steps), Ideal, kL, kH, eps,
                                    sigma, f, table, OuterArcLevel, gainsDbi);
}

void BuildPatternTableWithTotalPower(double totalPower, bool Ideal, double kL, double kH,
                                     double eps, double sigma, double f, PatternTable& table,
                                     double& OuterArcLevel, PatternTable* gainsDbi) {
    // Every gain is computed before any output is written, so a fault leaves
    // the caller's table and level as they were. Each point's field is checked
    // on its own, then its gain, in the order FieldPattern and the gain
    // would raise them.
    PatternTable gains;
    {
        const FpFaultWatch watch;
        // What FieldPattern forms at every angle afresh, formed once; a fault
        // in it shows at the first angle's check, where FieldPattern would
        // report it.
        const double epsIm = unchecked::PermittivityImag(Ideal, sigma, f);
        const double divisor = unchecked::BaseCurrentDivisor(kL);
        for (int i = 0; i < PatternPoints; ++i) {
            const unchecked::AngleTerms angle = PatternAngles()[i];
            const unchecked::GroundFactors ground =
                unchecked::GroundFactorsAt(Ideal, angle, eps, epsIm);
            const double F = watch.CheckDoubleStep(
                unchecked::FieldKernel(Ideal, angle, ground, kL, kH, divisor));
            // The gain over an isotropic radiator, against the one total power.
            const double g = static_cast<double>(2.0L * F * F * 4 * ExtendedPi / totalPower);
            gains[i] = GainDbi(watch.Check(g));
        }
    }
    const double level = OuterArcLevelOf(gains);
    table = WindowedRadii(gains, level);
    OuterArcLevel = level;
    if (gainsDbi != nullptr) *gainsDbi = gains;
}

}  // namespace quandrel
