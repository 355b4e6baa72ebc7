// The efficiency window's two commands: the sector efficiency ("OK (Рассчитать)")
// and the sector-optimum length search ("OK (начать поиск)"). Both store the
// sector as soon as it passes its checks, before any main-window field is read.
#include <functional>
#include <string>

#include "commands/command_steps.h"
#include "commands/commands.h"
#include "commands/hill_climb.h"
#include "commands/input_rules.h"
#include "commands/program_state.h"
#include "commands/result_lines.h"
#include "model/integration_steps.h"
#include "model/length_objectives.h"
#include "model/power_integrals.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

const ClimbMessages SectorSearchMessages = {
    "Максимум не найден. Попробуйте его искать в другом секторе углов.",
    "Максимум не найден. Попробуйте увеличить начальный шаг или искать его в другом секторе "
    "углов.",
};

void StoreSector(const SectorCheck& sector) {
    SectorTheta0 = sector.theta0Degrees;
    SectorTheta1 = sector.theta1Degrees;
}

// The efficiency line for the sector at the length kL, against the total
// power the report at that length was formed with.
void AddEfficiencyLine(CommandResult& result, const ValidatedInputs& in, double kL,
                       double totalPower, const SectorCheck& sector, char decimalSeparator) {
    const double efficiency =
        SectorEfficiencyOverPower(in.Ideal, kL, in.kH, in.eps, in.sigma, in.f, sector.theta0,
                                  sector.theta1, IntegrationSteps, totalPower);
    result.lines.push_back(
        EfficiencyLine(sector.theta0Degrees, sector.theta1Degrees, efficiency, decimalSeparator));
}

// The efficiency window stays open where the user can correct the sector at
// once (and after a floating-point fault); it closes after a result and where a
// main-window field must change first.
constexpr bool StaysOpen = false;
constexpr bool Closes = true;

}  // namespace

CommandOutcome SectorEfficiencyCalculation(const MainWindowTexts& texts, const SectorTexts& sector,
                                           char decimalSeparator) {
    const SectorCheck checkedSector = CheckSector(sector, decimalSeparator);
    if (checkedSector.failure) return MessageOutcome(*checkedSector.failure, StaysOpen);
    StoreSector(checkedSector);
    const InputCheck check =
        ApplyInputRules(texts, GainCalculationRules, AngleWording::MainPanel, decimalSeparator);
    if (check.failure) return MessageOutcome(*check.failure, Closes);
    const ValidatedInputs& in = check.inputs;
    try {
        double totalPower = 0;
        CommandResult result =
            GainReport(in, ArcLevelEnding::Semicolon, decimalSeparator, &totalPower);
        AddEfficiencyLine(result, in, in.kL, totalPower, checkedSector, decimalSeparator);
        return ResultOutcome(std::move(result), Closes);
    } catch (const FloatingPointFault& fault) {
        return MessageOutcome(fault.what(), StaysOpen);
    }
}

CommandOutcome SectorOptimumSearch(const MainWindowTexts& texts, const SectorTexts& sector,
                                   char decimalSeparator) {
    const SectorCheck checkedSector = CheckSector(sector, decimalSeparator);
    if (checkedSector.failure) return MessageOutcome(*checkedSector.failure, StaysOpen);
    StoreSector(checkedSector);
    const InputCheck check =
        ApplyInputRules(texts, LengthSearchRules, AngleWording::MainPanel, decimalSeparator);
    if (check.failure) return MessageOutcome(*check.failure, Closes);
    const ValidatedInputs& in = check.inputs;
    try {
        const SectorEfficiencyObjective efficiencyAt(in.Ideal, in.kH, in.eps, in.sigma, in.f,
                                                     checkedSector.theta0, checkedSector.theta1);
        const ClimbOutcome climb =
            HillClimb(std::cref(efficiencyAt), in.kL, in.step, in.accuracy, SectorSearchMessages);
        if (climb.stop == ClimbStop::ReachedZero) return MessageOutcome(climb.message, StaysOpen);
        if (climb.stop == ClimbStop::PassLimit) return MessageOutcome(climb.message, Closes);

        double totalPower = 0;
        CommandResult result = OptimumReport(in, climb, decimalSeparator, &totalPower);
        AddEfficiencyLine(result, in, ClimbMidpoint(climb), totalPower, checkedSector,
                          decimalSeparator);
        return ResultOutcome(std::move(result), Closes);
    } catch (const FloatingPointFault& fault) {
        return MessageOutcome(fault.what(), StaysOpen);
    }
}

}  // namespace quandrel
