#pragma once

#include <ostream>

#include "studies/study.h"

namespace quandrel {

// A study as CSV: the header "<varied names...>,gain_dbi,resistance_ohm,
// resistance_kind,max_gain_dbi,takeoff_deg,efficiency_pct,message", then one
// row per point in grid order. Numbers are in the shortest form that reads
// back to the same double, with a full stop whatever the locale (a ground by
// its name); a refused
// point has empty figures and its message in `language`, quoted where it
// holds a comma. A cancelled result goes on with a row for each point it did
// not compute (NotComputedRow), so that the file has the whole grid. Stops at
// the first row after `out` has failed.
void WriteStudyCsv(std::ostream& out, const Study& study, const StudyResult& result,
                   Language language = Language::Russian);

// The header line and one row line of that CSV, for writing a study as its
// rows come.
void WriteStudyCsvHeader(std::ostream& out, const Study& study);
void WriteStudyCsvRow(std::ostream& out, const Study& study, const StudyRow& row,
                      Language language = Language::Russian);

}  // namespace quandrel
