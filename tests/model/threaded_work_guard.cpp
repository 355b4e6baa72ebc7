// Compiled by ctest alone (never built into a program): each GUARD_CASE but
// the first calls a form that reads the program-wide IntegrationSteps, and
// compiled as threaded work (QUANDREL_THREADED_WORK) it must not compile. The
// first calls the forms with a step count, which must.
#include "commands/program_state.h"
#include "model/length_objectives.h"
#include "model/power_integrals.h"
#include "model/wire_steps.h"
#include "plot/pattern_table.h"
#if GUARD_CASE == 9
#include "model/integration_steps.h"
#endif

namespace quandrel {

double Call() {
    [[maybe_unused]] PatternTable table;
    [[maybe_unused]] double level = 0;
#if GUARD_CASE == 0
    BuildPatternTable(false, 1, 1, 13, 0.005, 14, table, level, nullptr, 180);
    const GainObjective gainAt(false, 0.2, 1, 13, 0.005, 14, 180);
    const SectorEfficiencyObjective efficiencyAt(false, 1, 13, 0.005, 14, 0, 0.3, 180);
    return RadiatedPower(1, 1, 13, 0.005, 14, 180) + Gain(false, 0.2, 1, 1, 13, 0.005, 14, 180) +
           SectorPower(false, 1, 1, 13, 0.005, 14, 0, 0.3, 180) +
           SectorEfficiency(false, 1, 1, 13, 0.005, 14, 0, 0.3, 180) + gainAt(1, 180) +
           efficiencyAt(1, gainAt.StepsAt(1)) + IntegrationStepsForHeight("3E-1", '.') +
           IntegrationStepsFor(180, 1, 1);
#elif GUARD_CASE == 1
    return RadiatedPower(1, 1, 13, 0.005, 14);
#elif GUARD_CASE == 2
    return Gain(false, 0.2, 1, 1, 13, 0.005, 14);
#elif GUARD_CASE == 3
    return SectorPower(false, 1, 1, 13, 0.005, 14, 0, 0.3);
#elif GUARD_CASE == 4
    return SectorEfficiency(false, 1, 1, 13, 0.005, 14, 0, 0.3);
#elif GUARD_CASE == 5
    return GainObjective(false, 0.2, 1, 13, 0.005, 14)(1, 180);
#elif GUARD_CASE == 6
    return SectorEfficiencyObjective(false, 1, 13, 0.005, 14, 0, 0.3)(1, 180);
#elif GUARD_CASE == 7
    BuildPatternTable(false, 1, 1, 13, 0.005, 14, table, level);
    return level;
#elif GUARD_CASE == 8
    RaiseIntegrationStepsForHeight("3E-1", '.');
    return level;
#elif GUARD_CASE == 9
    return IntegrationSteps;
#endif
}

}  // namespace quandrel
