// The list of quandrel-cli's subcommands: a new one is one more entry here,
// built by a function that names it and gives its options and its run.
#include "cli/calculation_commands.h"
#include "cli/cli_subcommand.h"
#include "cli/study_command.h"

namespace quandrel {

const std::vector<CliSubcommand>& CliSubcommands() {
    static const std::vector<CliSubcommand> subcommands = {
        GainSubcommand(),          MaxGainSubcommand(), EfficiencySubcommand(),
        MaxEfficiencySubcommand(), PatternSubcommand(), StudySubcommand(),
    };
    return subcommands;
}

}  // namespace quandrel
