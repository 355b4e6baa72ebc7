#include "model/length_objectives.h"

#include <optional>
#include <utility>

#include "model/field_kernel.h"
#include "model/integration_steps.h"
#include "model/power_kernel.h"
#include "model/sector_samples.h"
#include "model/total_power_samples.h"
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
    unchecked::AngleTerms angle;
    unchecked::GroundFactors ground;
    std::optional<FloatingPointFault> groundFault;
    const unchecked::TotalPowerSamples& total;
};

GainObjective::GainObjective(bool Ideal, double theta, double kH, double eps, double sigma,
                             double f, std::uint32_t steps) {
    const DoubleFpFaultWatch watch;
    const unchecked::AngleTerms angle = unchecked::AngleTermsAt(theta);
    const unchecked::GroundFactors ground =
        unchecked::GroundFactorsAt(Ideal, angle, eps, unchecked::PermittivityImag(Ideal, sigma, f));
    samples_.reset(new Samples{Ideal, kH, angle, ground, GroundFault(watch, ground),
                               unchecked::TotalPowerSamplesAt(steps)});
}

GainObjective::GainObjective(bool Ideal, double theta, double kH, double eps, double sigma,
                             double f)
    : GainObjective(Ideal, theta, kH, eps, sigma, f, IntegrationSteps) {}

GainObjective::~GainObjective() = default;

double GainObjective::operator()(double kL) const {
    const Samples& s = *samples_;
    RaiseIfFaulted(s.groundFault);
    DoubleFpFaultWatch watch;
    const unchecked::LengthTerms length = unchecked::LengthTermsOf(kL);
    const double field = unchecked::FieldKernel(s.ideal, s.angle, s.ground, kL, s.kH, length);
    return watch.Check(unchecked::GainOf(field, s.total.Power(kL, s.kH, length)));
}

struct SectorEfficiencyObjective::Samples {
    double kH;
    unchecked::SectorSamples sector;
    std::optional<FloatingPointFault> groundFault;
    const unchecked::TotalPowerSamples& total;
};

SectorEfficiencyObjective::SectorEfficiencyObjective(bool Ideal, double kH, double eps,
                                                     double sigma, double f, double theta0,
                                                     double theta1, std::uint32_t steps) {
    const DoubleFpFaultWatch watch;
    unchecked::SectorSamples sector(Ideal, eps, unchecked::PermittivityImag(Ideal, sigma, f),
                                    theta0, theta1, steps);
    // The fault flags stay raised, so one check after the loop sees a fault
    // at any sample.
    std::optional<FloatingPointFault> groundFault = GroundFault(watch, sector.ground.back());
    samples_.reset(new Samples{kH, std::move(sector), std::move(groundFault),
                               unchecked::TotalPowerSamplesAt(steps)});
}

SectorEfficiencyObjective::SectorEfficiencyObjective(bool Ideal, double kH, double eps,
                                                     double sigma, double f, double theta0,
                                                     double theta1)
    : SectorEfficiencyObjective(Ideal, kH, eps, sigma, f, theta0, theta1, IntegrationSteps) {}

SectorEfficiencyObjective::~SectorEfficiencyObjective() = default;

double SectorEfficiencyObjective::operator()(double kL) const {
    const Samples& s = *samples_;
    RaiseIfFaulted(s.groundFault);
    DoubleFpFaultWatch watch;
    const unchecked::LengthTerms length = unchecked::LengthTermsOf(kL);
    const double sectorPower = s.sector.Power(kL, s.kH, length);
    return watch.Check(unchecked::EfficiencyOf(sectorPower, s.total.Power(kL, s.kH, length)));
}

}  // namespace quandrel
