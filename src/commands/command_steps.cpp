#include "commands/command_steps.h"

#include <utility>

#include "model/power_integrals.h"

namespace quandrel {

CommandOutcome MessageOutcome(MessageCause cause, std::string message) {
    return CommandMessage{cause, std::move(message)};
}

CommandOutcome ResultOutcome(CommandResult result) {
    return result;
}

namespace {

CommandResult PatternAt(const ValidatedInputs& in, double kL) {
    CommandResult result;
    BuildPatternTable(in.Ideal, kL, in.kH, in.eps, in.sigma, in.f, result.pattern,
                      result.OuterArcLevel, &result.gainsDbi);
    return result;
}

}  // namespace

CommandResult GainReport(const ValidatedInputs& in, ArcLevelEnding ending, char decimalSeparator) {
    CommandResult result = PatternAt(in, in.kL);
    const double gain = Gain(in.Ideal, in.theta, in.kL, in.kH, in.eps, in.sigma, in.f);
    const double power = RadiatedPower(in.kL, in.kH, in.eps, in.sigma, in.f);
    result.lines = {
        GainLine(gain, in.kL, power, decimalSeparator),
        ArcLevelLine(result.OuterArcLevel, ending, decimalSeparator),
    };
    return result;
}

CommandResult OptimumReport(const ValidatedInputs& in, const ClimbOutcome& climb,
                            char decimalSeparator) {
    const double kL = ClimbMidpoint(climb);
    const std::string lengthText = SearchLengthText(climb.x, climb.p, decimalSeparator);
    CommandResult result = PatternAt(in, kL);
    const double gain = Gain(in.Ideal, in.theta, kL, in.kH, in.eps, in.sigma, in.f);
    result.lines = {
        OptimumLine(lengthText, gain, decimalSeparator),
        ArcLevelLine(result.OuterArcLevel, ArcLevelEnding::Plain, decimalSeparator),
    };
    result.lengthText = lengthText;
    return result;
}

}  // namespace quandrel
