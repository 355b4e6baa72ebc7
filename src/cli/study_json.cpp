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
        const StudyAxis& axis = study.axes[a];
        if (VariesGround(axis.input)) {
            point[StudyInputName(axis.input)] = StudyAxisValueText(axis, row.values[a]);
        } else {
            point[StudyInputName(axis.input)] = row.values[a];
        }
    }
    if (row.figures) {
        AddFiguresJson(point, *row.figures);
    } else {
        point["message"] = MessageText(*row.message, language);
    }
    return point;
}

// The document with no rows yet: "rows" is its last key, so that its text
// ends in the rows' empty array and the closing brace, "[]}".
std::string DocumentWithoutRows(const CliRequest& request, const Study& study,
                                char decimalSeparator) {
    json inputs = InputsJson(request, InputsRead{false, true}, decimalSeparator);
    for (const StudyAxis& axis : study.axes) {
        for (InputRule rule : FactsOf(axis.input).rules) inputs.erase(FieldOf(rule).jsonKey);
    }
    json axes = json::array();
    for (const StudyAxis& axis : study.axes) {
        if (VariesGround(axis.input)) {
            json names = json::array();
            for (const GroundPreset* ground : axis.grounds) names.push_back(ground->name);
            axes.push_back({{"name", StudyInputName(axis.input)},
                            {"grounds", std::move(names)},
                            {"count", axis.count}});
        } else {
            axes.push_back({{"name", StudyInputName(axis.input)},
                            {"from", axis.from},
                            {"to", axis.to},
                            {"count", axis.count}});
        }
    }
    const json document = {
        {"command", "study"},
        {"inputs", std::move(inputs)},
        {"vary", std::move(axes)},
        {"rows", json::array()},
    };
    return document.dump();
}

const std::string RowsEnd = "]}";

}  // namespace

StudyJsonStream::StudyJsonStream(std::ostream& out, const CliRequest& request, const Study& study,
                                 char decimalSeparator, Language language)
    : out_(out), study_(study), language_(language) {
    const std::string opening = DocumentWithoutRows(request, study, decimalSeparator);
    out_ << opening.substr(0, opening.size() - RowsEnd.size());
}

void StudyJsonStream::Row(const StudyRow& row) {
    if (!first_) out_ << ',';
    first_ = false;
    out_ << RowJson(study_, row, language_).dump();
}

void StudyJsonStream::Finish() {
    out_ << RowsEnd << '\n';
}

void WriteStudyJson(std::ostream& out, const CliRequest& request, const Study& study,
                    const StudyResult& result, char decimalSeparator, Language language) {
    StudyJsonStream document(out, request, study, decimalSeparator, language);
    for (const StudyRow& row : result.rows) document.Row(row);
    document.Finish();
}

}  // namespace quandrel
