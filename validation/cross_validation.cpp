#include "cross_validation.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "model/integration_steps.h"
#include "model/power_integrals.h"
#include "nec_deck.h"
#include "nec_listing.h"
#include "nec_process.h"
#include "platform/extended_pi.h"
#include "sector_share.h"

namespace quandrel {

namespace {

double Radians(double degrees) {
    return degrees * Pi / 180.0;
}

double DecibelsOf(double linear) {
    return 10.0 * std::log10(linear);
}

double LinearOf(double decibels) {
    return decibels <= NecZeroGainDb ? 0.0 : std::pow(10.0, decibels / 10.0);
}

// The pattern sweep: one degree apart from the horizon up to the zenith. The
// sector sweep: the very angles of our own sector integral.
std::vector<ElevationSweep> Sweeps(const CrossValidationSetup& setup) {
    const int sectorIntervals = static_cast<int>(IntegrationSteps);
    return {{0.0, 1.0, 91}, {0.0, setup.sectorTopDeg / sectorIntervals, sectorIntervals + 1}};
}

NecListing SolveDeck(const VerticalDeck& deck, const std::string& nec2cPath,
                     const std::string& workDir, const std::string& name) {
    const std::string deckPath = workDir + "/" + name + ".nec";
    const std::string listingPath = workDir + "/" + name + ".out";
    {
        std::ofstream deckFile(deckPath);
        deckFile << NecDeckText(deck);
        if (!deckFile) throw std::runtime_error("cannot write " + deckPath);
    }
    RunNec2c(nec2cPath, deckPath, listingPath);
    std::ifstream listingFile(listingPath);
    if (!listingFile) throw std::runtime_error("no listing at " + listingPath);
    NecListing listing = ParseNecListing(listingFile);
    if (listing.patterns.size() != deck.sweeps.size()) {
        throw std::runtime_error(listingPath + ": expected " + std::to_string(deck.sweeps.size()) +
                                 " radiation pattern tables, found " +
                                 std::to_string(listing.patterns.size()));
    }
    for (std::size_t i = 0; i < deck.sweeps.size(); ++i) {
        if (listing.patterns[i].size() != static_cast<std::size_t>(deck.sweeps[i].count)) {
            throw std::runtime_error(listingPath + ": radiation pattern " + std::to_string(i + 1) +
                                     " has " + std::to_string(listing.patterns[i].size()) +
                                     " rows instead of " + std::to_string(deck.sweeps[i].count));
        }
    }
    if (!listing.inputPowerWatts) throw std::runtime_error(listingPath + ": no input power");
    return listing;
}

// The gain at the sweep's `index`th elevation angle. The listing runs from the
// zenith down, the sweep from its lowest angle up.
double NecGainAt(const std::vector<NecGainPoint>& table, const ElevationSweep& sweep, int index) {
    const NecGainPoint& point = table[table.size() - 1 - static_cast<std::size_t>(index)];
    const double expected = sweep.firstDeg + sweep.stepDeg * index;
    // The listing prints theta with two decimals.
    if (std::fabs(point.elevationDeg - expected) > 0.006) {
        throw std::runtime_error("radiation pattern row at " + std::to_string(point.elevationDeg) +
                                 " degrees where " + std::to_string(expected) + " was asked");
    }
    return point.totalGainDb;
}

GroundComparison Compare(const CrossValidationSetup& setup, bool ideal,
                         const std::string& nec2cPath, const std::string& workDir) {
    const VerticalDeck deck{ideal ? "quarter-wave vertical over perfect ground"
                                  : "quarter-wave vertical over real ground",
                            setup.lengthWavelengths,
                            setup.radiusWavelengths,
                            setup.segments,
                            setup.frequencyMHz,
                            {ideal, setup.eps, setup.sigma},
                            Sweeps(setup)};
    const NecListing listing = SolveDeck(deck, nec2cPath, workDir, ideal ? "ideal" : "real");

    const double kL = 2.0 * Pi * setup.lengthWavelengths;
    const double kH = 0.0;
    const double eps = setup.eps, sigma = setup.sigma, f = setup.frequencyMHz;

    GroundComparison result{ideal, {}, 0.0, 0.0, *listing.inputPowerWatts};
    const ElevationSweep& patternSweep = deck.sweeps[0];
    for (int degree = 0; degree <= static_cast<int>(setup.highestComparedDeg); ++degree) {
        const double oursDb = DecibelsOf(Gain(ideal, Radians(degree), kL, kH, eps, sigma, f));
        const double necDb = NecGainAt(listing.patterns[0], patternSweep, degree);
        const bool compared = oursDb >= GainComparisonFloorDb && necDb >= GainComparisonFloorDb;
        result.gains.push_back({static_cast<double>(degree), oursDb, necDb, compared});
    }

    const ElevationSweep& sectorSweep = deck.sweeps[1];
    std::vector<double> necGains;
    for (int i = 0; i < sectorSweep.count; ++i) {
        necGains.push_back(LinearOf(NecGainAt(listing.patterns[1], sectorSweep, i)));
    }
    const double sectorTop = Radians(setup.sectorTopDeg);
    result.necSectorShare = SectorShareFromGains(necGains, sectorTop);
    result.oursSectorShare = SectorEfficiency(ideal, kL, kH, eps, sigma, f, 0.0, sectorTop);
    return result;
}

std::string Describe(const char* format, double a, double b) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void CheckGround(const GroundComparison& ground, std::vector<std::string>& failures) {
    const std::string name = ground.ideal ? "ideal ground" : "real ground";
    for (const GainPair& gain : ground.gains) {
        if (!gain.compared) {
            // Only the horizon over real ground is a zero of the pattern.
            if (gain.elevationDeg > 0 || ground.ideal) {
                failures.push_back(name + Describe(": no gain to compare at %.0f degrees (%g)",
                                                   gain.elevationDeg, gain.necDb));
            }
            continue;
        }
        const double difference = gain.oursDb - gain.necDb;
        if (std::fabs(difference) > GainToleranceDb) {
            failures.push_back(name + Describe(": gain differs by %+.3f dB at %.0f degrees",
                                               difference, gain.elevationDeg));
        }
    }
    const double shareDifference =
        (ground.oursSectorShare - ground.necSectorShare) / ground.necSectorShare;
    if (!(std::fabs(shareDifference) <= SectorShareRelativeTolerance)) {
        failures.push_back(name + Describe(": sector share differs by %+.2f %% (ours %.6f)",
                                           100.0 * shareDifference, ground.oursSectorShare));
    }
}

}  // namespace

CrossValidation RunCrossValidation(const CrossValidationSetup& setup, const std::string& nec2cPath,
                                   const std::string& workDir) {
    return {Compare(setup, true, nec2cPath, workDir), Compare(setup, false, nec2cPath, workDir)};
}

std::vector<std::string> ToleranceFailures(const CrossValidation& result) {
    std::vector<std::string> failures;
    CheckGround(result.ideal, failures);
    CheckGround(result.real, failures);
    const double powerDifference =
        (result.real.necInputPowerWatts - result.ideal.necInputPowerWatts) /
        result.ideal.necInputPowerWatts;
    if (!(std::fabs(powerDifference) <= InputPowerRelativeTolerance)) {
        failures.push_back(
            Describe("the real-ground run's input power %g W is not the perfect-ground run's %g W",
                     result.real.necInputPowerWatts, result.ideal.necInputPowerWatts));
    }
    return failures;
}

}  // namespace quandrel
