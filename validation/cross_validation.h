#pragma once

#include <string>
#include <vector>

namespace quandrel {

// The antenna both programs describe alike: a quarter-wave vertical standing
// on the ground (height 0), over perfect ground and over the main window's
// real ground.
struct CrossValidationSetup {
    double lengthWavelengths = 0.25;
    // Thin enough that the solved current is close to the sinusoid of our
    // model (wire parameter 2 ln(2L/a) near 22), and 500 radii per segment,
    // far inside the solver's thin-wire range.
    double radiusWavelengths = 1e-5;
    // Segments of 0.005 wavelengths: the far field no longer changes visibly
    // with more of them.
    int segments = 50;
    double frequencyMHz = 14;
    double eps = 13;
    double sigma = 0.005;
    double highestComparedDeg = 80;
    double sectorTopDeg = 20;
};

// The gain at one elevation angle from both programs, in dBi.
struct GainPair {
    double elevationDeg;
    double oursDb;
    double necDb;
    bool compared;  // false where either gain is below the comparison floor
};

struct GroundComparison {
    bool ideal;
    std::vector<GainPair> gains;  // 0 to highestComparedDeg, one degree apart
    double oursSectorShare;
    double necSectorShare;
    double necInputPowerWatts;
};

struct CrossValidation {
    GroundComparison ideal;
    GroundComparison real;
};

// Tolerances of the comparison.
constexpr double GainToleranceDb = 0.1;
constexpr double SectorShareRelativeTolerance = 0.01;
// Gains below this are zeros of the pattern (the horizon over real ground):
// both programs give minus infinity or their floor there.
constexpr double GainComparisonFloorDb = -100;
// The two runs' input powers must agree to the listing's five digits: the proof
// that the real-ground run refers its gain to the perfect-ground power.
constexpr double InputPowerRelativeTolerance = 1e-4;

// Writes both decks into `workDir`, runs the solver on them, reads its
// listings and computes our figures for the same cases. Throws
// std::runtime_error when the solver fails or its listing lacks a table.
CrossValidation RunCrossValidation(const CrossValidationSetup& setup, const std::string& nec2cPath,
                                   const std::string& workDir);

// One line for each figure beyond its tolerance; empty when all agree.
std::vector<std::string> ToleranceFailures(const CrossValidation& result);

}  // namespace quandrel
