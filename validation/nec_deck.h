#pragma once

#include <string>
#include <vector>

namespace quandrel {

// Elevation angles first, first + step, ... (count of them), in degrees.
struct ElevationSweep {
    double firstDeg;
    double stepDeg;
    int count;
};

// The ground under the reference solver's wire. Real ground is given to it as
// the reflection-coefficient far field with a vanishingly small radial screen:
// the screen makes the solver compute the currents (and so the input power) as
// over perfect ground, which is exactly what the calculator's model assumes.
struct NecGround {
    bool perfect;
    double eps;
    double sigma;  // S/m
};

// A straight vertical wire standing on the ground, fed across its lowest
// segment, with one far-field sweep per entry of `sweeps`.
struct VerticalDeck {
    std::string title;
    double lengthWavelengths;
    double radiusWavelengths;
    int segments;
    double frequencyMHz;
    NecGround ground;
    std::vector<ElevationSweep> sweeps;
};

// The reference solver's wavelength in metres at `frequencyMHz`: it takes the
// speed of light as 299.8 m/us.
double NecWavelengthMetres(double frequencyMHz);

// The deck's text, one card a line, numbers in the C locale.
std::string NecDeckText(const VerticalDeck& deck);

}  // namespace quandrel
