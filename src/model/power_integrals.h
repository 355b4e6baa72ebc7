#pragma once

#include <cstdint>

namespace quandrel {

// Trapezoid integrals of the squared field over the elevation angle, with
// IntegrationSteps intervals. All four raise FloatingPointFault instead of
// returning an infinity or a NaN.

// Total power into the upper half-space, always over ideal ground.
// RadiatedPower * 15 / pi is the radiation resistance in ohms.
double RadiatedPower(double kL, double kH, double eps, double sigma, double f);
// Power into the elevation sector theta0..theta1 (radians) over the given ground.
double SectorPower(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                   double theta0, double theta1);
// Linear power gain over an isotropic radiator at elevation theta.
double Gain(bool Ideal, double theta, double kL, double kH, double eps, double sigma, double f);
// Share of the (ideal-ground) total power that falls into the sector.
double SectorEfficiency(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                        double theta0, double theta1);

// The same with `steps` trapezoid intervals given by the caller instead of the
// program-wide IntegrationSteps: nothing global is read, so computations for
// different inputs may run in parallel threads.
double RadiatedPower(double kL, double kH, double eps, double sigma, double f, std::uint32_t steps);
double Gain(bool Ideal, double theta, double kL, double kH, double eps, double sigma, double f,
            std::uint32_t steps);
double SectorEfficiency(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                        double theta0, double theta1, std::uint32_t steps);

}  // namespace quandrel
