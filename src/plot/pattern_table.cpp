#include "plot/pattern_table.h"

#include <cmath>

#include "model/field_kernel.h"
#include "model/field_sweep.h"
#include "model/integration_steps.h"
#include "model/per_thread_cache.h"
#include "model/power_integrals.h"
#include "model/wire_steps.h"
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
            terms[i] = unchecked::AngleTermsAt(DegreesToRadians(i));
        }
        return terms;
    }();
    return angles;
}

}  // namespace

void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel, PatternTable* gainsDbi,
                       std::uint32_t steps) {
    BuildPatternTableOverPower(Ideal, kL, kH, eps, sigma, f,
                               RadiatedPower(kL, kH, eps, sigma, f, steps), table, OuterArcLevel,
                               gainsDbi);
}

void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel, PatternTable* gainsDbi) {
    BuildPatternTable(Ideal, kL, kH, eps, sigma, f, table, OuterArcLevel, gainsDbi,
                      IntegrationStepsFor(IntegrationSteps, kL, kH));
}

namespace {

// The table's gains point by point, each field checked with its gain. What
// FieldPattern forms at every angle afresh is formed once; a fault in it shows
// at the first angle's check, where FieldPattern would report it. Kept out of
// line: after a sweep that raised a fault it must form everything afresh, and
// inlined, the compiler could reuse the sweep's values instead.
[[gnu::noinline]] void GainsPointByPoint(const FpFaultWatch& watch, double totalPower, bool ideal,
                                         double kL, double kH, double eps, double sigma, double f,
                                         PatternTable& gains) {
    const double epsIm = unchecked::PermittivityImag(ideal, sigma, f);
    const unchecked::LengthTerms length = unchecked::LengthTermsOf(kL);
    for (int i = 0; i < PatternPoints; ++i) {
        const unchecked::AngleTerms angle = PatternAngles()[i];
        const unchecked::GroundFactors ground =
            unchecked::GroundFactorsAt(ideal, angle, eps, epsIm);
        const double F = unchecked::FieldKernel(ideal, angle, ground, kL, kH, length);
        gains[i] = GainDbi(watch.Check(PatternGain(F, totalPower)));
    }
}

using GroundTable = std::array<unchecked::GroundFactors, PatternPoints>;

// The ground's factors at the table's angles; each thread keeps the last
// ground's, which every table over that ground shares.
const GroundTable& GroundFactorsAtPatternAngles(bool ideal, double eps, double epsIm) {
    thread_local unchecked::PerThreadCache<GroundTable, 3> kept;
    return kept.Get(unchecked::KeyOf(ideal, eps, epsIm), [&](GroundTable& ground) {
        for (int i = 0; i < PatternPoints; ++i) {
            ground[i] = unchecked::GroundFactorsAt(ideal, PatternAngles()[i], eps, epsIm);
        }
    });
}

// The same gains with the fields in one sweep and a single check at the end.
// Where nothing was raised and every value is finite they are the gains point
// by point; otherwise false, and the caller goes point by point to find the
// fault those checks report.
bool GainsInOneSweep(const FpFaultWatch& watch, double totalPower, bool ideal, double kL, double kH,
                     double eps, double sigma, double f, PatternTable& gains) {
    const double epsIm = unchecked::PermittivityImag(ideal, sigma, f);
    const unchecked::LengthTerms length = unchecked::LengthTermsOf(kL);
    const GroundTable& ground = GroundFactorsAtPatternAngles(ideal, eps, epsIm);
    PatternTable fields;
    unchecked::FieldSweep(
        ideal, PatternAngles().data(), PatternPoints, [&](std::size_t i) { return ground[i]; }, kL,
        kH, length, unchecked::Zones::SpecialForms, fields.data());
    PatternTable linear;
    bool finite = true;
    for (int i = 0; i < PatternPoints; ++i) {
        linear[i] = PatternGain(fields[i], totalPower);
        finite = finite && std::isfinite(fields[i]) && std::isfinite(linear[i]);
    }
    if (!finite || watch.Raised()) return false;
    for (int i = 0; i < PatternPoints; ++i) gains[i] = GainDbi(linear[i]);
    return true;
}

}  // namespace

void BuildPatternTableOverPower(bool Ideal, double kL, double kH, double eps, double sigma,
                                double f, double radiatedPower, PatternTable& table,
                                double& OuterArcLevel, PatternTable* gainsDbi) {
    // Every gain is computed before any output is written, so a fault leaves
    // the caller's table and level as they were. The one watch covers each
    // field with its gain: a fault of the field shows in the gain's check.
    PatternTable gains;
    {
        const FpFaultWatch watch;
        if (!GainsInOneSweep(watch, radiatedPower, Ideal, kL, kH, eps, sigma, f, gains)) {
            watch.ClearRaised();
            GainsPointByPoint(watch, radiatedPower, Ideal, kL, kH, eps, sigma, f, gains);
        }
    }
    const double level = OuterArcLevelOf(gains);
    table = WindowedRadii(gains, level);
    OuterArcLevel = level;
    if (gainsDbi != nullptr) *gainsDbi = gains;
}

}  // namespace quandrel
