#pragma once

#include <string>

#include "commands/commands.h"
#include "commands/input_rules.h"

namespace quandrel {

// Steps shared by the four calculation commands.

CommandOutcome MessageOutcome(std::string message, bool closesEfficiencyWindow = false);
CommandOutcome ResultOutcome(CommandResult result, bool closesEfficiencyWindow = false);

// The pattern of the validated inputs at the length kL: radii, gains in dBi and
// the outer arc level, ready for the plot. The lines are left to the caller.
CommandResult PatternResult(const ValidatedInputs& inputs, double kL);

}  // namespace quandrel
