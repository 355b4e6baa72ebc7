#pragma once

#include <string>

#include "commands/commands.h"
#include "studies/study_grid.h"

namespace quandrel::fuzz {

// Which study to make of an input: the first varied input (three points), a
// second one of two points or none, and the texts of the first's range (a
// range from its field's value where they give none).
struct StudyChoice {
    StudyInput first = StudyInput::Length;
    bool second = false;
    std::string from, to;
};

// The study around `base` and `sector` as the engine computes it: its rows
// in grid order (the first input varying slowest), each row what the single
// commands give at its point, the pattern's -3 dB interval where 3 dB below
// its peak, the CSV and the json read back to the same rows with no number
// that is not finite, and the vectorised evaluation within its bound of the
// plain one.
void RunStudyChecks(const MainWindowTexts& base, const SectorTexts& sector,
                    const StudyChoice& choice, char separator);

}  // namespace quandrel::fuzz
