#include "studies/study_csv.h"

#include <string>

#include "commands/messages.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

// A field as CSV writes it: in double quotes, with its quotes doubled, when it
// holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

void WriteStudyCsvHeader(std::ostream& out, const Study& study) {
    for (const StudyAxis& axis : study.axes) out << StudyInputName(axis.input) << ',';
    out << "gain_dbi,resistance_ohm,resistance_kind,max_gain_dbi,takeoff_deg,efficiency_pct,"
           "message\n";
}

void WriteStudyCsvRow(std::ostream& out, const Study& study, const StudyRow& row,
                      Language language) {
    for (std::size_t a = 0; a < study.axes.size(); ++a)
        out << StudyAxisValueText(study.axes[a], row.values[a]) << ',';
    if (row.figures) {
        const CommandFigures& f = *row.figures;
        out << RoundTripText(f.gainDbi) << ',' << RoundTripText(f.resistanceOhm) << ','
            << f.resistanceKind << ',' << RoundTripText(f.pattern.maxGainDbi) << ','
            << RoundTripText(f.pattern.takeoffDeg) << ','
            << RoundTripText(f.efficiencyPct.value_or(0)) << ",\n";
    } else {
        out << ",,,,,," << CsvField(MessageText(*row.message, language)) << '\n';
    }
}

void WriteStudyCsv(std::ostream& out, const Study& study, const StudyResult& result,
                   Language language) {
    WriteStudyCsvHeader(out, study);
    // Once the stream has failed (a closed pipe, a full disk) nothing more
    // reaches it: the rest is not even formatted.
    for (const StudyRow& row : result.rows) {
        if (!out) return;
        WriteStudyCsvRow(out, study, row, language);
    }
    if (!result.cancelled) return;
    for (std::size_t index = result.rows.size(); index < StudyPointCount(study) && out; ++index)
        WriteStudyCsvRow(out, study, NotComputedRow(study, index), language);
}

}  // namespace quandrel
