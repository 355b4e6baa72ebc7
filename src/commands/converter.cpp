#include "commands/converter.h"

#include <cmath>

#include "commands/input_rules.h"
#include "commands/program_state.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

// The speed of light in metres per microsecond, so that a wavelength in metres
// is this divided by the frequency in MHz.
constexpr long double SpeedOfLight = 299.8L;

const char* const BadValuesMessage = "Неправильные значения!";

std::string FrequencyText(double mhz, char decimalSeparator) {
    return FormatFixed(mhz, 8, 3, decimalSeparator);
}

std::string LengthText(double length, char decimalSeparator) {
    return FormatFixed(length, 12, 7, decimalSeparator);
}

// Both conversions are formed in extended precision, product first. A result
// beyond the double range comes back as an infinity for the caller to refuse.
double Metres(double wavelengths, double mhz) {
    return static_cast<double>(SpeedOfLight * wavelengths / mhz);
}

double Wavelengths(double metres, double mhz) {
    return static_cast<double>(metres * static_cast<long double>(mhz) / SpeedOfLight);
}

// A field that is empty or holds only the separator is still being typed: the
// handlers then do nothing at all.
bool StillTyping(const std::string& text, char decimalSeparator) {
    return text.empty() || text == std::string(1, decimalSeparator);
}

// Nothing valid to show in the computed field: it is left blank.
ConverterEdit Blank() {
    return {std::string()};
}

// Freq1Field's value: the full frequency handed over while it shows the text
// the converter opened with, else what it says.
std::optional<double> FrequencyValue(const std::string& freqText, const ConverterShown& shown,
                                     char decimalSeparator) {
    if (freqText == shown.openedFreq) return shown.openedFreqValue;
    return ParseNumber(freqText, decimalSeparator);
}

// A value the user typed or handed over, written back: in the field's fixed
// form where that holds it exactly, else with all its digits.
std::string CarriedText(double value, const std::string& fixedText, char decimalSeparator) {
    if (ParseNumber(fixedText, decimalSeparator) == value) return fixedText;
    return FormatGeneral(value, decimalSeparator);
}

}  // namespace

ConverterOpening OpenConverter(char decimalSeparator) {
    ConverterOpening opening;
    opening.Freq1Field = FrequencyText(ConvFreq, decimalSeparator);
    opening.LambdaField = LengthText(ConvLambda, decimalSeparator);
    const double metres = Metres(ConvLambda, ConvFreq);
    if (std::isfinite(metres)) {
        opening.LengthField = LengthText(metres, decimalSeparator);
    } else {
        opening.message = BadValuesMessage;
    }
    ConverterShown& shown = opening.shown;
    shown.openedFreq = opening.Freq1Field;
    shown.openedFreqValue = ConvFreq;
    shown.openedMetres = opening.LengthField;
    shown.metres = opening.LengthField;
    shown.lambdaBehindMetres = ConvLambda;
    return opening;
}

// LambdaField is read-only: what it shows is ConvLambda rounded, so the
// wavelengths held are ConvLambda itself, not its text read back.
ConverterEdit FrequencyEdited(const std::string& freqText, const std::string& lambdaText,
                              ConverterShown& shown, char decimalSeparator) {
    if (StillTyping(freqText, decimalSeparator) || StillTyping(lambdaText, decimalSeparator)) {
        return {};
    }
    // A frequency that converts is stored at once, before the range test.
    const std::optional<double> freq = FrequencyValue(freqText, shown, decimalSeparator);
    if (freq) ConvFreq = *freq;
    shown.metres.clear();
    if (!freq || !(ConvFreq > 0 && ConvLambda >= 0)) return Blank();
    const double metres = Metres(ConvLambda, ConvFreq);
    if (!std::isfinite(metres)) return Blank();
    shown.metres = LengthText(metres, decimalSeparator);
    shown.lambdaBehindMetres = ConvLambda;
    shown.typedBehindMetres = shown.lambdaFromTypedMetres;
    return {shown.metres};
}

