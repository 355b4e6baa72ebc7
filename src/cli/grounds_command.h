#pragma once

#include "cli/cli_subcommand.h"

namespace quandrel {

// `grounds`: the ground presets --ground takes, with their figures and where
// these come from, as text or json.
CliSubcommand GroundsSubcommand();

}  // namespace quandrel
