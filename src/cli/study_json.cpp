#include "cli/study_json.h"

#include <string>

#include "cli/json_output.h"

namespace quandrel {

namespace {

// Keys in the order they are written: the document reads top down.
using json = nlohmann::ordered_json;

json RowJson(const Study& study, const StudyRow& row, Language language) {
    json point = json::object();
    for (std::size_t a = 0; a < study.axes.size(); ++a) {
        point[StudyInputName(study.axes[a].input)] = row.values[a];
    }
    if (row.figures) {
        AddFiguresJson(point, *row.figures);
    } else {
        point["message"] = MessageText(*row.message, language);
    }
    return point;
}

}  // namespace

void WriteStudyJson(std::ostream& out, const CliRequest& request, const Study& study,
                    const StudyResult& result, char decimalSeparator, Language language) {
    json inputs = InputsJson(request, InputsRead{false, true}, decimalSeparator);
    for (const StudyAxis& axis : study.axes) inputs.erase(StudyInputField(axis.input).jsonKey);
    json axes = json::array();
    for (const StudyAxis& axis : study.axes) {
        axes.push_back({{"name", StudyInputName(axis.input)},
                        {"from", axis.from},
                        {"to", axis.to},
                        {"count", axis.count}});
    }
    json rows = json::array();
    for (const StudyRow& row : result.rows) rows.push_back(RowJson(study, row, language));
    const json document = {
        {"command", "study"},
        {"inputs", std::move(inputs)},
        {"vary", std::move(axes)},
        {"rows", std::move(rows)},
    };
    out << document.dump() << '\n';
}

}  // namespace quandrel
