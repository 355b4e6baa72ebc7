#pragma once

#include <ostream>

#include "cli/cli_arguments.h"
#include "commands/commands.h"

namespace quandrel {

// Which of the texts a command read, so that the json names them as inputs.
struct InputsRead {
    bool searchFields = false;  // --step and --accuracy
    bool sector = false;        // --from and --to
};

// One json object on one line: the command, the inputs as read, the result
// lines and the figures behind them at full precision (every number reads
// back to the same double), and for `pattern` the table's rows. Keys in
// snake_case; figures a command does not have are left out.
void WriteCommandJson(std::ostream& out, const CliRequest& request, const InputsRead& read,
                      const CommandResult& result, bool withRows, char decimalSeparator);

}  // namespace quandrel
