// Feeds arbitrary texts into every field of every command, of the converter
// and of a small study through the command layer, and fails on anything a
// user must never see: a crash, a sanitizer finding, an unknown message,
// result lines that are not well formed (an infinity or a NaN among them),
// and well-formed lines with wrong figures: the same input under the other
// decimal separator must give the same lines but for the separator; over
// ideal ground the ground's texts must not matter; a message changes nothing
// and names a field that fails; a result comes only for fields that pass
// their rules (and a search's length passes the Length rule); the arc level
// is the pattern's maximum; the figures are the model's routines' and the
// objectives equal them; the ends of the -3 dB interval lie 3 dB below the
// peak; one gain result in 256, chosen by the input's hash so that a finding
// reproduces from its input alone, is judged against the 50-digit evaluation
// of the model. The converter and the study have checks of their own
// (converter_checks.h, study_checks.h).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "commands/commands.h"
#include "commands/input_rules.h"
#include "commands/program_state.h"
#include "converter_checks.h"
#include "field_rules.h"
#include "fuzz_failure.h"
#include "line_shapes.h"
#include "model/integration_steps.h"
#include "model/length_objectives.h"
#include "model/power_integrals.h"
#include "model/wire_steps.h"
#include "model_digits.h"
#include "oracle_judge.h"
#include "pattern_checks.h"
#include "platform/fp_fault.h"
#include "platform/number_text.h"
#include "study_checks.h"

namespace {

using namespace quandrel;
using namespace quandrel::fuzz;

void CheckOutcome(const CommandOutcome& outcome, bool mainWindowCommand, bool search,
                  char separator) {
    if (const CommandMessage* message = std::get_if<CommandMessage>(&outcome)) {
        CheckMessage(MessageText(message->id));
        return;
    }
    const CommandResult& result = std::get<CommandResult>(outcome);
    const Shapes& shapes = ShapesFor(separator);
    const std::size_t expectedLines = mainWindowCommand ? 2 : 3;
    if (result.lines.size() != expectedLines) Fail("wrong number of lines", result.lines.front());
    CheckLine(result.lines[0], search ? shapes.lengthLine : shapes.gainLine);
    CheckLine(result.lines[1], shapes.arcLevelLine);
    if (!mainWindowCommand) CheckLine(result.lines[2], shapes.efficiencyLine);
    if (search != result.lengthText.has_value()) Fail("length text mismatch", result.lines[0]);
    if (result.lengthText) CheckNumberText(*result.lengthText, separator);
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

// --- Checks of the values ---------------------------------------------------

enum class Command { Gain, GainSearch, Efficiency, SectorSearch };

bool IsMainWindowCommand(Command command) {
    return command == Command::Gain || command == Command::GainSearch;
}
bool IsSearch(Command command) {
    return command == Command::GainSearch || command == Command::SectorSearch;
}

// One run of a command from a fresh program state, and the state it left.
struct Run {
    CommandOutcome outcome;
    double theta0 = 0;
    double theta1 = 0;
    std::uint32_t steps = 0;  // the program-wide count the command started from
};

Run RunCommand(Command command, const MainWindowTexts& fields, const SectorTexts& sector,
               char separator, bool calcDoneBefore) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(fields.DField, separator);
    CalcDone = calcDoneBefore;
    const std::uint32_t stepsBefore = IntegrationSteps;
    Run run;
    switch (command) {
        case Command::Gain:
            run.outcome = GainCalculation(fields, separator);
            break;
        case Command::GainSearch:
            run.outcome = MaximumGainSearch(fields, separator);
            break;
        case Command::Efficiency:
            run.outcome = SectorEfficiencyCalculation(fields, sector, separator);
            break;
        case Command::SectorSearch:
            run.outcome = SectorOptimumSearch(fields, sector, separator);
            break;
    }
    if (IntegrationSteps != stepsBefore) Fail("a command changed the step count", "");
    // CalcDone is the main window's to set, on a result it shows.
    if (CalcDone != calcDoneBefore) Fail("a command changed CalcDone", "");
    run.theta0 = SectorTheta0;
    run.theta1 = SectorTheta1;
    run.steps = IntegrationSteps;
    return run;
}

// The other separator's spelling of the same texts: '.' and ',' swapped, so a
// separator stays a separator and the other one stays a stray character.
std::string SwapSeparators(std::string text) {
    for (char& c : text) {
        if (c == '.')
            c = ',';
        else if (c == ',')
            c = '.';
    }
    return text;
}

// A line's numbers written with the other separator: only separators between
// two digits belong to numbers ("dBi. DblClick" keeps its full stop).
std::string SwapNumberSeparators(std::string line) {
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const bool betweenDigits = std::isdigit(static_cast<unsigned char>(line[i - 1])) &&
                                   std::isdigit(static_cast<unsigned char>(line[i + 1]));
        if (betweenDigits && (line[i] == '.' || line[i] == ','))
            line[i] = line[i] == '.' ? ',' : '.';
    }
    return line;
}

