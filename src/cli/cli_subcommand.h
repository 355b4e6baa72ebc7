#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "commands/language.h"

namespace quandrel {

// Where a subcommand writes, the decimal separator it reads texts with and
// the language of its messages.
struct CliOutput {
    char decimalSeparator;
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;  // whether progress may be shown on `err`
    Language language = Language::Russian;
};

// The groups of options, by what a subcommand reads: a subcommand takes the
// options of the groups it reads and no others.
enum class CliOptionGroup {
    Antenna,  // the wire and its ground: --length --height --angle --freq --eps --sigma --ideal
    Search,   // the length searches' --step and --accuracy
    Sector,   // the efficiency sector's --from and --to
    Grid,     // the study's --vary and --fast
    Output,   // --format and --lang
};

// One subcommand of quandrel-cli: the groups of options it takes (the option
// table in cli_options.cpp registers them on its own parser), the output
// formats it writes (the first its default), and `run`, which carries it out
// once the arguments are read and returns the exit status. Checking that the
// output reached its destination is the program's, not the subcommand's.
struct CliSubcommand {
    const char* name;
    const char* description;
    std::vector<CliOptionGroup> reads;
    std::vector<std::string> formats;
    int (*run)(const CliRequest& request, const CliOutput& output);

    bool Reads(CliOptionGroup group) const;
};

// Every subcommand, in the order the help lists them.
const std::vector<CliSubcommand>& CliSubcommands();

}  // namespace quandrel
