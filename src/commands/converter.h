#pragma once

#include <optional>
#include <string>

#include "commands/messages.h"

namespace quandrel {

// The wavelength converter's logic over the texts of its edits; the window
// only reads and writes them. Each handler updates ConvFreq / ConvLambda as
// the converter does and returns the new text of the one field it writes, or
// nothing (the guard held).
//
// A value is carried at its full precision: a field that still holds the text
// the converter wrote into it stands for the value behind that text, not for
// its rounded digits, and OK writes back only what the user changed. While the
// texts do not give a valid conversion the field computed from them is
// blank; only OK reports it, so that no message interrupts the typing.
struct ConverterEdit {
    std::optional<std::string> LengthField;  // the metres
    std::optional<std::string> LambdaField;  // the wavelengths
};

// The converter's three edits as they read.
struct ConverterTexts {
    std::string Freq1Field;
    std::string LengthField;
    std::string LambdaField;
};

// What the converter wrote and what stands behind it, from the opening on.
struct ConverterShown {
    std::string openedFreq;  // Freq1Field as opened, standing for ConvFreq as handed over
    double openedFreqValue = 0;
    std::string openedMetres;  // LengthField as opened
    // The metres the converter wrote last, and the wavelengths they came from.
    std::string metres;
    double lambdaBehindMetres = 0;
    bool typedBehindMetres = false;
    // Whether ConvLambda was computed from metres the user typed (else it is
    // the length handed over, only carried).
    bool lambdaFromTypedMetres = false;
};

// Texts to fill the converter with at opening, from ConvFreq and ConvLambda.
// Setting LengthField then runs LengthEdited, as typing would (the UI's part).
struct ConverterOpening {
    std::string Freq1Field;            // ConvFreq, 3 decimals
    std::string LambdaField;           // ConvLambda, 7 decimals
    std::string LengthField;           // metres, 7 decimals; left empty when they overflow
    std::optional<MessageId> message;  // ConverterValues when the metres overflow
    ConverterShown shown;
};
ConverterOpening OpenConverter(char decimalSeparator);

// The frequency was edited: returns the new text of LengthField, the metres
// for the wavelengths held; while LambdaField is blank (the metres gave no
// wavelengths) there are none held, and the metres shown are converted at the
// new frequency instead, as LengthEdited does.
ConverterEdit FrequencyEdited(const ConverterTexts& texts, ConverterShown& shown,
                              char decimalSeparator);
// The metres were edited: returns the new text of LambdaField.
ConverterEdit LengthEdited(const std::string& freqText, const std::string& lengthText,
                           ConverterShown& shown, char decimalSeparator);

// OK: the texts to write back into the main window, each only where the user
// changed it (the wavelengths also when the frequency changed), or the message
// when the converter's texts do not give a valid conversion, nothing written.
struct ConverterWriteBack {
    std::optional<MessageId> message;
    std::optional<std::string> FreqField;
    std::optional<std::string> DField;
    std::optional<std::string> LField;
};
ConverterWriteBack ConverterOk(const ConverterTexts& texts, const ConverterShown& shown,
                               char decimalSeparator);

// The double-clicks on LField / DField: check the field and the frequency,
// set ConvLambda, ConvFreq and ConvTarget. Returns the message when the
// converter must not open.
std::optional<MessageId> PrepareConverterForLength(const std::string& lengthText,
                                                   const std::string& freqText,
                                                   char decimalSeparator);
std::optional<MessageId> PrepareConverterForHeight(const std::string& heightText,
                                                   const std::string& freqText,
                                                   char decimalSeparator);

}  // namespace quandrel
