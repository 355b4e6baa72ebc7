#include "cli/cli_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <optional>

#include "cli/cli_options.h"
#include "cli/cli_subcommand.h"
#include "cli/printable_text.h"

namespace quandrel {

namespace {

const char* const ProgramName = "quandrel-cli";
const std::string UsageLine = std::string(ProgramName) + " COMMAND [OPTIONS]";
const std::string VersionText = std::string(ProgramName) + " " + QUANDREL_VERSION;

const char* const ExitStatuses =
    "Exit status: 0 success; 1 a message the windows would show (on stderr);\n"
    "2 the arguments could not be read; 3 the output could not be written.";

// The subcommand the first argument names; null where it names none.
const CliSubcommand* CommandNamedFirst(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return nullptr;
    const std::vector<CliSubcommand>& subcommands = CliSubcommands();
    const auto named =
        std::find_if(subcommands.begin(), subcommands.end(),
                     [&](const CliSubcommand& s) { return arguments.front() == s.name; });
    return named == subcommands.end() ? nullptr : &*named;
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

// The first argument CLI11 found no use for, in the user's words: an option
// of another command, one no command knows, or a text where none is read
// (anything after "--" is one).
std::string ExtraArgumentError(const std::vector<std::string>& extras,
                               const std::vector<std::string>& arguments) {
    if (extras.empty()) return "unexpected argument";
    const std::string& extra = extras.front();
    const auto at = std::find(arguments.begin(), arguments.end(), extra);
    const bool afterDashes = std::find(arguments.begin(), at, "--") != at;
    if (extra.rfind('-', 0) == 0 && extra != "-" && !afterDashes) {
        const std::string name = extra.substr(0, extra.find('='));
        if (CliOptionNamed(name) != nullptr) {
            return name + " is not an option of " + arguments.front();
        }
        return "unknown option: " + name;
    }
    return "unexpected argument: " + extra;
}

// "--length=" given as "--length" and an empty text, which CLI11 would
// otherwise read as "--length" alone and so take the next argument for its
// text; an empty text is then refused by the field's rule as "--length ''"
// is. Boxes and arguments after "--" stay as they are.
std::vector<std::string> EmptyTextsSplit(const std::vector<std::string>& arguments) {
    std::vector<std::string> split;
    bool options = true;
    for (const std::string& argument : arguments) {
        options = options && argument != "--";
        const CliOption* option =
            options && argument.size() > 3 && argument.rfind("--", 0) == 0 && argument.back() == '='
                ? CliOptionNamed(argument.substr(0, argument.size() - 1))
                : nullptr;
        if (option != nullptr && TakesText(*option)) {
            split.push_back(option->name);
            split.emplace_back();
        } else {
            split.push_back(argument);
        }
    }
    return split;
}

// CLI11's English texts said the way the program's own usage errors are.
// CLI11 begins them with the option's name and a colon, words a repeated
// option as "--length: At Most 1 required but received 2", a missing text as
// "--length: 1 required TEXT missing", a value a box cannot take as "Could
// not convert: --ideal = maybe", and a refused --format as "--format: " and
// the check's own words. An argument it found no use for is said before a
// missing one, which CLI11 checks first.
std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& program,
                           const std::vector<std::string>& arguments) {
    const bool missing = dynamic_cast<const CLI::RequiredError*>(&error) != nullptr;
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr ||
        (missing && !program.remaining(true).empty())) {
        return ExtraArgumentError(program.remaining(true), arguments);
    }
    const std::string text = error.what();
    const std::size_t colon = text.find(": ");
    if (colon == std::string::npos) return text;
    const std::string name = text.substr(0, colon);
    const std::string rest = text.substr(colon + 2);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const bool repeated = rest.rfind("At Most ", 0) == 0;
        return name + (repeated ? " given more than once" : " needs a value");
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) return name + " " + rest;
    const std::size_t equals = rest.find(" = ");
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr &&
        equals != std::string::npos) {
        return rest.substr(0, equals) + " cannot be " + rest.substr(equals + 3);
    }
    return text;
}

