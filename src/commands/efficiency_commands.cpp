// The efficiency window's two commands: the sector efficiency (its
// KPDCalcButton) and the sector-optimum length search (its
// MaxSectorRadiadionButton). Both store the sector as soon as it passes its
// checks, before any main-window field is read.
#include <optional>
#include <string>

#include "commands/command_steps.h"
#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "commands/program_state.h"
#include "commands/result_lines.h"
#include "model/integration_steps.h"
#include "model/length_objectives.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

void StoreSector(const SectorCheck& sector) {
    SectorTheta0 = sector.theta0Degrees;
    SectorTheta1 = sector.theta1Degrees;
}

// What both commands read before they compute: the sector, stored as soon as
// it passes its checks, then the main window's fields by `rules`.
struct SectorCommandInputs {
    std::optional<CommandMessage> failure;  // the first failing check's message
    SectorCheck sector;
    ValidatedInputs in;
};

SectorCommandInputs ReadInputs(const MainWindowTexts& texts, const SectorTexts& sector,
                               const RuleOrder& rules, char decimalSeparator) {
    SectorCommandInputs read;
    read.sector = CheckSector(sector, decimalSeparator);
    if (read.sector.failure) {
        read.failure = CommandMessage{MessageCause::SectorRule, *read.sector.failure};
        return read;
    }
    StoreSector(read.sector);
    const InputCheck check =
        ApplyInputRules(texts, rules, AngleWording::MainPanel, decimalSeparator);
    if (check.failure) read.failure = CommandMessage{MessageCause::InputRule, *check.failure};
    read.in = check.inputs;
    return read;
}

// The efficiency line for the sector at the length kL, against the total
// power the report at that length was formed with.
void AddEfficiencyLine(CommandResult& result, const ValidatedInputs& in, double kL,
                       double totalPower, const SectorCheck& sector, char decimalSeparator) {
    const double efficiency = SectorEfficiencyAt(in, kL, sector, IntegrationSteps, totalPower);
    result.lines.push_back(
        EfficiencyLine(sector.theta0Degrees, sector.theta1Degrees, efficiency, decimalSeparator));
    result.figures.efficiencyPct = EfficiencyPercent(efficiency);
}

}  // namespace

CommandOutcome SectorEfficiencyCalculation(const MainWindowTexts& texts, const SectorTexts& sector,
                                           char decimalSeparator, PatternDetail detail) {
    const SectorCommandInputs read =
        ReadInputs(texts, sector, GainCalculationRules, decimalSeparator);
    if (read.failure) return *read.failure;
    const ValidatedInputs& in = read.in;
    try {
        double totalPower = 0;
        CommandResult result = GainReport(in, ArcLevelEnding::Semicolon, decimalSeparator, detail,
                                          IntegrationSteps, &totalPower);
        AddEfficiencyLine(result, in, in.kL, totalPower, read.sector, decimalSeparator);
        return ResultOutcome(std::move(result));
    } catch (const FloatingPointFault& fault) {
        return FaultOutcome(fault);
    }
}

CommandOutcome SectorOptimumSearch(const MainWindowTexts& texts, const SectorTexts& sector,
                                   char decimalSeparator, PatternDetail detail) {
    const SectorCommandInputs read = ReadInputs(texts, sector, LengthSearchRules, decimalSeparator);
    if (read.failure) return *read.failure;
    const ValidatedInputs& in = read.in;
    try {
        const SectorEfficiencyObjective efficiencyAt(in.Ideal, in.kH, in.eps, in.sigma, in.f,
                                                     read.sector.theta0, read.sector.theta1);
        const ClimbOutcome climb =
            HillClimb(SearchObjective(efficiencyAt), in.kL, in.step, in.accuracy);
        if (climb.stop != ClimbStop::Converged) {
            return SearchGaveUp(climb.stop, MessageId::SectorSearchOutOfRange,
                                MessageId::SectorSearchPassLimit);
        }

        double totalPower = 0;
        CommandResult result =
            OptimumReport(in, climb, decimalSeparator, detail, IntegrationSteps, &totalPower);
        AddEfficiencyLine(result, in, ClimbMidpoint(climb), totalPower, read.sector,
                          decimalSeparator);
        return ResultOutcome(std::move(result));
    } catch (const FloatingPointFault& fault) {
        return FaultOutcome(fault);
    }
}

}  // namespace quandrel
