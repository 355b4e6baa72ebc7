// Feeds arbitrary texts into every field of every command through the command
// layer, and fails on anything a user must never see: a crash, a sanitizer
// finding, an unknown message, or result lines that are not well formed (an
// infinity or a NaN among them).
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/converter.h"
#include "commands/program_state.h"
#include "platform/number_text.h"

namespace {

using namespace quandrel;

[[noreturn]] void Fail(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "commands_fuzz: %s: \"%s\"\n", what.c_str(), detail.c_str());
    std::abort();
}

const std::set<std::string>& KnownMessages() {
    static const std::set<std::string> messages = {
        "Неверное значение длины вибратора.",
        "Неверное значение высоты.",
        "Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и "
        "всегда <90 град).",
        "Неверное значение угла на главной панели (для реальной земли он должен быть >0, для "
        "идеальной >=0, и всегда <90 град).",
        "Неверное значение точности.",
        "Значение начального шага нужно сделать больше (и он не должен быть =0).",
        "EPS должно быть больше 1.",
        "Неверное значение Sigma.",
        "Неверное значение частоты.",
        "Неверное значение начального угла (должен быть >=0 и <90)",
        "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)",
        "Максимум не найден. Попробуйте его искать при другом угле возвышения.",
        "Максимум не найден. Попробуйте увеличить начальный шаг или искать его при другом угле "
        "возвышения.",
        "Максимум не найден. Попробуйте его искать в другом секторе углов.",
        "Максимум не найден. Попробуйте увеличить начальный шаг или искать его в другом секторе "
        "углов.",
        "Floating point division by zero",
        "Invalid floating point operation",
        "Floating point overflow",
        "Неправильные значения!",
    };
    return messages;
}

// A number as the fixed form writes it, with either separator, or its
// scientific fallback.
const std::string kNumber = R"((-?[0-9]+([.,][0-9]+)?|-?[0-9]([.,][0-9]+)?E[+-][0-9]{2,}))";

const std::regex& GainLine() {
    static const std::regex re("Ga = " + kNumber + " dBi(;   Zre = |; Zrad = )" + kNumber +
                               " Ohm;");
    return re;
}
const std::regex& LengthLine() {
    static const std::regex re("Lopt = " + kNumber + " lambda;   Ga = " + kNumber + " dBi");
    return re;
}
const std::regex& ArcLevelLine() {
    static const std::regex re("Outer arc level: " + kNumber +
                               " dBi(\\. DblClick here for efficiency\\.|;)?");
    return re;
}
const std::regex& EfficiencyLine() {
    static const std::regex re("Efficiency \\( " + kNumber + " - " + kNumber + " \\) = " + kNumber +
                               " %");
    return re;
}
const std::regex& NumberText() {
    static const std::regex re(kNumber);
    return re;
}

void CheckMessage(const std::string& message) {
    if (KnownMessages().count(message) == 0) Fail("unknown message", message);
}

void CheckLine(const std::string& line, const std::regex& shape) {
    if (line.size() > 255 || !std::regex_match(line, shape)) Fail("malformed result line", line);
}

void CheckNumberText(const std::string& text) {
    if (!std::regex_match(text, NumberText())) Fail("malformed number text", text);
}

// A text the converter writes back: a number the main window reads again (in
// its fixed form, or with all the digits a typed value has).
void CheckReadBack(const std::string& text, char separator) {
    const std::optional<double> value = ParseNumber(text, separator);
    if (!value || !std::isfinite(*value)) Fail("written back text not read", text);
}

void CheckOutcome(const CommandOutcome& outcome, bool mainWindowCommand, bool search) {
    if (outcome.message) {
        if (outcome.result) Fail("a message and a result", *outcome.message);
        CheckMessage(*outcome.message);
        return;
    }
    if (!outcome.result) Fail("neither a message nor a result", "");
    const CommandResult& result = *outcome.result;
    const std::size_t expectedLines = mainWindowCommand ? 2 : 3;
    if (result.lines.size() != expectedLines) Fail("wrong number of lines", result.lines.front());
    CheckLine(result.lines[0], search ? LengthLine() : GainLine());
    CheckLine(result.lines[1], ArcLevelLine());
    if (!mainWindowCommand) CheckLine(result.lines[2], EfficiencyLine());
    if (search != result.lengthText.has_value()) Fail("length text mismatch", result.lines[0]);
    if (result.lengthText) CheckNumberText(*result.lengthText);
    if (!std::isfinite(result.OuterArcLevel)) Fail("non-finite arc level", result.lines[1]);
    for (int i = 0; i < PatternPoints; ++i) {
        // (e - B) / 30 at the maximum may come out a rounding step above or
        // below 1; anything further is a fault.
        const double radius = result.pattern[i];
        if (!(radius >= 0 && radius <= 1 + 4 * DBL_EPSILON))
            Fail("radius outside [0, 1]", std::to_string(radius));
        if (!std::isfinite(result.gainsDbi[i])) Fail("non-finite gain", std::to_string(i));
    }
}

