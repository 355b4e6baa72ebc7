#pragma once

#include <string>

#include "commands/input_rules.h"
#include "commands/pattern_figures.h"

namespace quandrel::fuzz {

// The pattern's refined figures at the length kL against the model's field:
// the takeoff angle lies within the -3 dB interval, and each end of that
// interval is where the squared field is half the peak's in decibels (3 dB
// below it), or the horizon or the zenith.
void CheckBeamEdges(const ValidatedInputs& inputs, double kL, const PatternFigures& figures,
                    const std::string& where);

}  // namespace quandrel::fuzz
