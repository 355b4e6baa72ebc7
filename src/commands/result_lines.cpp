#include "commands/result_lines.h"

#include <cmath>

#include "platform/extended_pi.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

constexpr double GainFloorLinear = 1e-20;
constexpr double GainFloorDbi = -200;
// |sin kL| at or below this means the base current vanishes.
constexpr long double VanishingBaseCurrent = 1e-7L;

}  // namespace

double GainLineDbi(double gain) {
    return gain <= GainFloorLinear
               ? GainFloorDbi
               : static_cast<double>(10 * std::log10(static_cast<long double>(gain)));
}

double RadiationResistance(double radiatedPower) {
    return static_cast<double>(radiatedPower * 15.0L / ExtendedPi);
}

const char* ResistanceKind(double kL) {
    const bool baseCurrentVanishes =
        std::fabs(std::sin(static_cast<long double>(kL))) <= VanishingBaseCurrent;
    return baseCurrentVanishes ? "Zrad" : "Zre";
}

double SearchLengthWavelengths(double x, double p) {
    return static_cast<double>((static_cast<long double>(x) + p) / (4 * ExtendedPi));
}

double EfficiencyPercent(double efficiency) {
    return static_cast<double>(100.0L * efficiency);
}

std::string GainText(double gain, char decimalSeparator) {
    return FormatFixed(GainLineDbi(gain), 10, 7, decimalSeparator);
}

std::string GainLine(double gain, double kL, double radiatedPower, char decimalSeparator) {
    const std::string kind = ResistanceKind(kL);
    return "Ga = " + GainText(gain, decimalSeparator) + " dBi" + (kind == "Zrad" ? "; " : ";   ") +
           kind + " = " + FormatFixed(RadiationResistance(radiatedPower), 12, 7, decimalSeparator) +
           " Ohm;";
}

std::string ArcLevelLine(double OuterArcLevel, ArcLevelEnding ending, char decimalSeparator) {
    const char* tail = "";
    switch (ending) {
        case ArcLevelEnding::EfficiencyHint:
            tail = ". DblClick here for efficiency.";
            break;
        case ArcLevelEnding::Semicolon:
            tail = ";";
            break;
        case ArcLevelEnding::Plain:
            break;
    }
    return "Outer arc level: " + FormatFixed(OuterArcLevel, 5, 2, decimalSeparator) + " dBi" + tail;
}

std::string SearchLengthText(double x, double p, char decimalSeparator) {
    return FormatFixed(SearchLengthWavelengths(x, p), 10, 7, decimalSeparator);
}

std::string OptimumLine(const std::string& lengthText, double gain, char decimalSeparator) {
    return "Lopt = " + lengthText + " lambda;   Ga = " + GainText(gain, decimalSeparator) + " dBi";
}

std::string EfficiencyLine(double theta0Degrees, double theta1Degrees, double efficiency,
                           char decimalSeparator) {
    const double percent = EfficiencyPercent(efficiency);
    return "Efficiency ( " + FormatFixed(theta0Degrees, 2, 0, decimalSeparator) + " - " +
           FormatFixed(theta1Degrees, 2, 0, decimalSeparator) +
           " ) = " + FormatFixed(percent, 3, 0, decimalSeparator) + " %";
}

}  // namespace quandrel
