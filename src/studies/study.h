#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "commands/commands.h"
#include "commands/messages.h"
#include "studies/parallel_points.h"
#include "studies/study_grid.h"

namespace quandrel {

// One point of a study: the varied inputs' values and either the figures the
// json of `efficiency` gives at that point (the gain line's, the pattern's and
// the sector's efficiency) or the message that refused it.
struct StudyRow {
    std::vector<double> values;
    std::optional<CommandFigures> figures;
    std::optional<MessageId> message;  // only where there are no figures
};

// The rows in grid order. A cancelled run keeps the rows done before it
// stopped (a prefix of the grid) and says so.
struct StudyResult {
    std::vector<StudyRow> rows;
    bool cancelled = false;
};

// One point computed as a fresh command would: the point's texts through the
// gain calculation's rules (a refusal gives the rule's message), its own
// integration step count from its own height text starting from 180, the
// figures, and a floating-point fault as its message. A vectorised study takes
// the figures from the vector field where it gives them and from the plain
// routines otherwise (faults among them). Reads and writes nothing global.
StudyRow ComputeStudyPoint(const Study& study, std::size_t index, char decimalSeparator);

// Every point of a study whose axes passed CheckStudyAxes and whose fixed
// inputs passed StudyBaseRefusal, spread over threads as `control` says. The
// rows do not depend on the thread count or on the order the points run in.
StudyResult RunStudy(const Study& study, char decimalSeparator, const ParallelControl& control);

}  // namespace quandrel