// The message's text, or nothing after a result.
std::optional<std::string> MessageOf(const Run& run) {
    const CommandMessage* message = std::get_if<CommandMessage>(&run.outcome);
    if (!message) return std::nullopt;
    return MessageText(message->id);
}

void ExpectSameRun(const Run& a, const Run& b, const char* what,
                   std::string (*lineOfA)(std::string)) {
    const CommandResult* ra = std::get_if<CommandResult>(&a.outcome);
    const CommandResult* rb = std::get_if<CommandResult>(&b.outcome);
    const std::string detail = MessageOf(a).value_or(ra ? ra->lines[0] : "");
    if (MessageOf(a) != MessageOf(b)) Fail(what, detail);
    if ((ra == nullptr) != (rb == nullptr)) Fail(what, detail);
    if (a.theta0 != b.theta0 || a.theta1 != b.theta1) Fail(what, detail);
    if (!ra) return;
    const CommandResult& x = *ra;
    const CommandResult& y = *rb;
    if (x.lines.size() != y.lines.size()) Fail(what, detail);
    for (std::size_t i = 0; i < x.lines.size(); ++i) {
        if (lineOfA(x.lines[i]) != y.lines[i]) Fail(what, x.lines[i] + "\" / \"" + y.lines[i]);
    }
    if (x.lengthText.has_value() != y.lengthText.has_value() ||
        (x.lengthText && lineOfA(*x.lengthText) != *y.lengthText)) {
        Fail(what, x.lengthText.value_or(""));
    }
    if (x.pattern != y.pattern || x.gainsDbi != y.gainsDbi || x.OuterArcLevel != y.OuterArcLevel)
        Fail(what, "pattern");
}

std::string Unchanged(std::string line) {
    return line;
}

// Program-wide state after a message: the sector as it was unless the
// efficiency window's commands got past their sector checks.
void CheckNothingChanged(Command command, const Run& run, const std::string& message) {
    const bool sectorMessage = message.rfind("Неверное значение начального угла", 0) == 0 ||
                               message.rfind("Неверное значение конечного угла", 0) == 0;
    if ((IsMainWindowCommand(command) || sectorMessage) && (run.theta0 != 0 || run.theta1 != 20))
        Fail("a message changed the stored sector", message);
}

// |shown - value| within half a unit of the shown text's last significant
// digit (and a relative hair for the value's own rounding). Past `precision`
// significant digits the fixed form pads with zeros, which round nothing.
bool ShowsRounded(const std::string& shown, double value, int precision, char separator) {
    const std::optional<double> parsed = ParseNumber(shown, separator);
    if (!parsed) return false;
    const std::size_t exponentMark = shown.find('E');
    const std::string mantissa = shown.substr(0, exponentMark);
    const std::size_t point = mantissa.find(separator);
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    double unit = std::pow(10.0, -decimals);
    if (exponentMark != std::string::npos)
        unit *= std::pow(10.0, std::stoi(shown.substr(exponentMark + 1)));
    if (*parsed != 0)
        unit = std::max(unit,
                        std::pow(10.0, std::floor(std::log10(std::fabs(*parsed))) + 1 - precision));
    return std::fabs(*parsed - value) <= 0.5 * unit * (1 + 1e-9) + 1e-12 * std::fabs(value);
}

