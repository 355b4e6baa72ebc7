#include "studies/fast_study_point.h"

#include <array>
#include <cmath>
#include <vector>

#include "commands/pattern_searches.h"
#include "commands/result_lines.h"
#include "commands/vector_power.h"
#include "model/field_lanes.h"
#include "model/power_kernel.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

namespace {

using pattern_search::PowerProbe;

// The sample columns of one integral or of the pattern table, kept per thread
// from one point to the next: a study changes one or two inputs at a time, and
// the columns depend on the sample angles (named by `Key`) and the ground
// alone.
template <class Key>
class KeptColumns {
  public:
    template <class Angles>
    const fast::SampleColumns& For(const Key& key, Angles angles, bool ideal, double eps,
                                   double epsIm) {
        if (!haveKey_ || !(key == key_)) {
            columns_.SetAngles(angles());
            key_ = key;
            haveKey_ = true;
        }
        columns_.SetGround(ideal, eps, epsIm);
        return columns_;
    }

  private:
    fast::SampleColumns columns_;
    Key key_{};
    bool haveKey_ = false;
};

struct SectorKey {
    std::uint32_t n;
    double theta0;
    double theta1;
    bool operator==(const SectorKey& other) const {
        return n == other.n && theta0 == other.theta0 && theta1 == other.theta1;
    }
};

// The total power's samples at N steps, over ideal ground.
const fast::SampleColumns& TotalPowerColumns(std::uint32_t n) {
    thread_local KeptColumns<std::uint32_t> kept;
    return kept.For(
        n,
        [n] {
            std::vector<double> thetas;
            for (std::uint32_t i = 0; i < unchecked::PowerSampleCount(n); ++i) {
                thetas.push_back(unchecked::PowerSampleAngle(i, n));
            }
            return thetas;
        },
        true, 0, 0);
}

// The pattern table's whole degrees. Its half beyond the zenith repeats the
// same elevations with gains equal within a rounding of sin(theta), which the
// phases multiply by kL + kH: up to that size the table's maximum is that of
// the first half within 1e-14, and only the first half is formed.
const fast::SampleColumns& PatternColumns(const fast::Vibrator& vibrator) {
    const int count = vibrator.kL + vibrator.kH <= fast::LongPhases
                          ? pattern_search::ZenithSample + 1
                          : PatternPoints;
    thread_local KeptColumns<int> kept;
    return kept.For(
        count,
        [count] {
            std::vector<double> thetas;
            for (int i = 0; i < count; ++i) thetas.push_back(DegreesToRadians(i));
            return thetas;
        },
        vibrator.ideal, vibrator.eps, vibrator.epsIm);
}

const fast::SampleColumns& SectorColumns(const fast::Vibrator& vibrator, const SectorKey& key) {
    thread_local KeptColumns<SectorKey> kept;
    return kept.For(
        key,
        [&key] {
            std::vector<double> thetas;
            for (std::uint32_t k = 0; k < unchecked::SectorSampleCount(key.n); ++k) {
                thetas.push_back(unchecked::SectorSampleAngle(k, key.n, key.theta0, key.theta1));
            }
            return thetas;
        },
        vibrator.ideal, vibrator.eps, vibrator.epsIm);
}

// The fields at every sample of `columns`, false where one is not finite.
bool FieldsAt(const fast::Vibrator& vibrator, const fast::SampleColumns& columns,
              std::vector<double>& fields) {
    fields.resize(columns.Size());
    fast::FieldsOfColumns(vibrator, columns, fields.data());
    for (double field : fields) {
        if (!std::isfinite(field)) return false;
    }
    return true;
}

// The first whole-degree sample from the horizon to the zenith with the
// largest field, as the plain table picks it: fields too close to order are
// compared on their plain values, and the first of equals stays.
int HighestElevationSample(const VectorPower& power, const std::vector<double>& fields) {
    std::array<PowerProbe, pattern_search::ZenithSample + 1> probes;
    int best = 0;
    for (int i = 0; i <= pattern_search::ZenithSample; ++i) {
        probes[i] = {static_cast<double>(i), fields[i] * fields[i], false};
        if (power.Less(probes[best], probes[i])) best = i;
    }
    return best;
}

// The figures, or nothing where a field or total is not finite.
std::optional<CommandFigures> FiguresAt(const ValidatedInputs& in, const SectorCheck& sector,
                                        std::uint32_t steps) {
    const fast::Vibrator vibrator =
        fast::VibratorOf(in.Ideal, in.kL, in.kH, in.eps, in.sigma, in.f);
    thread_local std::vector<double> fields;

    // The total power is always that over ideal ground.
    const fast::Vibrator overIdeal = fast::VibratorOf(true, in.kL, in.kH, in.eps, in.sigma, in.f);
    const fast::SampleColumns& total = TotalPowerColumns(steps);
    if (!FieldsAt(overIdeal, total, fields)) return std::nullopt;
    const double power = unchecked::RadiatedPowerSum(steps, [&](std::uint32_t i) {
        return unchecked::FieldSample{fields[i], total.Angle(i).c};
    });

    // The field at the typed angle is one evaluation, the plain kernel's (a
    // vector of one costs more), so the gain differs from the plain one by the
    // total power's rounding alone, even near a null of the pattern.
    CommandFigures figures;
    const double fieldAtAngle =
        unchecked::FieldPatternOf(in.Ideal, in.theta, in.kL, in.kH, in.eps, in.sigma, in.f);
    figures.gainDbi = GainLineDbi(unchecked::GainOf(fieldAtAngle, power));
    figures.resistanceOhm = RadiationResistance(power);
    figures.resistanceKind = ResistanceKind(in.kL);

    if (!FieldsAt(vibrator, PatternColumns(vibrator), fields)) return std::nullopt;
    // Beyond the zenith cos(theta), and with it the field, is negative.
    double largest = 0;
    for (double field : fields) largest = std::fabs(field) > largest ? std::fabs(field) : largest;
    figures.pattern.maxGainDbi = GainDbi(unchecked::GainOf(largest, power));
    const VectorPower vectorPower(in, in.kL, vibrator);
    const pattern_search::RefinedPeak peak =
        pattern_search::RefinePeak(vectorPower, HighestElevationSample(vectorPower, fields));
    figures.pattern.takeoffDeg = peak.takeoffDeg;
    figures.pattern.beamwidthLowDeg = peak.lowDeg;
    figures.pattern.beamwidthHighDeg = peak.highDeg;

    const SectorKey key{steps, sector.theta0, sector.theta1};
    const fast::SampleColumns& sectorColumns = SectorColumns(vibrator, key);
    if (!FieldsAt(vibrator, sectorColumns, fields)) return std::nullopt;
    const double sectorPower =
        unchecked::SectorPowerSum(steps, sector.theta0, sector.theta1, [&](std::uint32_t k) {
            return unchecked::FieldSample{fields[k], sectorColumns.Angle(k).c};
        });
    figures.efficiencyPct = EfficiencyPercent(unchecked::EfficiencyOf(sectorPower, power));

    for (double figure : {power, figures.gainDbi, figures.resistanceOhm, figures.pattern.maxGainDbi,
                          peak.level, *figures.efficiencyPct}) {
        if (!std::isfinite(figure)) return std::nullopt;
    }
    return figures;
}

}  // namespace

std::optional<CommandFigures> FastEfficiencyFigures(const ValidatedInputs& inputs,
                                                    const SectorCheck& sector,
                                                    std::uint32_t steps) {
    if (!fast::VectorFieldAvailable()) return std::nullopt;
    const FpFaultWatch watch;
    std::optional<CommandFigures> figures = FiguresAt(inputs, sector, steps);
    if (figures) {
        for (double figure : {figures->gainDbi, figures->resistanceOhm, figures->pattern.maxGainDbi,
                              *figures->efficiencyPct}) {
            fp_status::CompletedBeforeFlagTest(figure);
        }
    }
    if (!figures || watch.Raised()) {
        watch.ClearRaised();
        return std::nullopt;
    }
    return figures;
}

}  // namespace quandrel
