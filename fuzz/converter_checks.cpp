#include "converter_checks.h"

#include <cmath>
#include <optional>

#include "commands/converter.h"
#include "fuzz_failure.h"
#include "line_shapes.h"
#include "platform/number_text.h"

namespace quandrel::fuzz {

namespace {

// A text written back: a number the main window reads again (in its fixed
// form, or with all the digits a typed value has).
void CheckReadBack(const std::string& text, char separator) {
    const std::optional<double> value = ParseNumber(text, separator);
    if (!value || !std::isfinite(*value)) Fail("written back text not read", text);
}

// The converter's three fields as its window holds them, with the window's
// wiring: setting the frequency or the metres to another text runs its
// change handler, whose result is set into the field it computes; the
// wavelengths are read-only and have no handler.
class ConverterFields {
  public:
    ConverterFields(ConverterShown shown, char separator) : shown_(shown), separator_(separator) {}

    void SetFrequency(const std::string& text) {
        if (text == frequency_) return;
        frequency_ = text;
        apply(FrequencyEdited({frequency_, metres_, lambda_}, shown_, separator_));
    }
    void SetMetres(const std::string& text) {
        if (text == metres_) return;
        metres_ = text;
        metresChanged();
    }
    void SetLambda(const std::string& text) { lambda_ = text; }
    ConverterWriteBack Ok() const {
        return ConverterOk({frequency_, metres_, lambda_}, shown_, separator_);
    }

  private:
    void metresChanged() { apply(LengthEdited(frequency_, metres_, shown_, separator_)); }
    // Each field a handler computes is set as the window sets it: the metres
    // run their own handler again, the wavelengths have none.
    void apply(const ConverterEdit& edit) {
        if (edit.LengthField) SetMetres(checked(*edit.LengthField));
        if (edit.LambdaField) lambda_ = checked(*edit.LambdaField);
    }
    // A computed field is either rewritten with a number or left blank.
    const std::string& checked(const std::string& text) const {
        if (!text.empty()) CheckNumberText(text, separator_);
        return text;
    }

    ConverterShown shown_;
    char separator_;
    std::string frequency_, metres_, lambda_;
};

// Two values the same in the general form's 15 significant digits, the most
// a carried value is written back with.
bool SameInFifteenDigits(const std::optional<double>& a, const std::optional<double>& b) {
    return a && b && FormatGeneral(*a, '.') == FormatGeneral(*b, '.');
}

}  // namespace

void RunConverter(const std::vector<std::string>& texts, bool fromHeight,
                  const ConverterTyping& typing, char separator) {
    const auto opening = fromHeight ? PrepareConverterForHeight(texts[0], texts[1], separator)
                                    : PrepareConverterForLength(texts[0], texts[1], separator);
    if (opening) {
        CheckMessage(MessageText(*opening));
        return;
    }
    const ConverterOpening opened = OpenConverter(separator);
    CheckNumberText(opened.Freq1Field, separator);
    CheckNumberText(opened.LambdaField, separator);
    // Metres beyond the double range leave the field empty, with the message.
    if (opened.message)
        CheckMessage(MessageText(*opened.message));
    else
        CheckNumberText(opened.LengthField, separator);

    // The window fills the frequency, the wavelengths and then the metres.
    ConverterFields fields(opened.shown, separator);
    fields.SetFrequency(opened.Freq1Field);
    fields.SetLambda(opened.LambdaField);
    fields.SetMetres(opened.LengthField);
    const auto typeFrequency = [&] {
        if (typing.frequency) fields.SetFrequency(texts[2]);
    };
    if (!typing.metresFirst) typeFrequency();
    if (typing.metres) fields.SetMetres(texts[3]);
    if (typing.metresFirst) typeFrequency();

    const ConverterWriteBack back = fields.Ok();
    if (back.message) {
        CheckMessage(MessageText(*back.message));
        return;
    }
    for (const auto* written : {&back.FreqField, &back.DField, &back.LField}) {
        if (*written) CheckReadBack(**written, separator);
    }
    const std::optional<std::string>& length = fromHeight ? back.DField : back.LField;
    if ((fromHeight ? back.LField : back.DField).has_value())
        Fail("the converter wrote into the field it was not opened from", texts[0]);
    if (!typing.frequency && back.FreqField)
        Fail("the converter rewrote the frequency the user did not edit", *back.FreqField);
    if (!typing.frequency && !typing.metres && length)
        Fail("the converter rewrote a length the user did not edit", *length);
    if (back.FreqField && !SameInFifteenDigits(ParseNumber(*back.FreqField, separator),
                                               ParseNumber(texts[2], separator)))
        Fail("the converter wrote back another frequency than the one typed", *back.FreqField);
    if (!typing.metres && length &&
        !SameInFifteenDigits(ParseNumber(*length, separator), ParseNumber(texts[0], separator)))
        Fail("the converter wrote back another length than it was opened with", *length);
}

}  // namespace quandrel::fuzz
