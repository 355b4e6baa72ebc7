#include "cli/json_output.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "commands/input_rules.h"
#include "platform/number_text.h"

namespace quandrel {

// Keys in the order the contract lists them, the command first.
using json = nlohmann::ordered_json;

namespace {

// A text the command has read successfully, as the number it read.
double ValueRead(const std::string& text, char decimalSeparator) {
    return ParseNumber(text, decimalSeparator).value_or(0);
}

bool ReadByGainCalculation(const InputField& field) {
    return std::find(GainCalculationRules.begin(), GainCalculationRules.end(), field.rule) !=
           GainCalculationRules.end();
}

}  // namespace

json InputsJson(const CliRequest& request, const InputsRead& read, char decimalSeparator) {
    const MainWindowTexts& texts = request.texts;
    const auto value = [&](const std::string& text) { return ValueRead(text, decimalSeparator); };
    // Every command reads the fields of the gain calculation, then the box;
    // the searches read their step and accuracy besides.
    json inputs = json::object();
    for (const InputField& field : InputFields()) {
        if (ReadByGainCalculation(field)) inputs[field.jsonKey] = value(texts.*field.text);
    }
    inputs["ideal"] = texts.IdealGNDCheckBox;
    if (read.searchFields) {
        for (const InputField& field : InputFields()) {
            if (!ReadByGainCalculation(field)) inputs[field.jsonKey] = value(texts.*field.text);
        }
    }
    if (read.sector) {
        inputs["from_deg"] = value(request.sector.Theta0Field);
        inputs["to_deg"] = value(request.sector.Theta1Field);
    }
    // The lengths above are in wavelengths whatever unit they were given in.
    if (std::find(request.given.begin(), request.given.end(), "--units") != request.given.end()) {
        inputs["units"] = request.units;
    }
    return inputs;
}

void AddFiguresJson(json& object, const CommandFigures& figures) {
    object["gain_dbi"] = figures.gainDbi;
    object["resistance_ohm"] = figures.resistanceOhm;
    object["resistance_kind"] = figures.resistanceKind;
    object["max_gain_dbi"] = figures.pattern.maxGainDbi;
    object["takeoff_deg"] = figures.pattern.takeoffDeg;
    object["beamwidth_deg"] = {figures.pattern.beamwidthLowDeg, figures.pattern.beamwidthHighDeg};
    if (figures.lengthWl) object["length_wl"] = *figures.lengthWl;
    if (figures.passes) object["passes"] = *figures.passes;
    if (figures.efficiencyPct) object["efficiency_pct"] = *figures.efficiencyPct;
}

void WriteCommandJson(std::ostream& out, const CliRequest& request, const InputsRead& read,
                      const CommandResult& result, bool withRows, char decimalSeparator) {
    json object = {
        {"command", request.command},
        {"inputs", InputsJson(request, read, decimalSeparator)},
        {"lines", result.lines},
    };
    AddFiguresJson(object, result.figures);
    if (withRows) {
        json rows = json::array();
        for (int degree = 0; degree < PatternPoints; ++degree) {
            rows.push_back({degree, result.gainsDbi[degree], result.pattern[degree]});
        }
        object["rows"] = std::move(rows);
    }
    out << object.dump() << '\n';
}

}  // namespace quandrel
