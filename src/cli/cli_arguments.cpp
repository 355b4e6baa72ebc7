#include "cli/cli_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>

#include "cli/cli_subcommand.h"
#include "cli/printable_text.h"

namespace quandrel {

namespace {

const char* const ProgramName = "quandrel-cli";

const char* const ExitStatuses =
    "Exit status: 0 success; 1 a message the windows would show (on stderr);\n"
    "2 the arguments could not be read; 3 the output could not be written.";

bool IsCommandName(const std::string& argument) {
    const std::vector<CliSubcommand>& subcommands = CliSubcommands();
    return std::any_of(subcommands.begin(), subcommands.end(),
                       [&](const CliSubcommand& s) { return argument == s.name; });
}

CliArguments UsageError(const std::string& error) {
    CliArguments parsed;
    parsed.kind = CliArguments::Kind::UsageError;
    parsed.error = PrintableText(error);
    return parsed;
}

CliArguments PrintText(std::string text) {
    CliArguments parsed;
    parsed.kind = CliArguments::Kind::PrintText;
    parsed.text = std::move(text);
    return parsed;
}

// CLI11 says that no subcommand was chosen; say why in the user's terms.
std::string MissingCommandError(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front() == "--") return "no command given";
    const std::string& first = arguments.front();
    if (first.rfind('-', 0) == 0) return "the command comes first, before " + first;
    return "unknown command: " + first;
}

// CLI11 words a repeated option as "--length: At Most 1 required but
// received 2"; every option here is taken once, so say that plainly.
std::string ParseErrorText(const CLI::ParseError& error) {
    const std::string text = error.what();
    const std::string repeated = ": At Most 1 required but received ";
    const std::size_t at = text.find(repeated);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + " given more than once";
}

}  // namespace

CliArguments ParseCliArguments(const std::vector<std::string>& arguments) {
    CliArguments parsed;
    parsed.kind = CliArguments::Kind::Run;

    CLI::App program(
        "Quandrel's calculations without the windows: one vertical wire over "
        "ideal or real ground.",
        ProgramName);
    auto formatter = std::make_shared<CLI::Formatter>();
    formatter->label("SUBCOMMAND", "COMMAND");
    formatter->label("SUBCOMMANDS", "COMMANDS");
    formatter->column_width(24);
    program.formatter(formatter);
    program.require_subcommand(1);
    program.set_version_flag("--version", std::string(ProgramName) + " " + QUANDREL_VERSION);
    program.footer(ExitStatuses);

    for (const CliSubcommand& subcommand : CliSubcommands()) {
        CLI::App* command = program.add_subcommand(subcommand.name, subcommand.description);
        command->group("Commands");
        command->footer(ExitStatuses);
        subcommand.addOptions(*command, parsed.request);
    }

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        program.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return PrintText(program.help());
    } catch (const CLI::CallForVersion& version) {
        return PrintText(std::string(version.what()) + "\n");
    } catch (const CLI::ParseError& error) {
        // Whatever else is wrong, a missing or misplaced command is said first.
        if (arguments.empty() || !IsCommandName(arguments.front())) {
            return UsageError(MissingCommandError(arguments));
        }
        return UsageError(ParseErrorText(error));
    }
    parsed.request.command = program.get_subcommands().front()->get_name();
    return parsed;
}

std::string CliUsageSummary() {
    return std::string("Usage: ") + ProgramName + " COMMAND [OPTIONS]\n" + "Run '" + ProgramName +
           " --help' for the commands, '" + ProgramName + " COMMAND --help' for their options.\n";
}

}  // namespace quandrel
