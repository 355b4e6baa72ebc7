#pragma once

#include "cli/cli_subcommand.h"

namespace quandrel {

// The windows' four calculations and the pattern table as subcommands:
// gain, max-gain, efficiency, max-efficiency, pattern.
CliSubcommand GainSubcommand();
CliSubcommand MaxGainSubcommand();
CliSubcommand EfficiencySubcommand();
CliSubcommand MaxEfficiencySubcommand();
CliSubcommand PatternSubcommand();

}  // namespace quandrel