// The expected figures are formed here from the model's routines, not by the
// command layer's own conversions, so that a fault in those shows.
double Decibels(double gain) {
    return gain <= 1e-20 ? -200 : 10 * std::log10(gain);
}

// The result's figures against the model's routines at the same inputs, and
// the search objectives against the plain routines; `least` is the
// program-wide count the command started from.
void CheckFigures(Command command, const CommandResult& result, const MainWindowTexts& fields,
                  const SectorTexts& sector, char separator, std::uint32_t least) {
    const InputCheck check = ApplyInputRules(
        fields, IsSearch(command) ? LengthSearchRules : GainCalculationRules,
        IsMainWindowCommand(command) ? AngleWording::MainWindow : AngleWording::MainPanel,
        separator);
    if (check.failure) Fail("a result for inputs that fail a rule", MessageText(*check.failure));
    CheckResultInputsHold(result, fields, sector, IsSearch(command), !IsMainWindowCommand(command),
                          separator);
    const ValidatedInputs& in = check.inputs;

    double maximum = result.gainsDbi[0];
    for (double entry : result.gainsDbi) maximum = std::max(maximum, entry);
    if (result.OuterArcLevel != maximum)
        Fail("the arc level is not the pattern's maximum", result.lines[1]);
    const std::string level = "Outer arc level: " + FormatFixed(maximum, 5, 2, separator) + " dBi";
    if (result.lines[1].rfind(level, 0) != 0)
        Fail("the arc-level line does not show the pattern's maximum", result.lines[1]);

    if (IsSearch(command)) {
        const GainObjective gainAt(in.Ideal, in.theta, in.kH, in.eps, in.sigma, in.f, least);
        const SectorCheck sectorCheck = CheckSector(sector, separator);
        for (double kL : {in.kL, in.kL + in.step}) {
            if (!(kL > 0)) continue;
            try {
                const std::uint32_t n = IntegrationStepsFor(least, kL, in.kH);
                if (gainAt.StepsAt(kL) != n) Fail("the gain objective takes another count", "");
                const double plain = Gain(in.Ideal, in.theta, kL, in.kH, in.eps, in.sigma, in.f, n);
                if (gainAt(kL, n) != plain) Fail("the gain objective differs from Gain", "");
                if (command == Command::SectorSearch) {
                    const SectorEfficiencyObjective efficiencyAt(in.Ideal, in.kH, in.eps, in.sigma,
                                                                 in.f, sectorCheck.theta0,
                                                                 sectorCheck.theta1, least);
                    if (efficiencyAt(kL, n) != SectorEfficiency(in.Ideal, kL, in.kH, in.eps,
                                                                in.sigma, in.f, sectorCheck.theta0,
                                                                sectorCheck.theta1, n))
                        Fail("the sector objective differs from SectorEfficiency", "");
                }
            } catch (const FloatingPointFault&) {
            }
        }
        return;
    }
    const std::string& gainLine = result.lines[0];
    CheckBeamEdges(in, in.kL, result.figures.pattern, gainLine);
    const std::uint32_t n = IntegrationStepsFor(least, in.kL, in.kH);
    const double gain = Gain(in.Ideal, in.theta, in.kL, in.kH, in.eps, in.sigma, in.f, n);
    if (!ShowsRounded(oracle::Between(gainLine, "Ga = ", " dBi"), Decibels(gain), 10, separator))
        Fail("Ga is not the model's gain", gainLine);
    const double resistance = RadiatedPower(in.kL, in.kH, in.eps, in.sigma, in.f, n) * 15 / M_PI;
    const std::string shownResistance = gainLine.find("Zrad") != std::string::npos
                                            ? oracle::Between(gainLine, "Zrad = ", " Ohm")
                                            : oracle::Between(gainLine, "Zre = ", " Ohm");
    if (!ShowsRounded(shownResistance, resistance, 12, separator))
        Fail("the resistance is not the model's", gainLine);
    if (command == Command::Efficiency) {
        const SectorCheck sectorCheck = CheckSector(sector, separator);
        const double efficiency = SectorEfficiency(in.Ideal, in.kL, in.kH, in.eps, in.sigma, in.f,
                                                   sectorCheck.theta0, sectorCheck.theta1, n);
        if (!ShowsRounded(oracle::Between(result.lines[2], " ) = ", " %"), 100 * efficiency, 3,
                          separator))
            Fail("the efficiency is not the model's", result.lines[2]);
    }
}

