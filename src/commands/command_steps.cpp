#include "commands/command_steps.h"

#include <utility>

#include "model/power_integrals.h"
#include "plot/pattern_table.h"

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

namespace {

// The pattern at the length kL against its total power.
CommandResult PatternAt(const ValidatedInputs& in, double kL, double totalPower) {
    CommandResult result;
    BuildPatternTableOverPower(in.Ideal, kL, in.kH, in.eps, in.sigma, in.f, totalPower,
                               result.pattern, result.OuterArcLevel, &result.gainsDbi);
    return result;
}

}  // namespace

// The total power is formed once and shared by the pattern, the gain and the
// resistance: the same values as three separate integrations, a third of the
// work.
CommandResult GainReport(const ValidatedInputs& in, ArcLevelEnding ending, char decimalSeparator,
                         double* totalPower) {
    const double power = RadiatedPower(in.kL, in.kH, in.eps, in.sigma, in.f);
    CommandResult result = PatternAt(in, in.kL, power);
    const double gain =
        GainOverPower(in.Ideal, in.theta, in.kL, in.kH, in.eps, in.sigma, in.f, power);
    result.lines = {
        GainLine(gain, in.kL, power, decimalSeparator),
        ArcLevelLine(result.OuterArcLevel, ending, decimalSeparator),
    };
    if (totalPower != nullptr) *totalPower = power;
    return result;
}

CommandResult OptimumReport(const ValidatedInputs& in, const ClimbOutcome& climb,
                            char decimalSeparator, double* totalPower) {
    const double kL = ClimbMidpoint(climb);
    const std::string lengthText = SearchLengthText(climb.x, climb.p, decimalSeparator);
    const double power = RadiatedPower(kL, in.kH, in.eps, in.sigma, in.f);
    CommandResult result = PatternAt(in, kL, power);
    const double gain = GainOverPower(in.Ideal, in.theta, kL, in.kH, in.eps, in.sigma, in.f, power);
    result.lines = {
        OptimumLine(lengthText, gain, decimalSeparator),
        ArcLevelLine(result.OuterArcLevel, ArcLevelEnding::Plain, decimalSeparator),
    };
    result.lengthText = lengthText;
    if (totalPower != nullptr) *totalPower = power;
    return result;
}

}  // namespace quandrel
