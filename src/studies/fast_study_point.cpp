#include "studies/fast_study_point.h"

#include <array>
#include <cmath>
#include <vector>

#include "commands/point_figures.h"
#include "commands/vector_power.h"
#include "model/field_lanes.h"
#include "model/per_thread_cache.h"
#include "model/power_kernel.h"
#include "model/vector_power_integrals.h"
#include "model/wire_steps.h"
#include "platform/fp_fault.h"
#include "plot/pattern_stages.h"

namespace quandrel {

namespace {

using pattern_search::PowerProbe;

// The columns of some sample angles and of the ground's factors there.
struct Samples {
    const fast::AngleColumns& angles;
    const fast::GroundColumns& ground;
};

// The samples of one integral or of the pattern table, kept per thread from one
// point to the next: a study changes one or two inputs at a time, and the
// columns depend on the sample angles (named by a key) and the ground alone.
// Those of `Count` keys are kept, so that points whose step counts alternate
// (a map over heights, each height's count its own) find theirs.
template <std::size_t KeyLength, std::size_t Count>
class KeptSamples {
  public:
    // The angles named by `key`, from thetas() where they are not kept, and
    // the vibrator's ground at them (none over ideal ground).
    template <class Thetas>
    Samples For(const unchecked::CacheKey<KeyLength>& key, Thetas thetas,
                const fast::Vibrator& vibrator) {
        const fast::AngleColumns& angles =
            angles_.Get(key, [&](fast::AngleColumns& columns) { columns.Set(thetas()); });
        if (vibrator.ideal) return {angles, noGround_};
        const fast::GroundColumns& ground =
            ground_.Get(unchecked::Joined(key, unchecked::KeyOf(vibrator.eps, vibrator.epsIm)),
                        [&](fast::GroundColumns& columns) {
                            columns.Set(angles, vibrator.eps, vibrator.epsIm);
                        });
        return {angles, ground};
    }

  private:
    unchecked::PerThreadCache<fast::AngleColumns, KeyLength, Count> angles_;
    unchecked::PerThreadCache<fast::GroundColumns, KeyLength + 2, Count> ground_;
    fast::GroundColumns noGround_;
};

// The fields at every sample, in a buffer of the thread, with the zones'
// values `zones` says: the exact integrals for the samples of the power
// integrals, the special forms for the pattern's angles.
const std::vector<double>& FieldsAt(const fast::Vibrator& vibrator, const Samples& samples,
                                    unchecked::Zones zones) {
    thread_local std::vector<double> fields;
    fields.resize(samples.angles.Size());
    fast::FieldsOfColumns(vibrator, samples.angles, samples.ground, zones, fields.data());
    return fields;
}

// The first whole-degree sample from the horizon to the zenith with the
// largest field, as the plain table picks it: fields too close to order are
// compared on their plain values, and the first of equals stays.
int HighestSampleOfFields(const VectorPower& power, const std::vector<double>& fields) {
    std::array<PowerProbe, pattern_search::ZenithSample + 1> probes;
    int best = 0;
    for (int i = 0; i <= pattern_search::ZenithSample; ++i) {
        probes[i] = {static_cast<double>(i), fields[i] * fields[i], false};
        if (power.Less(probes[best], probes[i])) best = i;
    }
    return best;
}

// The model at one point through the vector field, as FiguresOfPoint takes
// it. Unchecked: the caller watches the flags over the whole point.
class VectorEvaluation {
  public:
    VectorEvaluation(const ValidatedInputs& in, std::uint32_t leastSteps)
        : in_(in),
          steps_(IntegrationStepsFor(leastSteps, in.kL, in.kH)),
          vibrator_(fast::VibratorOf(in.Ideal, in.kL, in.kH, in.eps, in.sigma, in.f)),
          power_(in, in.kL, vibrator_) {}