ConverterEdit LengthEdited(const std::string& freqText, const std::string& lengthText,
                           ConverterShown& shown, char decimalSeparator) {
    if (StillTyping(freqText, decimalSeparator) || StillTyping(lengthText, decimalSeparator)) {
        return {};
    }
    const std::optional<double> freq = FrequencyValue(freqText, shown, decimalSeparator);
    if (freq) ConvFreq = *freq;
    if (!freq || !(ConvFreq > 0)) return Blank();
    // Metres the converter wrote stand for the wavelengths they came from.
    if (lengthText == shown.metres) {
        ConvLambda = shown.lambdaBehindMetres;
        shown.lambdaFromTypedMetres = shown.typedBehindMetres;
        return {LengthText(ConvLambda, decimalSeparator)};
    }
    const std::optional<double> metres = ParseNumber(lengthText, decimalSeparator);
    if (!metres || !(*metres >= 0)) return Blank();
    const double lambda = Wavelengths(*metres, ConvFreq);
    if (!std::isfinite(lambda)) return Blank();
    ConvLambda = lambda;
    shown.lambdaFromTypedMetres = true;
    return {LengthText(ConvLambda, decimalSeparator)};
}

ConverterWriteBack ConverterOk(const ConverterTexts& texts, const ConverterShown& shown,
                               char decimalSeparator) {
    ConverterWriteBack writeBack;
    const std::optional<double> freq = FrequencyValue(texts.Freq1Field, shown, decimalSeparator);
    const std::optional<double> metres = ParseNumber(texts.LengthField, decimalSeparator);
    const bool metresValid = texts.LengthField == shown.metres || (metres && *metres >= 0);
    if (!freq || !(*freq > 0) || !metresValid || texts.LengthField.empty() ||
        texts.LambdaField.empty()) {
        writeBack.message = BadValuesMessage;
        return writeBack;
    }
    const bool freqChanged = texts.Freq1Field != shown.openedFreq;
    if (freqChanged) {
        writeBack.FreqField =
            CarriedText(ConvFreq, FrequencyText(ConvFreq, decimalSeparator), decimalSeparator);
    }
    if (!freqChanged && !shown.lambdaFromTypedMetres) return writeBack;
    const std::string lambdaText = LengthText(ConvLambda, decimalSeparator);
    const std::string written = shown.lambdaFromTypedMetres
                                    ? lambdaText
                                    : CarriedText(ConvLambda, lambdaText, decimalSeparator);
    if (ConvTarget == "DField") writeBack.DField = written;
    if (ConvTarget == "LField") writeBack.LField = written;
    return writeBack;
}

namespace {

// The double-clicks on LField and DField differ only in the field's rule and the
// target name. The values are handed to the converter only when both rules pass.
std::optional<std::string> PrepareConverter(InputRule fieldRule, const std::string& fieldText,
                                            const std::string& freqText, const char* target,
                                            char decimalSeparator) {
    const std::optional<double> lambda = TypedValueIfValid(fieldRule, fieldText, decimalSeparator);
    if (!lambda) return RuleMessage(fieldRule);
    const std::optional<double> freq =
        TypedValueIfValid(InputRule::Frequency, freqText, decimalSeparator);
    if (!freq) return RuleMessage(InputRule::Frequency);
    ConvLambda = *lambda;
    ConvFreq = *freq;
    ConvTarget = target;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PrepareConverterForLength(const std::string& lengthText,
                                                     const std::string& freqText,
                                                     char decimalSeparator) {
    return PrepareConverter(InputRule::Length, lengthText, freqText, "LField", decimalSeparator);
}

std::optional<std::string> PrepareConverterForHeight(const std::string& heightText,
                                                     const std::string& freqText,
                                                     char decimalSeparator) {
    return PrepareConverter(InputRule::Height, heightText, freqText, "DField", decimalSeparator);
}

}  // namespace quandrel