// A computed field is either rewritten with a number or left blank.
void CheckConverterEdit(const ConverterEdit& edit) {
    if (edit.newText && !edit.newText->empty()) CheckNumberText(*edit.newText);
}

// The converter as a user drives it: open it from a field, edit the
// frequency and the metres, press OK.
void RunConverter(const std::vector<std::string>& texts, bool fromHeight, char separator) {
    const auto opening = fromHeight ? PrepareConverterForHeight(texts[0], texts[1], separator)
                                    : PrepareConverterForLength(texts[0], texts[1], separator);
    if (opening) {
        CheckMessage(*opening);
        return;
    }
    ConverterOpening opened = OpenConverter(separator);
    CheckNumberText(opened.Freq1Field);
    CheckNumberText(opened.LambdaField);
    // Metres beyond the double range leave the field empty, with the message.
    if (opened.message)
        CheckMessage(*opened.message);
    else
        CheckNumberText(opened.LengthField);
    const ConverterEdit frequency =
        FrequencyEdited(texts[2], opened.LambdaField, opened.shown, separator);
    CheckConverterEdit(frequency);
    const ConverterEdit length = LengthEdited(texts[2], texts[3], opened.shown, separator);
    CheckConverterEdit(length);
    const ConverterWriteBack back = ConverterOk(
        {texts[2], texts[3], length.newText.value_or(opened.LambdaField)}, opened.shown, separator);
    if (back.message) CheckMessage(*back.message);
    for (const auto* written : {&back.FreqField, &back.DField, &back.LField}) {
        if (*written) CheckReadBack(**written, separator);
    }
}

}  // namespace

// Input: byte 0 chooses the command, byte 1 the ground and the decimal
// separator; the rest are the field texts separated by newlines, in the order
// LField, DField, ThetaField, Step0Field, AccuracyField, FreqField, EPSField,
// SigmaField, Theta0Field, Theta1Field. Missing texts keep the initial texts,
// so the fuzzer starts from inputs that pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int command = data[0] % 6;
    const bool ideal = data[1] & 1;
    const char separator = (data[1] & 2) ? ',' : '.';

    std::vector<std::string> texts(1);
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == '\n')
            texts.emplace_back();
        else
            texts.back().push_back(static_cast<char>(data[i]));
    }

    MainWindowTexts fields;
    SectorTexts sector;
    std::string* const slots[] = {&fields.LField,     &fields.DField,        &fields.ThetaField,
                                  &fields.Step0Field, &fields.AccuracyField, &fields.FreqField,
                                  &fields.EPSField,   &fields.SigmaField,    &sector.Theta0Field,
                                  &sector.Theta1Field};
    for (std::size_t i = 0; i < texts.size() && i < std::size(slots); ++i) *slots[i] = texts[i];
    fields.IdealGNDCheckBox = ideal;

    ResetProgramState();
    RaiseIntegrationStepsForHeight(fields.DField, separator);

    switch (command) {
        case 0:
            CheckOutcome(GainCalculation(fields, separator), true, false);
            break;
        case 1:
            CheckOutcome(MaximumGainSearch(fields, separator), true, true);
            break;
        case 2:
            CheckOutcome(SectorEfficiencyCalculation(fields, sector, separator), false, false);
            break;
        case 3:
            CheckOutcome(SectorOptimumSearch(fields, sector, separator), false, true);
            break;
        default:
            texts.resize(std::max<std::size_t>(texts.size(), 4));
            RunConverter(texts, command == 5, separator);
            break;
    }
    return 0;
}