// The typed value of a text as a decimal text the 50-digit arithmetic reads.
std::string ExactText(const std::string& text, char separator) {
    const std::optional<TypedNumber> typed = ParseTypedNumber(text, separator);
    if (!typed || typed->digits.empty()) return "0";
    return (typed->negative ? "-" : "") + typed->digits + "e" + std::to_string(typed->exponent);
}

// The gain calculation's lines against the 50-digit model, for inputs where
// the model's double figures are known to keep their digits.
void CheckAgainstTheOracle(const Run& run, const MainWindowTexts& fields, char separator) {
    const InputCheck check =
        ApplyInputRules(fields, GainCalculationRules, AngleWording::MainWindow, separator);
    const ValidatedInputs& in = check.inputs;
    if (!KeepsItsDigits(in)) return;
    oracle::Point point;
    point.ideal = in.Ideal;
    point.length = ExactText(fields.LField, separator);
    point.height = ExactText(fields.DField, separator);
    point.angle = ExactText(fields.ThetaField, separator);
    point.eps = ExactText(fields.EPSField, separator);
    point.sigma = ExactText(fields.SigmaField, separator);
    point.f = ExactText(fields.FreqField, separator);
    // The judge reads numbers written with a full stop.
    CommandResult result = std::get<CommandResult>(run.outcome);
    for (std::string& line : result.lines) {
        if (separator == ',') line = SwapNumberSeparators(line);
    }
    oracle::Models models(point.Exact(), IntegrationStepsFor(run.steps, in.kL, in.kH));
    oracle::Verdict verdict;
    oracle::JudgeGainResult(point.Describe(), models, result, verdict, nullptr);
    if (!verdict.wrong.empty()) Fail("a figure is not the model's", verdict.wrong.front());
}

// The input's own hash (64-bit FNV-1a): what is judged depends on the input
// alone, so that an artifact fails again when it is run by itself.
std::uint64_t InputHash(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211u;
    return hash;
}

// What the input's second byte says beyond the ground, the separator and
// CalcDone: for the converter which fields the user types into, for a study
// which inputs it varies.
ConverterTyping ConverterTypingOf(std::uint8_t flags) {
    return {(flags & 8) == 0, (flags & 16) == 0, (flags & 32) != 0};
}

StudyChoice StudyChoiceOf(std::uint8_t flags, const std::vector<std::string>& texts) {
    const StudyInput inputs[] = {StudyInput::Length, StudyInput::Height, StudyInput::Angle,
                                 StudyInput::Freq,   StudyInput::Eps,    StudyInput::Sigma};
    StudyChoice choice;
    choice.first = inputs[((flags >> 3) & 7) % 6];
    choice.second = (flags & 64) != 0;
    if (texts.size() > 10) choice.from = texts[10];
    if (texts.size() > 11) choice.to = texts[11];
    return choice;
}

}  // namespace

