#pragma once

#include <optional>

#include "cli/cli_arguments.h"
#include "cli/cli_subcommand.h"

namespace quandrel {

// What some options name in place of the fields' texts, put into them once
// the arguments are read and before the command runs: the EPS and Sigma of a
// ground preset (--ground). Returns the exit status where that fails, having
// said why on `output.err`.
std::optional<int> ApplyRequestSources(CliRequest& request, const CliOutput& output);

}  // namespace quandrel
