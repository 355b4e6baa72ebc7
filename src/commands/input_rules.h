#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/messages.h"

namespace quandrel {

// The main window's inputs once their rules have passed, in the model's units:
// lengths and angles in radians, EPS, Sigma (S/m) and frequency (MHz) as typed.
struct ValidatedInputs {
    double kL = 0;
    double kH = 0;
    double theta = 0;
    double accuracy = 0;
    double step = 0;
    double eps = 0;
    double sigma = 0;
    double f = 0;
    bool Ideal = false;
};

// The named rules by which a command reads one main-window field each.
enum class InputRule {
    Length,
    Height,
    Angle,
    Accuracy,
    Step,  // compares with the accuracy, so Accuracy must come first in an order
    Permittivity,
    Conductivity,
    Frequency,
};

// The efficiency window's commands word the Angle message after the main panel.
enum class AngleWording { MainWindow, MainPanel };

// The longest vibrator and the greatest height, in wavelengths, at which the
// model's figures still keep every shown digit: beyond them the phases
// (kL + kH) sin(theta), held as doubles, have too few correct digits left,
// and the program would show confident nonsense (sector shares above 100 %
// from about 1E15 on). The commands refuse more with the rule's own message
// (and the length searches stop before they reach a longer vibrator); the
// converter, which computes no figure of the model, reads such values.
constexpr double LongestLength = 1e3;
constexpr double GreatestHeight = 1e4;

// One of the main window's input fields, read by its rule, and the names it
// goes by outside the window.
struct InputField {
    InputRule rule;
    const char* objectName;              // "LField": the edit's object name
    std::string MainWindowTexts::*text;  // where the commands read its text
    const char* name;                    // "length": quandrel-cli's --length, a study's --vary
                                         // length and its CSV column
    const char* jsonKey;                 // "length_wl": the key of its value in json output
    const char* help;                    // quandrel-cli's help on it (help stays English)
};

// The fields in quandrel-cli's order: length, height, angle, freq, eps, sigma,
// then step and accuracy, which only the length searches read.
const std::vector<InputField>& InputFields();
// The field a rule reads.
const InputField& FieldOf(InputRule rule);

using RuleOrder = std::vector<InputRule>;
extern const RuleOrder GainCalculationRules;  // Length, Height, Angle, EPS, Sigma, frequency
extern const RuleOrder LengthSearchRules;     // the same with Accuracy and Step after Angle

struct InputCheck {
    std::optional<MessageId> failure;  // the first failing rule's message
    ValidatedInputs inputs;            // complete only when there is no failure
};

// Reads the fields in `order`, each with its rule, and stops at the first
// failure. A text that does not convert, or whose value times the rule's
// factor leaves the double range, fails its rule like an out-of-range value.
InputCheck ApplyInputRules(const MainWindowTexts& texts, const RuleOrder& order,
                           AngleWording wording, char decimalSeparator);

// One rule applied to one text on its own, without its factor (the converter's
// double-clicks read the length, height and frequency so): the typed value, or
// nothing when the rule fails. Not for Angle and Step, which consult other fields.
std::optional<double> TypedValueIfValid(InputRule rule, const std::string& text,
                                        char decimalSeparator);
// The rule's message in the main window's wording.
MessageId RuleMessage(InputRule rule);
// Whether the rule's field is typed in wavelengths (length, height, step, accuracy).
bool TypedInWavelengths(InputRule rule);

// The efficiency window's sector, in degrees as typed and in radians, once
// both checks pass.
struct SectorCheck {
    std::optional<MessageId> failure;
    double theta0Degrees = 0;
    double theta1Degrees = 0;
    double theta0 = 0;
    double theta1 = 0;
};

// Start angle in [0, 90), then end angle in (start, 90] and above 0.
SectorCheck CheckSector(const SectorTexts& sector, char decimalSeparator);

}  // namespace quandrel
