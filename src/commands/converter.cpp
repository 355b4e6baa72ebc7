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

ConverterEdit Refused() {
    return {BadValuesMessage, std::nullopt};
}

ConverterEdit Writes(std::string text) {
    return {std::nullopt, std::move(text)};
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
    return opening;
}

ConverterEdit FrequencyEdited(const std::string& freqText, const std::string& lambdaText,
                              char decimalSeparator) {
    if (StillTyping(freqText, decimalSeparator) || StillTyping(lambdaText, decimalSeparator)) {
        return {};
    }
    // Each value that converts is stored at once, before the range test.
    const std::optional<double> freq = ParseNumber(freqText, decimalSeparator);
    if (freq) ConvFreq = *freq;
    const std::optional<double> lambda = ParseNumber(lambdaText, decimalSeparator);
    if (lambda) ConvLambda = *lambda;
    if (!freq || !lambda || !(ConvFreq > 0 && ConvLambda >= 0)) return Refused();
    const double metres = Metres(ConvLambda, ConvFreq);
    if (!std::isfinite(metres)) return Refused();
    return Writes(LengthText(metres, decimalSeparator));
}

ConverterEdit LengthEdited(const std::string& freqText, const std::string& lengthText,
                           char decimalSeparator) {
    if (StillTyping(freqText, decimalSeparator) || StillTyping(lengthText, decimalSeparator)) {
        return {};
    }
    const std::optional<double> freq = ParseNumber(freqText, decimalSeparator);
    if (freq) ConvFreq = *freq;
    const std::optional<double> metres = ParseNumber(lengthText, decimalSeparator);
    if (!freq || !metres || !(ConvFreq > 0 && *metres >= 0)) return Refused();
    const double lambda = Wavelengths(*metres, ConvFreq);
    if (!std::isfinite(lambda)) return Refused();
    ConvLambda = lambda;
    return Writes(LengthText(ConvLambda, decimalSeparator));
}

ConverterWriteBack ConverterOk(char decimalSeparator) {
    ConverterWriteBack writeBack;
    writeBack.FreqField = FrequencyText(ConvFreq, decimalSeparator);
    if (ConvTarget == "DField") writeBack.DField = LengthText(ConvLambda, decimalSeparator);
    if (ConvTarget == "LField") writeBack.LField = LengthText(ConvLambda, decimalSeparator);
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
