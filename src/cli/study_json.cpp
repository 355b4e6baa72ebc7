#include "cli/study_json.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/number_text.h"

namespace quandrel {

namespace {

// Keys in the order they are written: the document reads top down.
using json = nlohmann::ordered_json;

// The json key of each input, as the other commands' json names it.
const char* InputKey(StudyInput input) {
    switch (input) {
        case StudyInput::Length:
            return "length_wl";
        case StudyInput::Height:
            return "height_wl";
        case StudyInput::Angle:
            return "angle_deg";
        case StudyInput::Freq:
            return "freq_mhz";
        case StudyInput::Eps:
            return "eps";
        case StudyInput::Sigma:
            return "sigma_s_per_m";
    }
    return "";
}

// The fixed inputs passed their rules, so each of their texts converts.
json InputsJson(const Study& study, char decimalSeparator) {
    json inputs = json::object();
    for (StudyInput input : AllStudyInputs()) {
        if (StudyVaries(study, input)) continue;
        inputs[InputKey(input)] =
            ParseNumber(StudyInputText(study.base, input), decimalSeparator).value_or(0);
    }
    inputs["ideal"] = study.base.IdealGNDCheckBox;
    inputs["from_deg"] = ParseNumber(study.sector.Theta0Field, decimalSeparator).value_or(0);
    inputs["to_deg"] = ParseNumber(study.sector.Theta1Field, decimalSeparator).value_or(0);
    return inputs;
}

json RowJson(const Study& study, const StudyRow& row) {
    json point = json::object();
    for (std::size_t a = 0; a < study.axes.size(); ++a) {
        point[StudyInputName(study.axes[a].input)] = row.values[a];
    }
    if (!row.figures) {
        point["message"] = row.message;
        return point;
    }
    const CommandFigures& f = *row.figures;
    point["gain_dbi"] = f.gainDbi;
    point["resistance_ohm"] = f.resistanceOhm;
    point["resistance_kind"] = f.resistanceKind;
    point["max_gain_dbi"] = f.pattern.maxGainDbi;
    point["takeoff_deg"] = f.pattern.takeoffDeg;
    point["beamwidth_deg"] = {f.pattern.beamwidthLowDeg, f.pattern.beamwidthHighDeg};
    point["efficiency_pct"] = f.efficiencyPct.value_or(0);
    return point;
}

}  // namespace

void WriteStudyJson(std::ostream& out, const Study& study, const StudyResult& result,
                    char decimalSeparator) {
    json document = json::object();
    document["command"] = "study";
    document["inputs"] = InputsJson(study, decimalSeparator);
    json axes = json::array();
    for (const StudyAxis& axis : study.axes) {
        axes.push_back({{"name", StudyInputName(axis.input)},
                        {"from", axis.from},
                        {"to", axis.to},
                        {"count", axis.count}});
    }
    document["vary"] = std::move(axes);
    json rows = json::array();
    for (const StudyRow& row : result.rows) rows.push_back(RowJson(study, row));
    document["rows"] = std::move(rows);
    out << document.dump() << '\n';
}

}  // namespace quandrel
