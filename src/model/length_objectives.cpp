#include "model/length_objectives.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "model/field_kernel.h"
#include "model/field_lanes.h"
#include "model/integration_steps.h"
#include "model/power_kernel.h"
#include "model/sector_samples.h"
#include "model/total_power_samples.h"
#include "model/vector_power_integrals.h"
#include "model/wire_steps.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

// The ground's factors are formed once at construction instead of at every
// evaluation. A fault in them (an overflowing permittivity, say) is kept and
// raised by every evaluation, as each Gain or SectorEfficiency would raise it:
// a search that stops before its first evaluation meets no fault. Left to the
// arithmetic, it would only show as the invalid operations of its infinities.
std::optional<FloatingPointFault> GroundFault(const DoubleFpFaultWatch& watch,
                                              const unchecked::GroundFactors& ground) {
    try {
        watch.Check(ground.plusRe);
        watch.Check(ground.plusIm);
        watch.Check(ground.jMinusRe);
        watch.Check(ground.jMinusIm);
    } catch (const FloatingPointFault& fault) {
        return fault;
    }
    return std::nullopt;
}

void RaiseIfFaulted(const std::optional<FloatingPointFault>& fault) {
    if (fault) throw *fault;
}

// The estimate `value` within `bound`, whose last step divided by the total
// power `power`: none where it raised a fault flag, where it is not finite or
// where the power's bound leaves no power certainly above 0.
std::optional<EstimatedValue> Checked(const DoubleFpFaultWatch& watch, double value, double bound,
                                      const fast::BoundedPower& power) {
    fp_status::CompletedBeforeFlagTest(bound);
    if (watch.Raised() || !std::isfinite(value) || !(power.bound < power.power) ||
        !std::isfinite(bound)) {
        watch.ClearRaised();
        return std::nullopt;
    }
    return EstimatedValue{value, bound};
}

}  // namespace

struct GainObjective::Samples {
    bool ideal;
    double kH;
    std::uint32_t leastSteps;
    unchecked::AngleTerms angle;
    unchecked::GroundFactors ground;
    std::optional<FloatingPointFault> groundFault;
};

GainObjective::GainObjective(bool Ideal, double theta, double kH, double eps, double sigma,
                             double f, std::uint32_t leastSteps) {
    const DoubleFpFaultWatch watch;
    const unchecked::AngleTerms angle = unchecked::AngleTermsAt(theta);
    const unchecked::GroundFactors ground =
        unchecked::GroundFactorsAt(Ideal, angle, eps, unchecked::PermittivityImag(Ideal, sigma, f));
    samples_.reset(new Samples{Ideal, kH, leastSteps, angle, ground, GroundFault(watch, ground)});
}

GainObjective::GainObjective(bool Ideal, double theta, double kH, double eps, double sigma,
                             double f)
    : GainObjective(Ideal, theta, kH, eps, sigma, f, IntegrationSteps) {}

GainObjective::~GainObjective() = default;

std::uint32_t GainObjective::StepsAt(double kL) const {
    return IntegrationStepsFor(samples_->leastSteps, kL, samples_->kH);
}

// The total power's samples come from the shared table of the count.
double GainObjective::operator()(double kL, std::uint32_t steps) const {
    const Samples& s = *samples_;
    RaiseIfFaulted(s.groundFault);
    DoubleFpFaultWatch watch;
    const unchecked::LengthTerms length = unchecked::LengthTermsOf(kL);
    const double field = unchecked::FieldKernel(s.ideal, s.angle, s.ground, kL, s.kH, length);
    return watch.Check(
        unchecked::GainOf(field, unchecked::TotalPowerSamplesAt(steps).Power(kL, s.kH, length)));
}

// The field at the angle is the plain kernel's, as the plain evaluation
// forms it; only the total power comes from the vector field.
std::optional<EstimatedValue> GainObjective::Estimate(double kL, std::uint32_t steps) const {
    const Samples& s = *samples_;
    if (s.groundFault) return std::nullopt;
    const DoubleFpFaultWatch watch;
    const unchecked::LengthTerms length = unchecked::LengthTermsOf(kL);
    const double field = unchecked::FieldKernel(s.ideal, s.angle, s.ground, kL, s.kH, length);
    const fast::BoundedPower power = fast::BoundedTotalPowerOf(kL, s.kH, length, steps);
    // The gain differs from the plain one by the power's share of difference
    // and the last division's rounding.
    const double gain = unchecked::GainOf(field, power.power);
    const double bound =
        gain * (power.bound / (power.power - power.bound)) + 4 * DBL_EPSILON * gain;
    return Checked(watch, gain, bound, power);
}

