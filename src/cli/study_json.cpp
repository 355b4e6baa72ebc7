#include "cli/study_json.h"

#include <string>

#include "cli/json_output.h"

namespace quandrel {

namespace {

// Keys in the order they are written: the document reads top down.
using json = nlohmann::ordered_json;

// The key under which the other commands' json gives an input.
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

json RowJson(const Study& study, const StudyRow& row) {
    json point = json::object();
    for (std::size_t a = 0; a < study.axes.size(); ++a) {
        point[StudyInputName(study.axes[a].input)] = row.values[a];
    }
    if (row.figures) {
        AddFiguresJson(point, *row.figures);
    } else {
        point["message"] = row.message;
    }
    return point;
}

}  // namespace

void WriteStudyJson(std::ostream& out, const CliRequest& request, const Study& study,
                    const StudyResult& result, char decimalSeparator) {
    json inputs = InputsJson(request, InputsRead{false, true}, decimalSeparator);
    for (const StudyAxis& axis : study.axes) inputs.erase(InputKey(axis.input));
    json axes = json::array();
    for (const StudyAxis& axis : study.axes) {
        axes.push_back({{"name", StudyInputName(axis.input)},
                        {"from", axis.from},
                        {"to", axis.to},
                        {"count", axis.count}});
    }
    json rows = json::array();
    for (const StudyRow& row : result.rows) rows.push_back(RowJson(study, row));
    const json document = {
        {"command", "study"},
        {"inputs", std::move(inputs)},
        {"vary", std::move(axes)},
        {"rows", std::move(rows)},
    };
    out << document.dump() << '\n';
}

}  // namespace quandrel
