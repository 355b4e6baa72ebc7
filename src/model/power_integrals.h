#pragma once

#include <cstdint>

namespace quandrel {

// Trapezoid integrals of the squared field over the elevation angle with
// exactly `steps` intervals; each reads nothing but its arguments. The count
// an evaluation takes comes from IntegrationStepsFor (model/wire_steps.h);
// the forms without `steps` at the end of this header take it themselves. All
// four raise FloatingPointFault instead of returning an infinity or a NaN. The
// integrals' samples take the field of the current's exact integrals also
// within the zone of the zenith (unchecked::Zones).

// Total power into the upper half-space, always over ideal ground.
// RadiatedPower * 15 / pi is the radiation resistance in ohms.
double RadiatedPower(double kL, double kH, double eps, double sigma, double f, std::uint32_t steps);
// Power into the elevation sector theta0..theta1 (radians) over the given ground.
double SectorPower(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                   double theta0, double theta1, std::uint32_t steps);
// Linear power gain over an isotropic radiator at elevation theta.
double Gain(bool Ideal, double theta, double kL, double kH, double eps, double sigma, double f,
            std::uint32_t steps);
// Share of the (ideal-ground) total power that falls into the sector.
double SectorEfficiency(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                        double theta0, double theta1, std::uint32_t steps);

// Gain and SectorEfficiency over a total power the caller already has from
// RadiatedPower for the same kL, kH and step count: bit for bit the same
// values and faults, one integral fewer. A command that shows the pattern, the
// gain and the resistance forms the total power once for all three.
double GainOverPower(bool Ideal, double theta, double kL, double kH, double eps, double sigma,
                     double f, double radiatedPower);
double SectorEfficiencyOverPower(bool Ideal, double kL, double kH, double eps, double sigma,
                                 double f, double theta0, double theta1, std::uint32_t steps,
                                 double radiatedPower);

// The same four over IntegrationStepsFor(IntegrationSteps, kL, kH), the
// program-wide count read at the call and raised where this wire needs more.
// Work on other threads is compiled without them (QUANDREL_THREADED_WORK, see
// model/integration_steps.h).
#ifndef QUANDREL_THREADED_WORK
double RadiatedPower(double kL, double kH, double eps, double sigma, double f);
double SectorPower(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                   double theta0, double theta1);
double Gain(bool Ideal, double theta, double kL, double kH, double eps, double sigma, double f);
double SectorEfficiency(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                        double theta0, double theta1);
#endif

}  // namespace quandrel
