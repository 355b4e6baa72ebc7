#pragma once

#include <string>

#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "commands/result_lines.h"

namespace quandrel {

// Steps shared by the four calculation commands.

CommandOutcome MessageOutcome(MessageCause cause, std::string message);
CommandOutcome ResultOutcome(CommandResult result);

// The pattern at the typed length and the gain line and arc-level line for it
// (the gain calculation and the sector efficiency command).
CommandResult GainReport(const ValidatedInputs& inputs, ArcLevelEnding ending,
                         char decimalSeparator);

// The pattern at the length a converged climb found, the new text of LField,
// and the "Lopt = ..." line and arc-level line for it (the two searches).
CommandResult OptimumReport(const ValidatedInputs& inputs, const ClimbOutcome& climb,
                            char decimalSeparator);

}  // namespace quandrel
