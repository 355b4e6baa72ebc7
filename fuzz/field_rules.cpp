#include "field_rules.h"

#include <cmath>

#include "fuzz_failure.h"
#include "platform/number_text.h"

namespace quandrel::fuzz {

namespace {

// A length typed in wavelengths stays finite in radians.
bool ElectricalLengthFinite(double wavelengths) {
    return std::isfinite(2 * M_PI * wavelengths);
}

const std::string& TextOf(InputRule rule, const MainWindowTexts& fields) {
    switch (rule) {
        case InputRule::Length:
            return fields.LField;
        case InputRule::Height:
            return fields.DField;
        case InputRule::Angle:
            return fields.ThetaField;
        case InputRule::Accuracy:
            return fields.AccuracyField;
        case InputRule::Step:
            return fields.Step0Field;
        case InputRule::Permittivity:
            return fields.EPSField;
        case InputRule::Conductivity:
            return fields.SigmaField;
        case InputRule::Frequency:
            return fields.FreqField;
    }
    return fields.LField;
}

const InputRule GainRules[] = {InputRule::Length,       InputRule::Height,
                               InputRule::Angle,        InputRule::Permittivity,
                               InputRule::Conductivity, InputRule::Frequency};

}  // namespace

bool FieldHolds(InputRule rule, const MainWindowTexts& fields, char separator) {
    const std::optional<double> read = ParseNumber(TextOf(rule, fields), separator);
    if (!read) return false;
    const double v = *read;
    switch (rule) {
        case InputRule::Length:
            return v > 0 && v <= LongestLength;
        case InputRule::Height:
            return v >= 0 && v <= GreatestHeight;
        case InputRule::Angle:
            return (v > 0 || (v == 0 && fields.IdealGNDCheckBox)) && v < 90;
        case InputRule::Accuracy:
            return v > 0 && ElectricalLengthFinite(v);
        case InputRule::Step: {
            // Ten times the accuracy passes despite the rounding of either text.
            const std::optional<double> accuracy = ParseNumber(fields.AccuracyField, separator);
            return v != 0 && ElectricalLengthFinite(v) && accuracy &&
                   0.1000001L * std::fabs(v) >= *accuracy;
        }
        case InputRule::Permittivity:
            return v > 1;
        case InputRule::Conductivity:
            return v >= 0;
        case InputRule::Frequency:
            return v > 0;
    }
    return false;
}

bool SectorHolds(const SectorTexts& sector, char separator) {
    const std::optional<double> from = ParseNumber(sector.Theta0Field, separator);
    const std::optional<double> to = ParseNumber(sector.Theta1Field, separator);
    return from && to && *from >= 0 && *from < 90 && *to > *from && *to > 0 && *to <= 90;
}

std::optional<InputRule> RuleOfMessage(const std::string& message) {
    const struct {
        const char* message;
        InputRule rule;
    } messages[] = {
        {"Неверное значение длины вибратора.", InputRule::Length},
        {"Неверное значение высоты.", InputRule::Height},
        {"Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и "
         "всегда <90 град).",
         InputRule::Angle},
        {"Неверное значение угла на главной панели (для реальной земли он должен быть >0, для "
         "идеальной >=0, и всегда <90 град).",
         InputRule::Angle},
        {"Неверное значение точности.", InputRule::Accuracy},
        {"Значение начального шага нужно сделать больше (и он не должен быть =0).",
         InputRule::Step},
        {"EPS должно быть больше 1.", InputRule::Permittivity},
        {"Неверное значение Sigma.", InputRule::Conductivity},
        {"Неверное значение частоты.", InputRule::Frequency},
    };
    for (const auto& entry : messages) {
        if (message == entry.message) return entry.rule;
    }
    return std::nullopt;
}

void CheckMessageNamesAFailingField(const std::string& message, const MainWindowTexts& fields,
                                    char separator) {
    const std::optional<InputRule> rule = RuleOfMessage(message);
    if (rule && FieldHolds(*rule, fields, separator))
        Fail("a message names a field that passes", message);
}

void CheckResultInputsHold(const CommandResult& result, const MainWindowTexts& fields,
                           const SectorTexts& sector, bool search, bool withSector,
                           char separator) {
    const std::string& line = result.lines.front();
    for (InputRule rule : GainRules) {
        if (!FieldHolds(rule, fields, separator))
            Fail("a result for a field its rule refuses", line);
    }
    if (search && !(FieldHolds(InputRule::Accuracy, fields, separator) &&
                    FieldHolds(InputRule::Step, fields, separator))) {
        Fail("a search's result for a step or accuracy the rules refuse", line);
    }
    if (withSector && !SectorHolds(sector, separator))
        Fail("a result for a sector its rules refuse", line);
    if (result.lengthText) {
        MainWindowTexts found = fields;
        found.LField = *result.lengthText;
        if (!FieldHolds(InputRule::Length, found, separator))
            Fail("a search found a length the Length rule refuses", *result.lengthText);
    }
}

}  // namespace quandrel::fuzz
