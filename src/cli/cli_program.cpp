#include "cli/cli_program.h"

#include <variant>

#include "cli/cli_arguments.h"
#include "cli/pattern_csv.h"
#include "commands/commands.h"
#include "commands/program_state.h"

namespace quandrel {

namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitMessage = 1;
constexpr int ExitUsage = 2;

CommandOutcome RunCommand(const CliRequest& request, char decimalSeparator) {
    switch (request.command) {
        case CliCommand::Gain:
        case CliCommand::Pattern:
            return GainCalculation(request.texts, decimalSeparator);
        case CliCommand::MaxGain:
            return MaximumGainSearch(request.texts, decimalSeparator);
        case CliCommand::Efficiency:
            return SectorEfficiencyCalculation(request.texts, request.sector, decimalSeparator);
        case CliCommand::MaxEfficiency:
            return SectorOptimumSearch(request.texts, request.sector, decimalSeparator);
    }
    return {};
}

}  // namespace

int RunCliProgram(const std::vector<std::string>& arguments, char decimalSeparator,
                  std::ostream& out, std::ostream& err) {
    const CliArguments parsed = ParseCliArguments(arguments);
    if (parsed.kind == CliArguments::Kind::Help) {
        out << CliUsage();
        return ExitSuccess;
    }
    if (parsed.kind == CliArguments::Kind::UsageError) {
        err << "quandrel-cli: " << parsed.error << '\n' << CliUsageSummary();
        return ExitUsage;
    }

    // The program starts afresh; the height text then counts as one change of
    // the height field, which may raise the integration step count.
    const CliRequest& request = parsed.request;
    ResetProgramState();
    RaiseIntegrationStepsForHeight(request.texts.DField, decimalSeparator);

    const CommandOutcome outcome = RunCommand(request, decimalSeparator);
    if (const CommandMessage* message = std::get_if<CommandMessage>(&outcome)) {
        err << message->text << '\n';
        return ExitMessage;
    }
    const CommandResult& result = std::get<CommandResult>(outcome);
    if (request.command == CliCommand::Pattern) {
        WritePatternCsv(out, result.gainsDbi, result.pattern);
    } else {
        for (const std::string& line : result.lines) out << line << '\n';
    }
    return ExitSuccess;
}

}  // namespace quandrel
