// The main window's two commands: the gain calculation (its Button1) and the
// maximum-gain length search (Button2).
#include <string>

#include "commands/command_steps.h"
#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "commands/result_lines.h"
#include "model/integration_steps.h"
#include "model/length_objectives.h"
#include "platform/fp_fault.h"

namespace quandrel {

CommandOutcome GainCalculation(const MainWindowTexts& texts, char decimalSeparator,
                               PatternDetail detail) {
    const InputCheck check =
        ApplyInputRules(texts, GainCalculationRules, AngleWording::MainWindow, decimalSeparator);
    if (check.failure) return MessageOutcome(MessageCause::InputRule, *check.failure);
    try {
        return ResultOutcome(GainReport(check.inputs, ArcLevelEnding::EfficiencyHint,
                                        decimalSeparator, detail, IntegrationSteps));
    } catch (const FloatingPointFault& fault) {
        return FaultOutcome(fault);
    }
}

CommandOutcome MaximumGainSearch(const MainWindowTexts& texts, char decimalSeparator,
                                 PatternDetail detail) {
    const InputCheck check =
        ApplyInputRules(texts, LengthSearchRules, AngleWording::MainWindow, decimalSeparator);
    if (check.failure) return MessageOutcome(MessageCause::InputRule, *check.failure);
    const ValidatedInputs& in = check.inputs;
    try {
        const GainObjective gainAt(in.Ideal, in.theta, in.kH, in.eps, in.sigma, in.f);
        const ClimbOutcome climb = HillClimb(SearchObjective(gainAt), in.kL, in.step, in.accuracy);
        if (climb.stop != ClimbStop::Converged) {
            return SearchGaveUp(climb.stop, MessageId::GainSearchOutOfRange,
                                MessageId::GainSearchPassLimit);
        }
        return ResultOutcome(OptimumReport(in, climb, decimalSeparator, detail, IntegrationSteps));
    } catch (const FloatingPointFault& fault) {
        return FaultOutcome(fault);
    }
}

}  // namespace quandrel
