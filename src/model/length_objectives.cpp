#include "model/length_objectives.h"

#include <optional>
#include <utility>

#include "model/field_kernel.h"
#include "model/integration_steps.h"
#include "model/power_kernel.h"
#include "model/sector_samples.h"
#include "model/total_power_samples.h"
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

struct SectorEfficiencyObjective::Samples {
    bool ideal;
    double kH;
    double eps;
    double epsIm;
    double theta0;
    double theta1;
    std::uint32_t leastSteps;
    std::optional<FloatingPointFault> groundFault;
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
    samples_.reset(
        new Samples{Ideal, kH, eps, epsIm, theta0, theta1, leastSteps, std::move(groundFault)});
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

}  // namespace quandrel
