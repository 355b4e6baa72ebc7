#pragma once

#include <optional>
#include <string>

namespace quandrel {

// The wavelength converter's logic over the texts of its edits. Each handler
// updates ConvFreq / ConvLambda as the converter does and returns what to show:
// nothing (the guard held), a message ("Неправильные значения!"), or the new
// text of the one field it writes.
struct ConverterEdit {
    std::optional<std::string> message;
    std::optional<std::string> newText;
};

// Texts to fill the converter with at opening, from ConvFreq and ConvLambda.
// Setting LengthField then runs LengthEdited, as typing would (the UI's part).
struct ConverterOpening {
    std::string Freq1Field;   // ConvFreq, 3 decimals
    std::string LambdaField;  // ConvLambda, 7 decimals
    std::string LengthField;  // metres, 7 decimals; left empty when they overflow
    std::optional<std::string> message;  // "Неправильные значения!" when the metres overflow
};
ConverterOpening OpenConverter(char decimalSeparator);

// The frequency was edited: returns the new text of LengthField.
ConverterEdit FrequencyEdited(const std::string& freqText, const std::string& lambdaText,
                              char decimalSeparator);
// The metres were edited: returns the new text of LambdaField.
ConverterEdit LengthEdited(const std::string& freqText, const std::string& lengthText,
                           char decimalSeparator);

// OK: the texts to write back into the main window.
struct ConverterWriteBack {
    std::string FreqField;
    std::optional<std::string> DField;
    std::optional<std::string> LField;
};
ConverterWriteBack ConverterOk(char decimalSeparator);

// The double-clicks on LField / DField: check the field and the frequency,
// set ConvLambda, ConvFreq and ConvTarget. Returns the message when the
// converter must not open.
std::optional<std::string> PrepareConverterForLength(const std::string& lengthText,
                                                     const std::string& freqText,
                                                     char decimalSeparator);
std::optional<std::string> PrepareConverterForHeight(const std::string& heightText,
                                                     const std::string& freqText,
                                                     char decimalSeparator);

}  // namespace quandrel
