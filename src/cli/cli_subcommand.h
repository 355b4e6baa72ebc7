#pragma once

#include <ostream>
#include <vector>

#include "cli/cli_arguments.h"

namespace CLI {
class App;
}

namespace quandrel {

// Where a subcommand writes, and the decimal separator it reads texts with.
struct CliOutput {
    char decimalSeparator;
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;  // whether progress may be shown on `err`
};

// One subcommand of quandrel-cli. `addOptions` registers its options on its
// own parser, bound to the parts of the request it reads; `run` carries it out
// once the arguments are read and returns the exit status. Checking that the
// output reached its destination is the program's, not the subcommand's.
struct CliSubcommand {
    const char* name;
    const char* description;
    void (*addOptions)(CLI::App& command, CliRequest& request);
    int (*run)(const CliRequest& request, const CliOutput& output);
};

// Every subcommand, in the order the help lists them.
const std::vector<CliSubcommand>& CliSubcommands();

}  // namespace quandrel
