#pragma once

#include <cstdint>
#include <string>

#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "commands/result_lines.h"
#include "platform/fp_fault.h"

namespace quandrel {

// Steps shared by the four calculation commands.

CommandOutcome MessageOutcome(MessageCause cause, MessageId message);
// A floating-point fault that abandoned the computation, as its message.
CommandOutcome FaultOutcome(const FloatingPointFault& fault);
// What a length search says when its climb gives up: `outOfRange` where a
// length left the range the length rule accepts (0 or below, or beyond the
// longest vibrator), `passLimit` after the climb's last pass.
CommandOutcome SearchGaveUp(ClimbStop stop, MessageId outOfRange, MessageId passLimit);
CommandOutcome ResultOutcome(CommandResult result);

// Every step reads the integration step count from its `steps` argument and
// nothing global, so that study points may run them in parallel threads:
// `steps` is the count the evaluations start from (the program-wide
// IntegrationSteps, or a study point's for its height), and each evaluation
// at a length kL takes IntegrationStepsFor(steps, kL, kH) (model/wire_steps.h).

// The pattern at the typed length and the gain line and arc-level line for it
// (the gain calculation and the sector efficiency command). `totalPower`, when
// given, receives the total power they were formed against, for a further line
// at the same length; `detail` says whether figures.pattern is computed.
CommandResult GainReport(const ValidatedInputs& inputs, ArcLevelEnding ending,
                         char decimalSeparator, PatternDetail detail, std::uint32_t steps,
                         double* totalPower = nullptr);

// The figures the sector efficiency command gives at the typed length (a
// study's point, shown whole).
CommandFigures EfficiencyFigures(const ValidatedInputs& inputs, const SectorCheck& sector,
                                 std::uint32_t steps);

// The sector's efficiency (a fraction) at the length kL, against the total
// power a report at that length was formed with: the figure of the efficiency
// line.
double SectorEfficiencyAt(const ValidatedInputs& inputs, double kL, const SectorCheck& sector,
                          std::uint32_t steps, double totalPower);

// The pattern at the length a converged climb found, the new text of LField,
// and the "Lopt = ..." line and arc-level line for it (the two searches);
// `totalPower` as for GainReport.
CommandResult OptimumReport(const ValidatedInputs& inputs, const ClimbOutcome& climb,
                            char decimalSeparator, PatternDetail detail, std::uint32_t steps,
                            double* totalPower = nullptr);

}  // namespace quandrel