    // Always over ideal ground, the shared table of the count.
    double TotalPower() const {
        return fast::TotalPowerOf(in_.kL, in_.kH, vibrator_.length, steps_);
    }

    // The table's half beyond the zenith repeats the same elevations with
    // gains equal within a rounding of sin(theta), which the phases multiply by
    // kL + kH: up to that size the table's maximum is that of the first half
    // within 1e-14, and only the first half is formed.
    PatternSummary Pattern(double power) const {
        const int count = vibrator_.kL + vibrator_.kH <= fast::LongPhases
                              ? pattern_search::ZenithSample + 1
                              : PatternPoints;
        // The two sizes of the table.
        thread_local KeptSamples<1, 2> kept;
        const Samples pattern = kept.For(
            unchecked::KeyOf(count),
            [count] {
                std::vector<double> thetas;
                for (int i = 0; i < count; ++i) thetas.push_back(DegreesToRadians(i));
                return thetas;
            },
            vibrator_);
        const std::vector<double>& fields =
            FieldsAt(vibrator_, pattern, unchecked::Zones::SpecialForms);
        // Beyond the zenith cos(theta), and with it the field, is negative.
        double largest = 0;
        for (double field : fields)
            largest = std::fabs(field) > largest ? std::fabs(field) : largest;
        return {GainDbi(PatternGain(largest, power)), HighestSampleOfFields(power_, fields)};
    }

    // One evaluation at the typed angle, the plain kernel's (a vector of one
    // costs more), so the gain differs from the plain one by the total power's
    // rounding alone, even near a null of the pattern.
    double Gain(double power) const {
        return unchecked::GainOf(unchecked::FieldPatternOf(in_.Ideal, in_.theta, in_.kL, in_.kH,
                                                           in_.eps, in_.sigma, in_.f),
                                 power);
    }

    pattern_search::RefinedPeak PeakAround(int sample) const {
        return pattern_search::RefinePeak(power_, sample);
    }

    double SectorEfficiency(const SectorCheck& sector, double power) const {
        // The sector's samples at the last four step counts.
        thread_local KeptSamples<3, 4> kept;
        const std::uint32_t n = steps_;
        const double theta0 = sector.theta0;
        const double theta1 = sector.theta1;
        const Samples samples = kept.For(
            unchecked::KeyOf(n, theta0, theta1),
            [n, theta0, theta1] {
                std::vector<double> thetas;
                for (std::uint32_t k = 0; k < unchecked::SectorSampleCount(n); ++k) {
                    thetas.push_back(unchecked::SectorSampleAngle(k, n, theta0, theta1));
                }
                return thetas;
            },
            vibrator_);
        return unchecked::EfficiencyOf(
            fast::SectorPowerOf(vibrator_, {samples.angles, samples.ground, n, theta0, theta1}),
            power);
    }

  private:
    const ValidatedInputs& in_;
    std::uint32_t steps_;
    fast::Vibrator vibrator_;
    VectorPower power_;
};

}  // namespace

std::optional<CommandFigures> FastEfficiencyFigures(const ValidatedInputs& inputs,
                                                    const SectorCheck& sector,
                                                    std::uint32_t steps) {
    const FpFaultWatch watch;
    VectorEvaluation evaluation(inputs, steps);
    CommandFigures figures = EfficiencyFiguresOfPoint(inputs.kL, sector, evaluation);
    const PatternFigures& pattern = figures.pattern;
    bool finite = true;
    for (double figure :
         {figures.gainDbi, figures.resistanceOhm, pattern.maxGainDbi, pattern.takeoffDeg,
          pattern.beamwidthLowDeg, pattern.beamwidthHighDeg, *figures.efficiencyPct}) {
        fp_status::CompletedBeforeFlagTest(figure);
        finite = finite && std::isfinite(figure);
    }
    if (!finite || watch.Raised()) {
        watch.ClearRaised();
        return std::nullopt;
    }
    return figures;
}

}  // namespace quandrel
