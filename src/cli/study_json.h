#pragma once

#include <ostream>

#include "cli/cli_arguments.h"
#include "studies/study.h"

namespace quandrel {

// A study as one json object: "command" "study", "inputs" (the inputs that
// are not varied, as read, under the keys of the other commands' json),
// "vary" (each axis's name, from, to and count; the ground's name, its
// grounds' names and their count), and "rows" in grid order: each the varied
// inputs' values (a ground's name) under their names, then either the figures
// of the `efficiency` command's json (gain_dbi, resistance_ohm,
// resistance_kind, max_gain_dbi, takeoff_deg, beamwidth_deg, efficiency_pct)
// or "message" (in `language`). Numbers at full precision.
void WriteStudyJson(std::ostream& out, const CliRequest& request, const Study& study,
                    const StudyResult& result, char decimalSeparator,
                    Language language = Language::Russian);

// The same document written as its rows come: the opening on construction,
// then each row, then the end; the bytes are WriteStudyJson's.
class StudyJsonStream {
  public:
    StudyJsonStream(std::ostream& out, const CliRequest& request, const Study& study,
                    char decimalSeparator, Language language = Language::Russian);
    void Row(const StudyRow& row);
    void Finish();

  private:
    std::ostream& out_;
    const Study& study_;
    Language language_;
    bool first_ = true;
};

}  // namespace quandrel
