#pragma once

namespace quandrel {

// Closed-form integrals of the standing-wave current sin(kH + kL - z) along the
// wire kH <= z <= kH + kL, against cos(z sin(theta)) and sin(z sin(theta)).
double RadIntegralCos(double theta, double kL, double kH);
double RadIntegralSin(double theta, double kL, double kH);

// Far-field magnitude at elevation theta (radians) of the vertical over ideal
// or real ground, normalised to unit base current (loop current when the base
// current vanishes). kL, kH: electrical length and height in radians; eps, sigma
// (S/m) and f (MHz) describe real ground and are read only when Ideal is false.
double FieldPattern(bool Ideal, double theta, double kL, double kH, double eps, double sigma,
                    double f);

}  // namespace quandrel
