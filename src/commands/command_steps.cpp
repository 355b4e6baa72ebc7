#include "commands/command_steps.h"

#include <utility>

namespace quandrel {

CommandOutcome MessageOutcome(std::string message, bool closesEfficiencyWindow) {
    CommandOutcome outcome;
    outcome.message = std::move(message);
    outcome.closesEfficiencyWindow = closesEfficiencyWindow;
    return outcome;
}

CommandOutcome ResultOutcome(CommandResult result, bool closesEfficiencyWindow) {
    CommandOutcome outcome;
    outcome.result = std::move(result);
    outcome.closesEfficiencyWindow = closesEfficiencyWindow;
    return outcome;
}

CommandResult PatternResult(const ValidatedInputs& inputs, double kL) {
    CommandResult result;
    BuildPatternTable(inputs.Ideal, kL, inputs.kH, inputs.eps, inputs.sigma, inputs.f,
                      result.pattern, result.OuterArcLevel, &result.gainsDbi);
    return result;
}

}  // namespace quandrel