struct SectorEfficiencyObjective::Samples {
    bool ideal;
    double kH;
    double eps;
    double epsIm;
    double theta0;
    double theta1;
    std::uint32_t leastSteps;
    std::optional<FloatingPointFault> groundFault;
    // The pattern's whole degrees from the horizon to the zenith over the
    // ground, where the estimates find its largest field; formed at the first
    // estimate (the plain searches never take them).
    bool wholeDegreesFormed;
    fast::AngleColumns wholeDegrees;
    fast::GroundColumns wholeDegreesGround;
};

SectorEfficiencyObjective::SectorEfficiencyObjective(bool Ideal, double kH, double eps,
                                                     double sigma, double f, double theta0,
                                                     double theta1, std::uint32_t leastSteps) {
    const DoubleFpFaultWatch watch;
    const double epsIm = unchecked::PermittivityImag(Ideal, sigma, f);
    const unchecked::SectorSamples& sector =
        unchecked::SectorSamplesAt(Ideal, eps, epsIm, theta0, theta1, leastSteps);
    // The fault flags stay raised, so one check after the loop sees a fault
    // at any sample; the ground's factors at another count's samples are
    // those of the same ground, with the same faults.
    std::optional<FloatingPointFault> groundFault = GroundFault(watch, sector.ground.back());
    samples_.reset(new Samples{
        Ideal, kH, eps, epsIm, theta0, theta1, leastSteps, std::move(groundFault), false, {}, {}});
}

SectorEfficiencyObjective::SectorEfficiencyObjective(bool Ideal, double kH, double eps,
                                                     double sigma, double f, double theta0,
                                                     double theta1)
    : SectorEfficiencyObjective(Ideal, kH, eps, sigma, f, theta0, theta1, IntegrationSteps) {}

SectorEfficiencyObjective::~SectorEfficiencyObjective() = default;

std::uint32_t SectorEfficiencyObjective::StepsAt(double kL) const {
    return IntegrationStepsFor(samples_->leastSteps, kL, samples_->kH);
}

// The sector's samples are the thread's kept ones for the count, formed at the
// first evaluation over it; the total power's the shared table's.
double SectorEfficiencyObjective::operator()(double kL, std::uint32_t steps) const {
    const Samples& s = *samples_;
    RaiseIfFaulted(s.groundFault);
    DoubleFpFaultWatch watch;
    const unchecked::LengthTerms length = unchecked::LengthTermsOf(kL);
    const double sectorPower =
        unchecked::SectorSamplesAt(s.ideal, s.eps, s.epsIm, s.theta0, s.theta1, steps)
            .Power(kL, s.kH, length);
    return watch.Check(unchecked::EfficiencyOf(
        sectorPower, unchecked::TotalPowerSamplesAt(steps).Power(kL, s.kH, length)));
}

// Both powers from the vector field: the quotient S / P of estimates within
// eS and eP of the plain ones lies within (eS + (S / P) eP) / (P - eP) of the
// plain quotient, besides the division's rounding.
std::optional<EstimatedValue> SectorEfficiencyObjective::Estimate(double kL,
                                                                  std::uint32_t steps) const {
    Samples& s = *samples_;
    if (s.groundFault) return std::nullopt;
    const DoubleFpFaultWatch watch;
    if (!s.wholeDegreesFormed) {
        std::vector<double> thetas;
        for (int degrees = 0; degrees <= 90; ++degrees) thetas.push_back(degrees * Pi / 180);
        s.wholeDegrees.Set(thetas);
        if (!s.ideal) s.wholeDegreesGround.Set(s.wholeDegrees, s.eps, s.epsIm);
        s.wholeDegreesFormed = !watch.Raised();
    }
    const fast::Vibrator vibrator{s.ideal, kL, s.kH, s.eps, s.epsIm, unchecked::LengthTermsOf(kL)};
    const unchecked::SectorSamples& samples =
        unchecked::SectorSamplesAt(s.ideal, s.eps, s.epsIm, s.theta0, s.theta1, steps);
    const fast::BoundedPower sector = fast::BoundedSectorPowerOf(
        vibrator,
        {samples.AngleColumns(), samples.GroundColumns(), samples.n, samples.theta0,
         samples.theta1},
        samples.UnitFieldPower(),
        fast::LargestFieldOf(vibrator, s.wholeDegrees, s.wholeDegreesGround));
    const fast::BoundedPower power = fast::BoundedTotalPowerOf(kL, s.kH, vibrator.length, steps);
    const double efficiency = unchecked::EfficiencyOf(sector.power, power.power);
    const double bound = (sector.bound + efficiency * power.bound) / (power.power - power.bound) +
                         4 * DBL_EPSILON * std::fabs(efficiency);
    return Checked(watch, efficiency, bound, power);
}

}  // namespace quandrel
