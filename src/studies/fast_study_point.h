#pragma once

#include <cstdint>
#include <optional>

#include "commands/commands.h"
#include "commands/input_rules.h"

namespace quandrel {

// The figures EfficiencyFigures gives, put together by the same steps
// (commands/point_figures.h) from the vector field: the gain, the resistance,
// the pattern's maximum and the sector's efficiency within 1e-13 relative of
// the plain ones, the takeoff angle and the -3 dB interval the plain searches'
// own. Where the processor does not run the lanes, the vector field is the
// plain kernel itself (fast::VectorFieldAvailable). Nothing where the plain
// routines must give the point: where the evaluation raised a fault flag or
// met a value that is not finite (the plain routines then give their own
// message). `steps` as for EfficiencyFigures (commands/command_steps.h).
// Reads nothing global; keeps the sample tables of the last points per
// thread, so that a later point with the step count of one of them (the
// last four counts), the same sector and ground reuses them.
std::optional<CommandFigures> FastEfficiencyFigures(const ValidatedInputs& inputs,
                                                    const SectorCheck& sector, std::uint32_t steps);

}  // namespace quandrel
