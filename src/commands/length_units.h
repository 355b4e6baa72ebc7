#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/commands.h"
#include "commands/input_rules.h"
#include "commands/messages.h"

namespace quandrel {

// The units a length is given in: wavelengths at the frequency, metres, feet.
enum class LengthUnit { Wavelengths, Metres, Feet };

// "wl", "m", "ft": quandrel-cli's names of the units.
const char* LengthUnitName(LengthUnit unit);
std::optional<LengthUnit> LengthUnitNamed(std::string_view name);

// The converter's conversions: a wavelength in metres is 299.8 (the speed of
// light in metres per microsecond) over the frequency in MHz, so metres =
// 299.8 * wavelengths / f and wavelengths = metres * f / 299.8, each formed in
// extended precision in that order and rounded once. A foot is 0.3048 m
// exactly. A result beyond the double range is an infinity, for the caller
// to refuse.
double MetresFromWavelengths(double wavelengths, double mhz);
double WavelengthsFromMetres(double metres, double mhz);

// The converter's digits: a frequency in MHz with 3 decimals, a length with 7.
std::string ConverterFrequencyText(double mhz, char decimalSeparator);
std::string ConverterLengthText(double length, char decimalSeparator);

// One length in all three units, each formed from the length as given.
struct LengthInUnits {
    double metres;
    double feet;
    double wavelengths;
};
LengthInUnits InAllUnits(double length, LengthUnit unit, double mhz);

// The converter's figures for a frequency and a length, from their texts: the
// wavelength in metres and the length in each unit; or the converter's
// message where the frequency is not above 0, the length does not convert or
// is negative, or a figure leaves the double range.
struct LengthConversion {
    double freqMhz;
    double wavelengthM;
    LengthInUnits length;
};
std::variant<LengthConversion, MessageId> ConvertLength(std::string_view freqText,
                                                        std::string_view lengthText,
                                                        LengthUnit unit, char decimalSeparator);

// The texts of the fields read in wavelengths (length, height, step,
// accuracy) among `typed`, typed in `unit` at the frequency FreqField holds,
// rewritten in wavelengths once, before any rule reads them: each the
// shortest text that reads back to the value, with the locale's separator. A
// text that does not convert is left for its rule to refuse. Returns the
// Frequency rule's message where the frequency fails it, or a field's rule's
// where its length leaves the double range; the texts are then as they were.
std::optional<MessageId> TypedLengthsInWavelengths(MainWindowTexts& texts,
                                                   const std::vector<InputRule>& typed,
                                                   LengthUnit unit, char decimalSeparator);

}  // namespace quandrel