// "--ground cannot be given with --eps" where two options that exclude each
// other are both given.
std::optional<std::string> ExcludedPair(const std::vector<std::string>& given) {
    for (const std::string& name : given) {
        for (const std::string& excluded : CliOptionNamed(name)->excludes) {
            if (std::find(given.begin(), given.end(), excluded) != given.end()) {
                return name + " cannot be given with " + excluded;
            }
        }
    }
    return std::nullopt;
}

// The help as the man page and the short usage give it: the command before
// the options, and one blank line between two groups of options where CLI11
// ends each group with one and begins the next with another.
class HelpFormatter : public CLI::Formatter {
  public:
    std::string make_usage(const CLI::App* app, std::string name) const override {
        if (app->get_parent() != nullptr) return CLI::Formatter::make_usage(app, std::move(name));
        return get_label("Usage") + ": " + UsageLine + "\n";
    }

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        std::string help = CLI::Formatter::make_help(app, std::move(name), mode);
        for (std::size_t at = help.find("\n\n\n"); at != std::string::npos;
             at = help.find("\n\n\n", at)) {
            help.erase(at, 1);
        }
        return help;
    }
};

}  // namespace

CliArguments ParseCliArguments(const std::vector<std::string>& arguments) {
    // The version alone, as the parser would print it, without building one.
    if (arguments.size() == 1 && arguments.front() == "--version") {
        return PrintText(VersionText + "\n");
    }
    CliArguments parsed;
    parsed.kind = CliArguments::Kind::Run;

    CLI::App program(
        "Quandrel's calculations without the windows: one vertical wire over "
        "ideal or real ground.",
        ProgramName);
    auto formatter = std::make_shared<HelpFormatter>();
    formatter->column_width(24);
    program.formatter(formatter);
    program.require_subcommand(1);
    program.set_version_flag("--version", VersionText);
    program.footer(ExitStatuses);

    // Only the chosen command's options are registered, as CLI11 enters it.
    // A command named first is the only one CLI11 can enter, so it alone is
    // registered; otherwise every command is, for the program's help.
    const std::vector<std::string> split = EmptyTextsSplit(arguments);
    const CliSubcommand* const chosen = CommandNamedFirst(arguments);
    std::vector<RegisteredOption> registered;
    for (const CliSubcommand& subcommand : CliSubcommands()) {
        if (chosen != nullptr && &subcommand != chosen) continue;
        CLI::App* command = program.add_subcommand(subcommand.name, subcommand.description);
        command->group("Commands");
        command->footer(ExitStatuses);
        command->preparse_callback(
            [command, &subcommand, &split, &parsed, &registered](std::size_t) {
                registered = AddSubcommandOptions(*command, subcommand, split, parsed.request);
            });
    }

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(split.rbegin(), split.rend());
    try {
        program.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return PrintText(program.help());
    } catch (const CLI::CallForVersion& version) {
        return PrintText(std::string(version.what()) + "\n");
    } catch (const CLI::ParseError& error) {
        // Whatever else is wrong, a missing or misplaced command is said first.
        if (chosen == nullptr) {
            return UsageError(MissingCommandError(arguments));
        }
        return UsageError(ParseErrorText(error, program, split));
    }
    const CLI::App* entered = program.get_subcommands().front();
    parsed.request.command = entered->get_name();
    parsed.request.given = GivenOptions(registered);
    if (const std::optional<std::string> clash = ExcludedPair(parsed.request.given)) {
        return UsageError(*clash);
    }
    return parsed;
}

std::string CliUsageSummary() {
    return "Usage: " + UsageLine + "\n" + "Run '" + ProgramName + " --help' for the commands, '" +
           ProgramName + " COMMAND --help' for their options.\n";
}

}  // namespace quandrel
