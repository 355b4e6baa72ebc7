#include "commands/input_rules.h"

#include <cmath>

#include "platform/number_text.h"
#include "platform/scaled_number.h"

namespace quandrel {

const RuleOrder GainCalculationRules = {InputRule::Length,       InputRule::Height,
                                        InputRule::Angle,        InputRule::Permittivity,
                                        InputRule::Conductivity, InputRule::Frequency};

const RuleOrder LengthSearchRules = {
    InputRule::Length, InputRule::Height,       InputRule::Angle,        InputRule::Accuracy,
    InputRule::Step,   InputRule::Permittivity, InputRule::Conductivity, InputRule::Frequency};

namespace {

// The factor that turns a typed value into the model's unit: pi * multiplier /
// divisor, or none at all (multiplier 0).
struct UnitFactor {
    int multiplier;
    int divisor;
};
constexpr UnitFactor PerWavelength = {2, 1};
constexpr UnitFactor PerDegree = {1, 180};
constexpr UnitFactor AsTyped = {0, 1};

// Each main-window field with its rule: the factor that turns the typed value
// into the model's unit, where the result goes, and what is shown when it
// fails. In quandrel-cli's order.
struct RuleDefinition {
    InputField field;
    UnitFactor factor;
    double ValidatedInputs::*target;
    MessageId message;
};

const RuleDefinition Rules[] = {
    {{InputRule::Length, "LField", &MainWindowTexts::LField, "length", "length_wl",
      "vibrator length, wavelengths"},
     PerWavelength,
     &ValidatedInputs::kL,
     MessageId::LengthRule},
    {{InputRule::Height, "DField", &MainWindowTexts::DField, "height", "height_wl",
      "height of its lower end, wavelengths"},
     PerWavelength,
     &ValidatedInputs::kH,
     MessageId::HeightRule},
    {{InputRule::Angle, "ThetaField", &MainWindowTexts::ThetaField, "angle", "angle_deg",
      "elevation angle, degrees"},
     PerDegree,
     &ValidatedInputs::theta,
     MessageId::AngleRule},
    {{InputRule::Frequency, "FreqField", &MainWindowTexts::FreqField, "freq", "freq_mhz",
      "frequency, MHz"},
     AsTyped,
     &ValidatedInputs::f,
     MessageId::FrequencyRule},
    {{InputRule::Permittivity, "EPSField", &MainWindowTexts::EPSField, "eps", "eps",
      "relative permittivity of the ground"},
     AsTyped,
     &ValidatedInputs::eps,
     MessageId::PermittivityRule},
    {{InputRule::Conductivity, "SigmaField", &MainWindowTexts::SigmaField, "sigma", "sigma_s_per_m",
      "conductivity of the ground, S/m"},
     AsTyped,
     &ValidatedInputs::sigma,
     MessageId::ConductivityRule},
    {{InputRule::Step, "Step0Field", &MainWindowTexts::Step0Field, "step", "step_wl",
      "first step of the length searches, wavelengths"},
     PerWavelength,
     &ValidatedInputs::step,
     MessageId::StepRule},
    {{InputRule::Accuracy, "AccuracyField", &MainWindowTexts::AccuracyField, "accuracy",
      "accuracy_wl", "end width of the length searches, wavelengths"},
     PerWavelength,
     &ValidatedInputs::accuracy,
     MessageId::AccuracyRule},
};

const RuleDefinition& Definition(InputRule rule) {
    for (const RuleDefinition& definition : Rules) {
        if (definition.field.rule == rule) return definition;
    }
    return Rules[0];
}

// The test of each rule on the typed value. The Step rule compares with the
// typed accuracy; its factor 0.1000001 lets a step of exactly ten times the
// accuracy pass despite rounding.
bool Holds(InputRule rule, double typed, double typedAccuracy, bool Ideal) {
    switch (rule) {
        case InputRule::Length:
            return typed > 0;
        case InputRule::Height:
            return typed >= 0;
        case InputRule::Angle:
            return (typed > 0 || (typed == 0 && Ideal)) && typed < 90;
        case InputRule::Accuracy:
            return typed > 0;
        case InputRule::Step:
            return typed != 0 && 0.1000001L * std::fabs(typed) >= typedAccuracy;
        case InputRule::Permittivity:
            return typed > 1;
        case InputRule::Conductivity:
            return typed >= 0;
        case InputRule::Frequency:
            return typed > 0;
    }
    return false;
}

bool WithinModelLimits(InputRule rule, double typed) {
    if (rule == InputRule::Length) return typed <= LongestLength;
    if (rule == InputRule::Height) return typed <= GreatestHeight;
    return true;
}

}  // namespace

InputCheck ApplyInputRules(const MainWindowTexts& texts, const RuleOrder& order,
                           AngleWording wording, char decimalSeparator) {
    InputCheck check;
    check.inputs.Ideal = texts.IdealGNDCheckBox;
    double typedAccuracy = 0;
    for (InputRule rule : order) {
        const RuleDefinition& definition = Definition(rule);
        const std::optional<TypedNumber> typed =
            ParseTypedNumber(texts.*definition.field.text, decimalSeparator);
        const UnitFactor factor = definition.factor;
        const double converted = !typed ? 0
                                 : factor.multiplier == 0
                                     ? typed->value
                                     : TimesPi(*typed, factor.multiplier, factor.divisor);
        if (!typed || !std::isfinite(converted) ||
            !Holds(rule, typed->value, typedAccuracy, check.inputs.Ideal) ||
            !WithinModelLimits(rule, typed->value)) {
            const bool panelAngle = rule == InputRule::Angle && wording == AngleWording::MainPanel;
            check.failure = panelAngle ? MessageId::AngleRuleMainPanel : definition.message;
            return check;
        }
        check.inputs.*definition.target = converted;
        if (rule == InputRule::Accuracy) typedAccuracy = typed->value;
    }
    return check;
}

std::optional<double> TypedValueIfValid(InputRule rule, const std::string& text,
                                        char decimalSeparator) {
    const std::optional<double> typed = ParseNumber(text, decimalSeparator);
    if (!typed || !Holds(rule, *typed, 0, false)) return std::nullopt;
    return typed;
}

MessageId RuleMessage(InputRule rule) {
    return Definition(rule).message;
}

bool TypedInWavelengths(InputRule rule) {
    const UnitFactor factor = Definition(rule).factor;
    return factor.multiplier == PerWavelength.multiplier && factor.divisor == PerWavelength.divisor;
}

const std::vector<InputField>& InputFields() {
    static const std::vector<InputField> fields = [] {
        std::vector<InputField> all;
        for (const RuleDefinition& definition : Rules) all.push_back(definition.field);
        return all;
    }();
    return fields;
}

const InputField& FieldOf(InputRule rule) {
    return Definition(rule).field;
}

SectorCheck CheckSector(const SectorTexts& sector, char decimalSeparator) {
    SectorCheck check;
    const std::optional<TypedNumber> theta0 =
        ParseTypedNumber(sector.Theta0Field, decimalSeparator);
    if (!theta0 || !(theta0->value >= 0 && theta0->value < 90)) {
        check.failure = MessageId::SectorStartRule;
        return check;
    }
    const std::optional<TypedNumber> theta1 =
        ParseTypedNumber(sector.Theta1Field, decimalSeparator);
    if (!theta1 || !(theta1->value > 0 && theta1->value <= 90 && theta1->value > theta0->value)) {
        check.failure = MessageId::SectorEndRule;
        return check;
    }
    check.theta0Degrees = theta0->value;
    check.theta1Degrees = theta1->value;
    check.theta0 = TimesPi(*theta0, PerDegree.multiplier, PerDegree.divisor);
    check.theta1 = TimesPi(*theta1, PerDegree.multiplier, PerDegree.divisor);
    return check;
}

}  // namespace quandrel
