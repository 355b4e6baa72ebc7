#pragma once

#include <string>

namespace quandrel {

// The result lines of the four commands, built from their pieces with the
// caller's decimal separator. Every number goes through FormatFixed, so a
// non-finite value raises FloatingPointFault instead of being shown.

// The figures behind the lines, unrounded, for output that shows them whole.

// A linear gain in dBi; a gain at or below 1e-20 is the floor -200.
double GainLineDbi(double gain);
// The radiation resistance in ohms: radiatedPower * 15 / pi.
double RadiationResistance(double radiatedPower);
// "Zrad" where sin kL vanishes, so that the resistance is referred to the
// current maximum, otherwise "Zre" (referred to the base current).
const char* ResistanceKind(double kL);
// The length a search found, from the two ends of its last move (radians):
// their midpoint in wavelengths, (x + p) / (4 pi).
double SearchLengthWavelengths(double x, double p);
// An efficiency (a fraction) in per cent.
double EfficiencyPercent(double efficiency);

// GainLineDbi, precision 10 with 7 decimals.
std::string GainText(double gain, char decimalSeparator);

// "Ga = <gain> dBi;   Zre = <R> Ohm;", with "; Zrad = " in place of
// ";   Zre = " when the base current vanishes. R is RadiationResistance.
std::string GainLine(double gain, double kL, double radiatedPower, char decimalSeparator);

// How the "Outer arc level: ..." line ends after the number and " dBi".
enum class ArcLevelEnding {
    EfficiencyHint,  // the gain calculation: ". DblClick here for efficiency."
    Semicolon,       // the sector efficiency command: ";"
    Plain,           // the two searches: nothing
};
std::string ArcLevelLine(double OuterArcLevel, ArcLevelEnding ending, char decimalSeparator);

// SearchLengthWavelengths with 7 decimals.
std::string SearchLengthText(double x, double p, char decimalSeparator);

// "Lopt = <length> lambda;   Ga = <gain> dBi".
std::string OptimumLine(const std::string& lengthText, double gain, char decimalSeparator);

// "Efficiency ( <theta0> - <theta1> ) = <percent> %", the sector in whole
// degrees and the efficiency (a fraction) in whole per cent.
std::string EfficiencyLine(double theta0Degrees, double theta1Degrees, double efficiency,
                           char decimalSeparator);

}  // namespace quandrel
