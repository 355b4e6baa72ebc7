#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/cli_subcommand.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace quandrel {

// Where an option's value goes in the request: a main-window field's text, a
// text, a box, or texts of an option given once or more.
using CliField = std::string MainWindowTexts::*;
using CliText = std::string& (*)(CliRequest& request);
using CliBox = bool& (*)(CliRequest& request);
using CliTexts = std::vector<std::string>& (*)(CliRequest& request);

// One option of quandrel-cli, taken by every subcommand that reads its group.
// The help, the parser and the shell completion are all made from these.
struct CliOption {
    std::string name;  // "--length"
    CliOptionGroup group;
    const char* section;  // the heading the help lists it under
    std::string meaning;  // its line in the help
    std::variant<CliField, CliText, CliBox, CliTexts> target;
    // The values it takes for a subcommand: with `onlyThese` all of them (the
    // first is its default, any other a usage error), otherwise the beginnings
    // the completion offers. Null for a free text.
    std::vector<std::string> (*values)(const CliSubcommand& subcommand) = nullptr;
    bool onlyThese = false;
    const char* textName = nullptr;  // the help's name for its text; null: the text it defaults to
    bool required = false;
    std::vector<std::string> excludes = {};  // options it cannot be given with
};

// Every option, in the order the help lists them.
const std::vector<CliOption>& CliOptions();

// The options a subcommand takes, in that order.
std::vector<const CliOption*> CliOptionsOf(const CliSubcommand& subcommand);

// The option of that name, whichever subcommand takes it; null if none does.
const CliOption* CliOptionNamed(const std::string& name);

// Whether the option is followed by a text (every option but a box).
bool TakesText(const CliOption& option);

// An option of the table as registered on a subcommand's parser.
struct RegisteredOption {
    const CliOption* option;
    const CLI::Option* parsed;
};

// Registers the subcommand's options on its parser, bound to the request's
// parts; each is given at most once, but for those that gather texts. The
// parser can only match an option the arguments name ("--length" or
// "--length=..."), so only those are registered, and the required ones, whose
// absence is an error; where the arguments may ask for the help, which lists
// them all, every option is. Returns them in the table's order.
std::vector<RegisteredOption> AddSubcommandOptions(CLI::App& command,
                                                   const CliSubcommand& subcommand,
                                                   const std::vector<std::string>& arguments,
                                                   CliRequest& request);

// The registered options given on the parser once it has read the arguments.
std::vector<std::string> GivenOptions(const std::vector<RegisteredOption>& registered);

}  // namespace quandrel
