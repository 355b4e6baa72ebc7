#include "comparison_table.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace quandrel {

namespace {

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string OursCell(double decibels) {
    return std::isfinite(decibels) ? Format("%.3f", decibels) : "no field";
}

std::string DifferenceCell(const GainPair& gain) {
    return gain.compared ? Format("%+.3f", gain.oursDb - gain.necDb) : "not compared";
}

std::string GainRow(const GainPair& ideal, const GainPair& real) {
    return "| " + Format("%.0f", ideal.elevationDeg) + " | " + OursCell(ideal.oursDb) + " | " +
           Format("%.2f", ideal.necDb) + " | " + DifferenceCell(ideal) + " | " +
           OursCell(real.oursDb) + " | " + Format("%.2f", real.necDb) + " | " +
           DifferenceCell(real) + " |\n";
}

double WorstGainDifference(const GroundComparison& ground) {
    double worst = 0;
    for (const GainPair& gain : ground.gains) {
        if (gain.compared) worst = std::fmax(worst, std::fabs(gain.oursDb - gain.necDb));
    }
    return worst;
}

std::string SummaryRow(const char* name, const GroundComparison& ground) {
    const double shareDifference =
        (ground.oursSectorShare - ground.necSectorShare) / ground.necSectorShare;
    return std::string("| ") + name + " | " + Format("%.5f", 100.0 * ground.oursSectorShare) +
           " | " + Format("%.5f", 100.0 * ground.necSectorShare) + " | " +
           Format("%+.3f", 100.0 * shareDifference) + " | " +
           Format("%.3f", WorstGainDifference(ground)) + " | " +
           Format("%.4e", ground.necInputPowerWatts) + " |\n";
}

}  // namespace

std::string ComparisonTableText(const CrossValidationSetup& setup, const CrossValidation& result) {
    std::string text;
    text += "Gain in dBi of a " + Format("%g", setup.lengthWavelengths) +
            "-wavelength vertical at height 0 (NEC-2: " + std::to_string(setup.segments) +
            " segments, radius " + Format("%g", setup.radiusWavelengths) +
            " wavelengths); real ground: eps " + Format("%g", setup.eps) + ", sigma " +
            Format("%g", setup.sigma) + " S/m, " + Format("%g", setup.frequencyMHz) + " MHz.\n\n";
    text +=
        "| Elevation, deg | Ideal: Quandrel | Ideal: NEC-2 | Difference, dB "
        "| Real: Quandrel | Real: NEC-2 | Difference, dB |\n";
    text += "|---:|---:|---:|---:|---:|---:|---:|\n";
    for (std::size_t i = 0; i < result.ideal.gains.size() && i < result.real.gains.size(); ++i) {
        text += GainRow(result.ideal.gains[i], result.real.gains[i]);
    }
    text += "\nShare of the power in the sector 0 to " + Format("%g", setup.sectorTopDeg) +
            " deg (Quandrel: SectorEfficiency; NEC-2: its power gains integrated over the same "
            "angles), the worst gain difference from 0 to " +
            Format("%g", setup.highestComparedDeg) +
            " deg, and the input power of NEC-2's run (1 V source).\n\n";
    text +=
        "| Ground | Share: Quandrel, % | Share: NEC-2, % | Relative difference, % "
        "| Worst gain difference, dB | NEC-2 input power, W |\n";
    text += "|---|---:|---:|---:|---:|---:|\n";
    text += SummaryRow("ideal", result.ideal);
    text += SummaryRow("real", result.real);
    return text;
}

}  // namespace quandrel
