#pragma once

#include <cstddef>
#include <functional>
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

// Receives a streamed study's rows, one at a time in grid order; returns
// false to stop the study (where its output can take no more).
using StudyRowSink = std::function<bool(StudyRow&& row)>;

// The most finished rows a streamed study holds while a row before them is
// still being computed.
constexpr std::size_t StudyRowWindow = 4096;

// How a streamed study ended: the rows handed to the sink (the first points
// of the grid), whether `control` cancelled it and whether the sink stopped it.
struct StudyStreamEnd {
    std::size_t rows = 0;
    bool cancelled = false;
    bool stopped = false;
};

// The row of a point that a cancelled study left out: its values and the
// message NotComputed.
StudyRow NotComputedRow(const Study& study, std::size_t index);

// Every point of a study whose axes passed CheckStudyAxes and whose fixed
// inputs passed StudyBaseRefusal, spread over threads as `control` says, each
// row handed to `sink` in grid order as soon as the rows before it are done.
// At most StudyRowWindow finished rows are held, whatever the study's size.
// The rows do not depend on the thread count or on the order the points run
// in. A cancelled study hands on exactly the rows of the points it computed.
StudyStreamEnd StreamStudy(const Study& study, char decimalSeparator,
                           const ParallelControl& control, const StudyRowSink& sink);

// Every row of a study at once, computed as StreamStudy computes them.
StudyResult RunStudy(const Study& study, char decimalSeparator, const ParallelControl& control);

}  // namespace quandrel
