#include "commands/converter.h"

#include <cmath>
#include <utility>

#include "commands/input_rules.h"
#include "commands/length_units.h"
#include "commands/program_state.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

// A field that is empty or holds only the separator is still being typed: the
// handlers then do nothing at all.
bool StillTyping(const std::string& text, char decimalSeparator) {
    return text.empty() || text == std::string(1, decimalSeparator);
}

// What an edit writes into the one field it computes; an empty text where
// the texts give nothing valid to show, which leaves the field blank.
ConverterEdit WritesMetres(std::string text) {
    return {std::move(text), std::nullopt};
}

ConverterEdit WritesWavelengths(std::string text) {
    return {std::nullopt, std::move(text)};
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
    opening.Freq1Field = ConverterFrequencyText(ConvFreq, decimalSeparator);
    opening.LambdaField = ConverterLengthText(ConvLambda, decimalSeparator);
    const double metres = MetresFromWavelengths(ConvLambda, ConvFreq);
    if (std::isfinite(metres)) {
        opening.LengthField = ConverterLengthText(metres, decimalSeparator);
    } else {
        opening.message = MessageId::ConverterValues;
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
ConverterEdit FrequencyEdited(const ConverterTexts& texts, ConverterShown& shown,
                              char decimalSeparator) {
    // Blank wavelengths hold nothing to keep: the metres shown give them.
    if (texts.LambdaField.empty()) {
        return LengthEdited(texts.Freq1Field, texts.LengthField, shown, decimalSeparator);
    }
    if (StillTyping(texts.Freq1Field, decimalSeparator) ||
        StillTyping(texts.LambdaField, decimalSeparator)) {
        return {};
    }
    // A frequency that converts is stored at once, before the range test.
    const std::optional<double> freq = FrequencyValue(texts.Freq1Field, shown, decimalSeparator);
    if (freq) ConvFreq = *freq;
    shown.metres.clear();
    if (!freq || !(ConvFreq > 0 && ConvLambda >= 0)) return WritesMetres("");
    const double metres = MetresFromWavelengths(ConvLambda, ConvFreq);
    if (!std::isfinite(metres)) return WritesMetres("");
    shown.metres = ConverterLengthText(metres, decimalSeparator);
    shown.lambdaBehindMetres = ConvLambda;
    shown.typedBehindMetres = shown.lambdaFromTypedMetres;
    return WritesMetres(shown.metres);
}

ConverterEdit LengthEdited(const std::string& freqText, const std::string& lengthText,
                           ConverterShown& shown, char decimalSeparator) {
    if (StillTyping(freqText, decimalSeparator) || StillTyping(lengthText, decimalSeparator)) {
        return {};
    }
    const std::optional<double> freq = FrequencyValue(freqText, shown, decimalSeparator);
    if (freq) ConvFreq = *freq;
    if (!freq || !(ConvFreq > 0)) return WritesWavelengths("");
    // Metres the converter wrote stand for the wavelengths they came from.
    if (lengthText == shown.metres) {
        ConvLambda = shown.lambdaBehindMetres;
        shown.lambdaFromTypedMetres = shown.typedBehindMetres;
        return WritesWavelengths(ConverterLengthText(ConvLambda, decimalSeparator));
    }
    const std::optional<double> metres = ParseNumber(lengthText, decimalSeparator);
    if (!metres || !(*metres >= 0)) return WritesWavelengths("");
    const double lambda = WavelengthsFromMetres(*metres, ConvFreq);
    if (!std::isfinite(lambda)) return WritesWavelengths("");
    ConvLambda = lambda;
    shown.lambdaFromTypedMetres = true;
    return WritesWavelengths(ConverterLengthText(ConvLambda, decimalSeparator));
}

ConverterWriteBack ConverterOk(const ConverterTexts& texts, const ConverterShown& shown,
                               char decimalSeparator) {
    ConverterWriteBack writeBack;
    const std::optional<double> freq = FrequencyValue(texts.Freq1Field, shown, decimalSeparator);
    const std::optional<double> metres = ParseNumber(texts.LengthField, decimalSeparator);
    const bool metresValid = texts.LengthField == shown.metres || (metres && *metres >= 0);
    if (!freq || !(*freq > 0) || !metresValid || texts.LengthField.empty() ||
        texts.LambdaField.empty()) {
        writeBack.message = MessageId::ConverterValues;
        return writeBack;
    }
    const bool freqChanged = texts.Freq1Field != shown.openedFreq;
    if (freqChanged) {
        writeBack.FreqField = CarriedText(
            ConvFreq, ConverterFrequencyText(ConvFreq, decimalSeparator), decimalSeparator);
    }
    if (!freqChanged && !shown.lambdaFromTypedMetres) return writeBack;
    const std::string lambdaText = ConverterLengthText(ConvLambda, decimalSeparator);
    const std::string written = shown.lambdaFromTypedMetres
                                    ? lambdaText
                                    : CarriedText(ConvLambda, lambdaText, decimalSeparator);
    if (ConvTarget == FieldOf(InputRule::Height).objectName) writeBack.DField = written;
    if (ConvTarget == FieldOf(InputRule::Length).objectName) writeBack.LField = written;
    return writeBack;
}

namespace {

// The double-clicks on LField and DField differ only in the field's rule; the
// field's name is the target. The values are handed to the converter only when
// both rules pass.
std::optional<MessageId> PrepareConverter(InputRule fieldRule, const std::string& fieldText,
                                          const std::string& freqText, char decimalSeparator) {
    const std::optional<double> lambda = TypedValueIfValid(fieldRule, fieldText, decimalSeparator);
    if (!lambda) return RuleMessage(fieldRule);
    const std::optional<double> freq =
        TypedValueIfValid(InputRule::Frequency, freqText, decimalSeparator);
    if (!freq) return RuleMessage(InputRule::Frequency);
    ConvLambda = *lambda;
    ConvFreq = *freq;
    ConvTarget = FieldOf(fieldRule).objectName;
    return std::nullopt;
}

}  // namespace

std::optional<MessageId> PrepareConverterForLength(const std::string& lengthText,
                                                   const std::string& freqText,
                                                   char decimalSeparator) {
    return PrepareConverter(InputRule::Length, lengthText, freqText, decimalSeparator);
}

std::optional<MessageId> PrepareConverterForHeight(const std::string& heightText,
                                                   const std::string& freqText,
                                                   char decimalSeparator) {
    return PrepareConverter(InputRule::Height, heightText, freqText, decimalSeparator);
}

}  // namespace quandrel
