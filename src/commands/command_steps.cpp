#include "commands/command_steps.h"

#include <utility>

#include "commands/point_figures.h"
#include "model/power_integrals.h"
#include "model/wire_steps.h"
#include "plot/pattern_table.h"

namespace quandrel {

CommandOutcome MessageOutcome(MessageCause cause, MessageId message) {
    return CommandMessage{cause, message};
}

CommandOutcome FaultOutcome(const FloatingPointFault& fault) {
    return CommandMessage{MessageCause::Fault, FaultMessage(fault.kind())};
}

CommandOutcome SearchGaveUp(ClimbStop stop, MessageId outOfRange, MessageId passLimit) {
    if (stop == ClimbStop::OutOfRange)
        return MessageOutcome(MessageCause::SearchOutOfRange, outOfRange);
    return MessageOutcome(MessageCause::SearchPassLimit, passLimit);
}

CommandOutcome ResultOutcome(CommandResult result) {
    return result;
}

namespace {

// The plain routines at one length, as FiguresOfPoint takes them: the pattern
// goes into `result` (its table, gains and arc level) as it is formed.
class PlainEvaluation {
  public:
    PlainEvaluation(const ValidatedInputs& in, double kL, std::uint32_t leastSteps,
                    CommandResult& result)
        : in_(in), kL_(kL), steps_(IntegrationStepsFor(leastSteps, kL, in.kH)), result_(result) {}

    double TotalPower() const {
        return RadiatedPower(kL_, in_.kH, in_.eps, in_.sigma, in_.f, steps_);
    }
    PatternSummary Pattern(double power) {
        BuildPatternTableOverPower(in_.Ideal, kL_, in_.kH, in_.eps, in_.sigma, in_.f, power,
                                   result_.pattern, result_.OuterArcLevel, &result_.gainsDbi);
        return {result_.OuterArcLevel, HighestElevationSample(result_.gainsDbi)};
    }
    double Gain(double power) const {
        return GainOverPower(in_.Ideal, in_.theta, kL_, in_.kH, in_.eps, in_.sigma, in_.f, power);
    }
    pattern_search::RefinedPeak PeakAround(int sample) const {
        return PlainPeakAround(in_, kL_, sample);
    }
    double SectorEfficiency(const SectorCheck& sector, double power) const {
        return SectorEfficiencyAt(in_, kL_, sector, steps_, power);
    }

  private:
    const ValidatedInputs& in_;
    double kL_;
    std::uint32_t steps_;
    CommandResult& result_;
};

// The pattern at one length with the gain and the total power there.
struct PatternReport {
    CommandResult result;  // everything but the lines
    double gain = 0;
    double power = 0;
};

PatternReport ReportAt(const ValidatedInputs& in, double kL, PatternDetail detail,
                       std::uint32_t steps) {
    PatternReport report;
    PlainEvaluation evaluation(in, kL, steps, report.result);
    PointFigures point = FiguresOfPoint(kL, detail, evaluation);
    report.result.figures = std::move(point.figures);
    report.gain = point.gain;
    report.power = point.power;
    return report;
}

}  // namespace

CommandFigures EfficiencyFigures(const ValidatedInputs& in, const SectorCheck& sector,
                                 std::uint32_t steps) {
    CommandResult result;
    PlainEvaluation evaluation(in, in.kL, steps, result);
    return EfficiencyFiguresOfPoint(in.kL, sector, evaluation);
}

double SectorEfficiencyAt(const ValidatedInputs& in, double kL, const SectorCheck& sector,
                          std::uint32_t steps, double totalPower) {
    return SectorEfficiencyOverPower(in.Ideal, kL, in.kH, in.eps, in.sigma, in.f, sector.theta0,
                                     sector.theta1, IntegrationStepsFor(steps, kL, in.kH),
                                     totalPower);
}

CommandResult GainReport(const ValidatedInputs& in, ArcLevelEnding ending, char decimalSeparator,
                         PatternDetail detail, std::uint32_t steps, double* totalPower) {
    PatternReport report = ReportAt(in, in.kL, detail, steps);
    CommandResult& result = report.result;
    result.lines = {
        GainLine(report.gain, in.kL, report.power, decimalSeparator),
        ArcLevelLine(result.OuterArcLevel, ending, decimalSeparator),
    };
    if (totalPower != nullptr) *totalPower = report.power;
    return std::move(result);
}

CommandResult OptimumReport(const ValidatedInputs& in, const ClimbOutcome& climb,
                            char decimalSeparator, PatternDetail detail, std::uint32_t steps,
                            double* totalPower) {
    const double kL = ClimbMidpoint(climb);
    const std::string lengthText = SearchLengthText(climb.x, climb.p, decimalSeparator);
    PatternReport report = ReportAt(in, kL, detail, steps);
    CommandResult& result = report.result;
    result.lines = {
        OptimumLine(lengthText, report.gain, decimalSeparator),
        ArcLevelLine(result.OuterArcLevel, ArcLevelEnding::Plain, decimalSeparator),
    };
    result.lengthText = lengthText;
    result.figures.lengthWl = SearchLengthWavelengths(climb.x, climb.p);
    result.figures.passes = climb.passes;
    if (totalPower != nullptr) *totalPower = report.power;
    return std::move(result);
}

}  // namespace quandrel
