#pragma once

#include <ostream>

#include "studies/study.h"

namespace quandrel {

// A study as CSV: the header "<varied names...>,gain_dbi,resistance_ohm,
// resistance_kind,max_gain_dbi,takeoff_deg,efficiency_pct,message", then one
// row per point in grid order. Numbers are in the shortest form that reads
// back to the same double, with a full stop whatever the locale; a refused
// point has empty figures and its message in `language`, quoted where it
// holds a comma. Stops at the first row after `out` has failed.
void WriteStudyCsv(std::ostream& out, const Study& study, const StudyResult& result,
                   Language language = Language::Russian);

}  // namespace quandrel
