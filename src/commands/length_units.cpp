#include "commands/length_units.h"

#include <cmath>
#include <string>

#include "platform/number_text.h"

namespace quandrel {

namespace {

// The speed of light in metres per microsecond, so that a wavelength in metres
// is this divided by the frequency in MHz.
constexpr long double SpeedOfLight = 299.8L;
constexpr long double MetresPerFoot = 0.3048L;

struct UnitName {
    LengthUnit unit;
    const char* name;
};
constexpr UnitName UnitNames[] = {
    {LengthUnit::Wavelengths, "wl"},
    {LengthUnit::Metres, "m"},
    {LengthUnit::Feet, "ft"},
};

// The length in metres, carried in extended precision.
long double ExtendedMetres(double length, LengthUnit unit, double mhz) {
    switch (unit) {
        case LengthUnit::Wavelengths:
            return SpeedOfLight * length / mhz;
        case LengthUnit::Metres:
            return length;
        case LengthUnit::Feet:
            return length * MetresPerFoot;
    }
    return length;
}

long double ExtendedWavelengths(long double metres, double mhz) {
    return metres * static_cast<long double>(mhz) / SpeedOfLight;
}

}  // namespace

const char* LengthUnitName(LengthUnit unit) {
    for (const UnitName& entry : UnitNames) {
        if (entry.unit == unit) return entry.name;
    }
    return UnitNames[0].name;
}

std::optional<LengthUnit> LengthUnitNamed(std::string_view name) {
    for (const UnitName& entry : UnitNames) {
        if (name == entry.name) return entry.unit;
    }
    return std::nullopt;
}

double MetresFromWavelengths(double wavelengths, double mhz) {
    return static_cast<double>(ExtendedMetres(wavelengths, LengthUnit::Wavelengths, mhz));
}

double WavelengthsFromMetres(double metres, double mhz) {
    return static_cast<double>(ExtendedWavelengths(metres, mhz));
}

std::string ConverterFrequencyText(double mhz, char decimalSeparator) {
    return FormatFixed(mhz, 8, 3, decimalSeparator);
}

std::string ConverterLengthText(double length, char decimalSeparator) {
    return FormatFixed(length, 12, 7, decimalSeparator);
}

LengthInUnits InAllUnits(double length, LengthUnit unit, double mhz) {
    const long double metres = ExtendedMetres(length, unit, mhz);
    LengthInUnits inUnits;
    inUnits.metres = unit == LengthUnit::Metres ? length : static_cast<double>(metres);
    inUnits.feet = unit == LengthUnit::Feet ? length : static_cast<double>(metres / MetresPerFoot);
    inUnits.wavelengths = unit == LengthUnit::Wavelengths
                              ? length
                              : static_cast<double>(ExtendedWavelengths(metres, mhz));
    return inUnits;
}

std::variant<LengthConversion, MessageId> ConvertLength(std::string_view freqText,
                                                        std::string_view lengthText,
                                                        LengthUnit unit, char decimalSeparator) {
    const std::optional<double> freq = ParseNumber(freqText, decimalSeparator);
    const std::optional<double> length = ParseNumber(lengthText, decimalSeparator);
    if (!freq || !(*freq > 0) || !length || !(*length >= 0)) return MessageId::ConverterValues;
    const LengthConversion conversion{*freq, MetresFromWavelengths(1, *freq),
                                      InAllUnits(*length, unit, *freq)};
    const LengthInUnits& inUnits = conversion.length;
    if (!std::isfinite(conversion.wavelengthM) || !std::isfinite(inUnits.metres) ||
        !std::isfinite(inUnits.feet) || !std::isfinite(inUnits.wavelengths)) {
        return MessageId::ConverterValues;
    }
    return conversion;
}

std::optional<MessageId> TypedLengthsInWavelengths(MainWindowTexts& texts,
                                                   const std::vector<InputRule>& typed,
                                                   LengthUnit unit, char decimalSeparator) {
    if (unit == LengthUnit::Wavelengths) return std::nullopt;
    const std::optional<double> freq =
        TypedValueIfValid(InputRule::Frequency, texts.FreqField, decimalSeparator);
    if (!freq) return RuleMessage(InputRule::Frequency);
    MainWindowTexts converted = texts;
    for (InputRule rule : typed) {
        if (!TypedInWavelengths(rule)) continue;
        std::string& text = converted.*FieldOf(rule).text;
        const std::optional<double> length = ParseNumber(text, decimalSeparator);
        if (!length) continue;
        const double wavelengths = InAllUnits(*length, unit, *freq).wavelengths;
        if (!std::isfinite(wavelengths)) return RuleMessage(rule);
        text = SwapFullStopWith(RoundTripText(wavelengths), decimalSeparator);
    }
    texts = converted;
    return std::nullopt;
}

}  // namespace quandrel
