#include "cli/calculation_commands.h"

#include <string>
#include <variant>
#include <vector>

#include "cli/exit_status.h"
#include "cli/json_output.h"
#include "cli/message_output.h"
#include "commands/commands.h"
#include "commands/pattern_csv.h"
#include "commands/program_state.h"

namespace quandrel {

namespace {

// What tells the calculations apart: the command they run, the texts it
// reads (and so the options it takes), and how a result is written by default.
struct Calculation {
    CommandOutcome (*command)(const CliRequest& request, char decimalSeparator);
    InputsRead read;
    bool pattern;  // the pattern table: CSV by default, rows in the json
};

// The pattern's peak, takeoff angle and -3 dB interval only where the json
// shows them; the lines and the CSV take the table alone, as the window does.
CommandOutcome Gain(const CliRequest& request, char decimalSeparator) {
    return GainCalculation(
        request.texts, decimalSeparator,
        request.format == "json" ? PatternDetail::Whole : PatternDetail::TableOnly);
}

CommandOutcome MaxGain(const CliRequest& request, char decimalSeparator) {
    return MaximumGainSearch(request.texts, decimalSeparator);
}

CommandOutcome Efficiency(const CliRequest& request, char decimalSeparator) {
    return SectorEfficiencyCalculation(request.texts, request.sector, decimalSeparator);
}

CommandOutcome MaxEfficiency(const CliRequest& request, char decimalSeparator) {
    return SectorOptimumSearch(request.texts, request.sector, decimalSeparator);
}

constexpr Calculation GainRun{Gain, {false, false}, false};
constexpr Calculation MaxGainRun{MaxGain, {true, false}, false};
constexpr Calculation EfficiencyRun{Efficiency, {false, true}, false};
constexpr Calculation MaxEfficiencyRun{MaxEfficiency, {true, true}, false};
constexpr Calculation PatternRun{Gain, {false, false}, true};

// The program starts afresh; the height text then counts as one change of the
// height field, which may raise the integration step count. A message goes
// alone to stderr (status 1), a result to stdout, each in the chosen format.
template <const Calculation& calculation>
int Run(const CliRequest& request, const CliOutput& output) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(request.texts.DField, output.decimalSeparator);
    const CommandOutcome outcome = calculation.command(request, output.decimalSeparator);
    if (const CommandMessage* message = std::get_if<CommandMessage>(&outcome)) {
        WriteMessage(request, output, message->id);
        return ExitMessage;
    }
    const CommandResult& result = std::get<CommandResult>(outcome);
    if (request.format == "json") {
        WriteCommandJson(output.out, request, calculation.read, result, calculation.pattern,
                         output.decimalSeparator);
    } else if (calculation.pattern) {
        WritePatternCsv(output.out, result.gainsDbi, result.pattern);
    } else {
        for (const std::string& line : result.lines) output.out << line << '\n';
    }
    return ExitSuccess;
}

// Every calculation reads the wire and its ground; the searches their step
// and accuracy, the efficiency commands the sector.
template <const Calculation& calculation>
CliSubcommand Subcommand(const char* name, const char* description) {
    std::vector<CliOptionGroup> reads = {CliOptionGroup::Antenna, CliOptionGroup::Frequency,
                                         CliOptionGroup::Units};
    if (calculation.read.searchFields) reads.push_back(CliOptionGroup::Search);
    if (calculation.read.sector) reads.push_back(CliOptionGroup::Sector);
    reads.push_back(CliOptionGroup::Output);
    std::vector<std::string> formats = {"text", "json"};
    if (calculation.pattern) formats = {"csv", "json"};
    return {name, description, reads, formats, Run<calculation>};
}

}  // namespace

CliSubcommand GainSubcommand() {
    return Subcommand<GainRun>(
        "gain", "the gain at the angle and the resistance (the main window's calculation)");
}

CliSubcommand MaxGainSubcommand() {
    return Subcommand<MaxGainRun>("max-gain", "the length of the greatest gain at the angle");
}

CliSubcommand EfficiencySubcommand() {
    return Subcommand<EfficiencyRun>("efficiency",
                                     "the gain and the share of the power in the sector");
}

CliSubcommand MaxEfficiencySubcommand() {
    return Subcommand<MaxEfficiencyRun>("max-efficiency",
                                        "the length of the greatest share in the sector");
}

CliSubcommand PatternSubcommand() {
    return Subcommand<PatternRun>(
        "pattern", "the elevation pattern as CSV: angle_deg,gain_dbi,radius for 0..180");
}

}  // namespace quandrel
