// The main window's two commands: the gain calculation ("Вычислить") and the
// maximum-gain length search ("Максимум усиления").
#include <functional>
#include <string>

#include "commands/command_steps.h"
#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "commands/result_lines.h"
#include "model/length_objectives.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

// What the gain search says when its climb gives up.
CommandOutcome GainSearchGaveUp(ClimbStop stop) {
    if (stop == ClimbStop::OutOfRange) {
        return MessageOutcome(
            MessageCause::SearchOutOfRange,
            "Максимум не найден. Попробуйте его искать при другом угле возвышения.");
    }
    return MessageOutcome(MessageCause::SearchPassLimit,
                          "Максимум не найден. Попробуйте увеличить начальный шаг или искать его "
                          "при другом угле возвышения.");
}

}  // namespace

CommandOutcome GainCalculation(const MainWindowTexts& texts, char decimalSeparator,
                               PatternDetail detail) {
    const InputCheck check =
        ApplyInputRules(texts, GainCalculationRules, AngleWording::MainWindow, decimalSeparator);
    if (check.failure) return MessageOutcome(MessageCause::InputRule, *check.failure);
    try {
        return ResultOutcome(
            GainReport(check.inputs, ArcLevelEnding::EfficiencyHint, decimalSeparator, detail));
    } catch (const FloatingPointFault& fault) {
        return MessageOutcome(MessageCause::Fault, fault.what());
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
        const ClimbOutcome climb = HillClimb(std::cref(gainAt), in.kL, in.step, in.accuracy);
        if (climb.stop != ClimbStop::Converged) return GainSearchGaveUp(climb.stop);
        return ResultOutcome(OptimumReport(in, climb, decimalSeparator, detail));
    } catch (const FloatingPointFault& fault) {
        return MessageOutcome(MessageCause::Fault, fault.what());
    }
}

}  // namespace quandrel
