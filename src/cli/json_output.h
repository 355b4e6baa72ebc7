#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_arguments.h"
#include "commands/commands.h"

namespace quandrel {

// Which of the texts a command read, so that the json names them as inputs.
struct InputsRead {
    bool searchFields = false;  // --step and --accuracy
    bool sector = false;        // --from and --to
};

// The inputs a command read, as the numbers read, under their json keys.
nlohmann::ordered_json InputsJson(const CliRequest& request, const InputsRead& read,
                                  char decimalSeparator);
// The figures behind the lines, added to `object` under their json keys;
// those a command does not have are left out.
void AddFiguresJson(nlohmann::ordered_json& object, const CommandFigures& figures);

// One json object on one line: the command, the inputs as read, the result
// lines and the figures behind them at full precision (every number reads
// back to the same double), and for `pattern` the table's rows. Keys in
// snake_case; figures a command does not have are left out.
void WriteCommandJson(std::ostream& out, const CliRequest& request, const InputsRead& read,
                      const CommandResult& result, bool withRows, char decimalSeparator);

}  // namespace quandrel
