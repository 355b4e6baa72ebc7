#pragma once

#include <string>

#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "commands/result_lines.h"

namespace quandrel {

// Steps shared by the four calculation commands.

CommandOutcome MessageOutcome(std::string message, bool closesEfficiencyWindow = false);
CommandOutcome ResultOutcome(CommandResult result, bool closesEfficiencyWindow = false);

// The pattern at the typed length and the gain line and arc-level line for it
// (the gain calculation and the sector efficiency command). `totalPower`, when
// given, receives the total power they were formed against, for a further line
// at the same length.
CommandResult GainReport(const ValidatedInputs& inputs, ArcLevelEnding ending,
                         char decimalSeparator, double* totalPower = nullptr);

// The pattern at the length a converged climb found, the new text of LField,
// and the "Lopt = ..." line and arc-level line for it (the two searches);
// `totalPower` as for GainReport.
CommandResult OptimumReport(const ValidatedInputs& inputs, const ClimbOutcome& climb,
                            char decimalSeparator, double* totalPower = nullptr);

}  // namespace quandrel
