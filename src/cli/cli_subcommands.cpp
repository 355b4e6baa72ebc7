// The list of quandrel-cli's subcommands: a new one is one more entry here,
// built by a function that names it and gives what it reads and its run.
#include <algorithm>

#include "cli/calculation_commands.h"
#include "cli/cli_subcommand.h"
#include "cli/grounds_command.h"
#include "cli/study_command.h"

namespace quandrel {

bool CliSubcommand::Reads(CliOptionGroup group) const {
    return std::find(reads.begin(), reads.end(), group) != reads.end();
}

const std::vector<CliSubcommand>& CliSubcommands() {
    static const std::vector<CliSubcommand> subcommands = {
        GainSubcommand(),    MaxGainSubcommand(), EfficiencySubcommand(), MaxEfficiencySubcommand(),
        PatternSubcommand(), StudySubcommand(),   GroundsSubcommand(),
    };
    return subcommands;
}

}  // namespace quandrel
