#pragma once

#include "cli/cli_subcommand.h"

namespace quandrel {

// `study`: the figures of the json output over a grid of one or two varied
// inputs, as CSV (the default) or json.
CliSubcommand StudySubcommand();

}  // namespace quandrel
