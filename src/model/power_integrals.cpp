#include "model/power_integrals.h"

#include "model/field_kernel.h"
#include "model/integration_steps.h"
#include "model/power_kernel.h"
#include "model/sector_samples.h"
#include "model/total_power_samples.h"
#include "model/wire_steps.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

// The sine of kL and the ideal ground are the same at every sample: they are
// formed once per integral, with the same values a fresh FieldPattern forms.
// The total power's sample angles come from the shared table of their step
// count, a sector's from the last ones of the thread when they match.

double RadiatedPowerUnchecked(double kL, double kH, std::uint32_t n) {
    return unchecked::TotalPowerSamplesAt(n).Power(kL, kH, unchecked::LengthTermsOf(kL));
}

double SectorPowerUnchecked(bool ideal, double kL, double kH, double eps, double sigma, double f,
                            double theta0, double theta1, std::uint32_t n) {
    return unchecked::SectorSamplesAt(ideal, eps, unchecked::PermittivityImag(ideal, sigma, f),
                                      theta0, theta1, n)
        .Power(kL, kH, unchecked::LengthTermsOf(kL));
}

}  // namespace

// eps, sigma and f belong to the shared argument list but cannot matter: the
// total power is always that over ideal ground.
double RadiatedPower(double kL, double kH, double /*eps*/, double /*sigma*/, double /*f*/,
                     std::uint32_t steps) {
    DoubleFpFaultWatch watch;
    return watch.Check(RadiatedPowerUnchecked(kL, kH, steps));
}

double SectorPower(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                   double theta0, double theta1, std::uint32_t steps) {
    DoubleFpFaultWatch watch;
    return watch.Check(SectorPowerUnchecked(Ideal, kL, kH, eps, sigma, f, theta0, theta1, steps));
}

double Gain(bool Ideal, double theta, double kL, double kH, double eps, double sigma, double f,
            std::uint32_t steps) {
    DoubleFpFaultWatch watch;
    const double field = unchecked::FieldPatternOf(Ideal, theta, kL, kH, eps, sigma, f);
    return watch.Check(unchecked::GainOf(field, RadiatedPowerUnchecked(kL, kH, steps)));
}

double SectorEfficiency(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                        double theta0, double theta1, std::uint32_t steps) {
    DoubleFpFaultWatch watch;
    const double sectorPower =
        SectorPowerUnchecked(Ideal, kL, kH, eps, sigma, f, theta0, theta1, steps);
    return watch.Check(unchecked::EfficiencyOf(sectorPower, RadiatedPowerUnchecked(kL, kH, steps)));
}

double GainOverPower(bool Ideal, double theta, double kL, double kH, double eps, double sigma,
                     double f, double radiatedPower) {
    DoubleFpFaultWatch watch;
    const double field = unchecked::FieldPatternOf(Ideal, theta, kL, kH, eps, sigma, f);
    return watch.Check(unchecked::GainOf(field, radiatedPower));
}

double SectorEfficiencyOverPower(bool Ideal, double kL, double kH, double eps, double sigma,
                                 double f, double theta0, double theta1, std::uint32_t steps,
                                 double radiatedPower) {
    DoubleFpFaultWatch watch;
    const double sectorPower =
        SectorPowerUnchecked(Ideal, kL, kH, eps, sigma, f, theta0, theta1, steps);
    return watch.Check(unchecked::EfficiencyOf(sectorPower, radiatedPower));
}

double RadiatedPower(double kL, double kH, double eps, double sigma, double f) {
    return RadiatedPower(kL, kH, eps, sigma, f, IntegrationStepsFor(IntegrationSteps, kL, kH));
}

double SectorPower(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                   double theta0, double theta1) {
    return SectorPower(Ideal, kL, kH, eps, sigma, f, theta0, theta1,
                       IntegrationStepsFor(IntegrationSteps, kL, kH));
}

double Gain(bool Ideal, double theta, double kL, double kH, double eps, double sigma, double f) {
    return Gain(Ideal, theta, kL, kH, eps, sigma, f, IntegrationStepsFor(IntegrationSteps, kL, kH));
}

double SectorEfficiency(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                        double theta0, double theta1) {
    return SectorEfficiency(Ideal, kL, kH, eps, sigma, f, theta0, theta1,
                            IntegrationStepsFor(IntegrationSteps, kL, kH));
}

}  // namespace quandrel
