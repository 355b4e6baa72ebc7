#include "cli/calculation_commands.h"

#include <string>

#include "cli/cli_options.h"
#include "cli/exit_status.h"
#include "cli/pattern_csv.h"
#include "commands/commands.h"
#include "commands/program_state.h"

namespace quandrel {

namespace {

// Every calculation reads every field, as the windows hold them all; the
// sector is read by the efficiency commands and accepted by all.
void AddCalculationOptions(CLI::App& command, CliRequest& request) {
    AddFieldOptions(command, request.texts);
    AddSectorOptions(command, request.sector);
}

// The program starts afresh; the height text then counts as one change of the
// height field, which may raise the integration step count.
void StartAfresh(const CliRequest& request, char decimalSeparator) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(request.texts.DField, decimalSeparator);
}

using Calculation = CommandOutcome (*)(const CliRequest& request, char decimalSeparator);

// A message goes alone to stderr (status 1); the result's lines to stdout.
int WriteLines(const CommandOutcome& outcome, const CliOutput& output) {
    if (outcome.message) {
        output.err << *outcome.message << '\n';
        return ExitMessage;
    }
    for (const std::string& line : outcome.result->lines) output.out << line << '\n';
    return ExitSuccess;
}

template <Calculation calculation>
int RunLines(const CliRequest& request, const CliOutput& output) {
    StartAfresh(request, output.decimalSeparator);
    return WriteLines(calculation(request, output.decimalSeparator), output);
}

CommandOutcome Gain(const CliRequest& request, char decimalSeparator) {
    return GainCalculation(request.texts, decimalSeparator);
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

int RunPattern(const CliRequest& request, const CliOutput& output) {
    StartAfresh(request, output.decimalSeparator);
    const CommandOutcome outcome = Gain(request, output.decimalSeparator);
    if (outcome.message) {
        output.err << *outcome.message << '\n';
        return ExitMessage;
    }
    WritePatternCsv(output.out, outcome.result->gainsDbi, outcome.result->pattern);
    return ExitSuccess;
}

}  // namespace

CliSubcommand GainSubcommand() {
    return {"gain", "the gain at the angle and the resistance (the main window's calculation)",
            AddCalculationOptions, RunLines<Gain>};
}

CliSubcommand MaxGainSubcommand() {
    return {"max-gain", "the length of the greatest gain at the angle", AddCalculationOptions,
            RunLines<MaxGain>};
}

CliSubcommand EfficiencySubcommand() {
    return {"efficiency", "the gain and the share of the power in the sector",
            AddCalculationOptions, RunLines<Efficiency>};
}

CliSubcommand MaxEfficiencySubcommand() {
    return {"max-efficiency", "the length of the greatest share in the sector",
            AddCalculationOptions, RunLines<MaxEfficiency>};
}

CliSubcommand PatternSubcommand() {
    return {"pattern", "the elevation pattern as CSV: angle_deg,gain_dbi,radius for 0..180",
            AddCalculationOptions, RunPattern};
}

}  // namespace quandrel