// Input: byte 0 chooses what runs: a command (0 to 3: the gain calculation,
// the gain search, the efficiency, the sector search), the converter opened
// from the length or the height (4, 5) or a study (6). Byte 1: bit 0 the
// ideal ground, bit 1 the comma as decimal separator, bit 2 CalcDone before
// the command; for the converter bits 3 and 4 leave the frequency or the
// metres as the converter shows them and bit 5 types the metres first; for a
// study bits 3 to 5 choose the first varied input and bit 6 adds a second.
// The rest are texts separated by newlines: the fields LField, DField,
// ThetaField, Step0Field, AccuracyField, FreqField, EPSField, SigmaField,
// Theta0Field, Theta1Field, then a study's first range (from, to); the
// converter reads the field it opens from, the frequency, then the frequency
// and the metres typed. Missing texts keep the initial texts, so the fuzzer
// starts from inputs that pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int commandByte = data[0] % 7;
    const bool ideal = data[1] & 1;
    const char separator = (data[1] & 2) ? ',' : '.';
    const bool calcDoneBefore = data[1] & 4;

    std::vector<std::string> texts(1);
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == '\n')
            texts.emplace_back();
        else
            texts.back().push_back(static_cast<char>(data[i]));
    }

    if (commandByte == 4 || commandByte == 5) {
        ResetProgramState();
        texts.resize(std::max<std::size_t>(texts.size(), 4));
        RunConverter(texts, commandByte == 5, ConverterTypingOf(data[1]), separator);
        return 0;
    }

    MainWindowTexts fields;
    SectorTexts sector;
    const auto fill = [&](MainWindowTexts& f, SectorTexts& t, std::string (*spell)(std::string)) {
        std::string* const slots[] = {&f.LField,        &f.DField,     &f.ThetaField, &f.Step0Field,
                                      &f.AccuracyField, &f.FreqField,  &f.EPSField,   &f.SigmaField,
                                      &t.Theta0Field,   &t.Theta1Field};
        for (std::size_t i = 0; i < texts.size() && i < std::size(slots); ++i)
            *slots[i] = spell(texts[i]);
        f.IdealGNDCheckBox = ideal;
    };
    fill(fields, sector, Unchanged);
    if (commandByte == 6) {
        RunStudyChecks(fields, sector, StudyChoiceOf(data[1], texts), separator);
        return 0;
    }
    const Command command = static_cast<Command>(commandByte);

    const Run run = RunCommand(command, fields, sector, separator, calcDoneBefore);
    CheckOutcome(run.outcome, IsMainWindowCommand(command), IsSearch(command), separator);

    // The same input spelt for the other separator.
    MainWindowTexts swappedFields;
    SectorTexts swappedSector;
    fill(swappedFields, swappedSector, SwapSeparators);
    const char otherSeparator = separator == ',' ? '.' : ',';
    ExpectSameRun(run,
                  RunCommand(command, swappedFields, swappedSector, otherSeparator, calcDoneBefore),
                  "the other separator gives other lines", SwapNumberSeparators);

    // Over ideal ground the ground's texts, once they pass, do not matter.
    const std::optional<std::string> message = MessageOf(run);
    const bool groundRuleFailed = message == "EPS должно быть больше 1." ||
                                  message == "Неверное значение Sigma." ||
                                  message == "Неверное значение частоты.";
    if (ideal && !groundRuleFailed) {
        MainWindowTexts otherGround = fields;
        otherGround.EPSField = "13";
        otherGround.SigmaField = "5E-3";
        otherGround.FreqField = "14";
        ExpectSameRun(run, RunCommand(command, otherGround, sector, separator, calcDoneBefore),
                      "the ground's texts change an ideal-ground result", Unchanged);
    }

    if (message) {
        CheckNothingChanged(command, run, *message);
        CheckMessageNamesAFailingField(*message, fields, separator);
        return 0;
    }
    CheckFigures(command, std::get<CommandResult>(run.outcome), fields, sector, separator,
                 run.steps);
    if (command == Command::Gain && InputHash(data, size) % 256 == 0) {
        CheckAgainstTheOracle(run, fields, separator);
    }
    return 0;
}
