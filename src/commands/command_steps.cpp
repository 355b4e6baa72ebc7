#include "commands/command_steps.h"

#include <utility>

#include "model/power_integrals.h"
#include "plot/pattern_table.h"

namespace quandrel {

CommandOutcome MessageOutcome(MessageCause cause, MessageId message) {
    return CommandMessage{cause, message};
}

CommandOutcome FaultOutcome(const FloatingPointFault& fault) {
    return CommandMessage{MessageCause::Fault, FaultMessage(fault.kind())};
}

CommandOutcome SearchGaveUp(ClimbStop stop, MessageId reachedZero, MessageId passLimit) {
    if (stop == ClimbStop::ReachedZero)
        return MessageOutcome(MessageCause::SearchReachedZero, reachedZero);
    return MessageOutcome(MessageCause::SearchPassLimit, passLimit);
}

CommandOutcome ResultOutcome(CommandResult result) {
    return result;
}

namespace {

// The pattern at one length with the gain and the total power there.
struct PatternReport {
    CommandResult result;  // everything but the lines
    double gain = 0;
    double power = 0;
};

// The total power comes first, then the table, as their faults are the ones a
// user meets first; the figures the lines do not show come last, when asked
// for. The one total power serves the table, the gain and the resistance.
PatternReport ReportAt(const ValidatedInputs& in, double kL, PatternDetail detail,
                       std::uint32_t steps = IntegrationSteps) {
    PatternReport report;
    CommandResult& result = report.result;
    report.power = RadiatedPower(kL, in.kH, in.eps, in.sigma, in.f, steps);
    BuildPatternTableOverPower(in.Ideal, kL, in.kH, in.eps, in.sigma, in.f, report.power,
                               result.pattern, result.OuterArcLevel, &result.gainsDbi);
    report.gain =
        GainOverPower(in.Ideal, in.theta, kL, in.kH, in.eps, in.sigma, in.f, report.power);
    result.figures.gainDbi = GainLineDbi(report.gain);
    result.figures.resistanceOhm = RadiationResistance(report.power);
    result.figures.resistanceKind = ResistanceKind(kL);
    if (detail == PatternDetail::Whole) {
        result.figures.pattern = PatternFiguresFromTable(in, kL, result.gainsDbi);
    }
    return report;
}

}  // namespace

CommandFigures EfficiencyFigures(const ValidatedInputs& in, const SectorCheck& sector,
                                 std::uint32_t steps) {
    const PatternReport report = ReportAt(in, in.kL, PatternDetail::Whole, steps);
    CommandFigures figures = report.result.figures;
    figures.efficiencyPct =
        EfficiencyPercent(SectorEfficiencyAt(in, in.kL, sector, steps, report.power));
    return figures;
}

double SectorEfficiencyAt(const ValidatedInputs& in, double kL, const SectorCheck& sector,
                          std::uint32_t steps, double totalPower) {
    return SectorEfficiencyOverPower(in.Ideal, kL, in.kH, in.eps, in.sigma, in.f, sector.theta0,
                                     sector.theta1, steps, totalPower);
}

CommandResult GainReport(const ValidatedInputs& in, ArcLevelEnding ending, char decimalSeparator,
                         PatternDetail detail, double* totalPower) {
    PatternReport report = ReportAt(in, in.kL, detail);
    CommandResult& result = report.result;
    result.lines = {
        GainLine(report.gain, in.kL, report.power, decimalSeparator),
        ArcLevelLine(result.OuterArcLevel, ending, decimalSeparator),
    };
    if (totalPower != nullptr) *totalPower = report.power;
    return std::move(result);
}

CommandResult OptimumReport(const ValidatedInputs& in, const ClimbOutcome& climb,
                            char decimalSeparator, PatternDetail detail, double* totalPower) {
    const double kL = ClimbMidpoint(climb);
    const std::string lengthText = SearchLengthText(climb.x, climb.p, decimalSeparator);
    PatternReport report = ReportAt(in, kL, detail);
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
