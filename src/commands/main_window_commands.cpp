// The main window's two commands: the gain calculation ("Вычислить") and the
// maximum-gain length search ("Максимум усиления"). Only their success sets
// CalcDone.
#include <functional>
#include <string>

#include "commands/command_steps.h"
#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "commands/program_state.h"
#include "commands/result_lines.h"
#include "model/length_objectives.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

const ClimbMessages GainSearchMessages = {
    "Максимум не найден. Попробуйте его искать при другом угле возвышения.",
    "Максимум не найден. Попробуйте увеличить начальный шаг или искать его при другом угле "
    "возвышения.",
};

}  // namespace

CommandOutcome GainCalculation(const MainWindowTexts& texts, char decimalSeparator) {
    const InputCheck check =
        ApplyInputRules(texts, GainCalculationRules, AngleWording::MainWindow, decimalSeparator);
    if (check.failure) return MessageOutcome(*check.failure);
    try {
        CommandResult result =
            GainReport(check.inputs, ArcLevelEnding::EfficiencyHint, decimalSeparator);
        CalcDone = true;
        return ResultOutcome(std::move(result));
    } catch (const FloatingPointFault& fault) {
        return MessageOutcome(fault.what());
    }
}

CommandOutcome MaximumGainSearch(const MainWindowTexts& texts, char decimalSeparator) {
    const InputCheck check =
        ApplyInputRules(texts, LengthSearchRules, AngleWording::MainWindow, decimalSeparator);
    if (check.failure) return MessageOutcome(*check.failure);
    const ValidatedInputs& in = check.inputs;
    try {
        const GainObjective gainAt(in.Ideal, in.theta, in.kH, in.eps, in.sigma, in.f);
        const ClimbOutcome climb =
            HillClimb(std::cref(gainAt), in.kL, in.step, in.accuracy, GainSearchMessages);
        if (climb.stop != ClimbStop::Converged) return MessageOutcome(climb.message);
        CommandResult result = OptimumReport(in, climb, decimalSeparator);
        CalcDone = true;
        return ResultOutcome(std::move(result));
    } catch (const FloatingPointFault& fault) {
        return MessageOutcome(fault.what());
    }
}

}  // namespace quandrel
