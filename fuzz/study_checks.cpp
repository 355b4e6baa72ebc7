#include "study_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/study_json.h"
#include "commands/program_state.h"
#include "fuzz_failure.h"
#include "line_shapes.h"
#include "model/integration_steps.h"
#include "model_digits.h"
#include "pattern_checks.h"
#include "platform/number_text.h"
#include "studies/study.h"
#include "studies/study_csv.h"

namespace quandrel::fuzz {

namespace {

// Where each input lives and what the CSV and the json call it, written here
// apart from the study grid's own table.
std::string& FieldOf(MainWindowTexts& texts, StudyInput input) {
    switch (input) {
        case StudyInput::Length:
            return texts.LField;
        case StudyInput::Height:
            return texts.DField;
        case StudyInput::Angle:
            return texts.ThetaField;
        case StudyInput::Freq:
            return texts.FreqField;
        case StudyInput::Eps:
            return texts.EPSField;
        case StudyInput::Sigma:
            return texts.SigmaField;
        case StudyInput::Ground:  // two fields; these checks do not vary it
            break;
    }
    return texts.LField;
}

std::string NameOf(StudyInput input) {
    switch (input) {
        case StudyInput::Length:
            return "length";
        case StudyInput::Height:
            return "height";
        case StudyInput::Angle:
            return "angle";
        case StudyInput::Freq:
            return "freq";
        case StudyInput::Eps:
            return "eps";
        case StudyInput::Sigma:
            return "sigma";
        case StudyInput::Ground:
            return "ground";
    }
    return "";
}

StudyAxis AxisAround(StudyInput input, const MainWindowTexts& base, const std::string& fromText,
                     const std::string& toText, std::size_t count, char separator) {
    MainWindowTexts texts = base;
    const std::optional<double> own = ParseNumber(FieldOf(texts, input), separator);
    const double start = own && std::isfinite(*own) ? *own : 1;
    const double from = ParseNumber(fromText, separator).value_or(start);
    const double to = ParseNumber(toText, separator).value_or(from + 1);
    return {input, from, to, count};
}

// The point's texts: the base with each varied field holding its value in the
// shortest text that reads back to it.
MainWindowTexts PointTexts(const Study& study, const StudyRow& row, char separator) {
    MainWindowTexts texts = study.base;
    for (std::size_t a = 0; a < study.axes.size(); ++a) {
        std::string text = RoundTripText(row.values[a]);
        std::replace(text.begin(), text.end(), '.', separator);
        FieldOf(texts, study.axes[a].input) = text;
    }
    return texts;
}

// The point's inputs once its rules have passed.
ValidatedInputs InputsAt(const Study& study, const StudyRow& row, char separator) {
    return ApplyInputRules(PointTexts(study, row, separator), GainCalculationRules,
                           AngleWording::MainWindow, separator)
        .inputs;
}

// The message a refused row carries, as the CSV and json write it.
std::string MessageOf(const StudyRow& row) {
    return row.message ? MessageText(*row.message) : std::string();
}

std::string Describe(const StudyRow& row) {
    std::string text = "point";
    for (double value : row.values) text += " " + RoundTripText(value);
    return text;
}

bool SameFigures(const CommandFigures& a, const CommandFigures& b) {
    return a.gainDbi == b.gainDbi && a.resistanceOhm == b.resistanceOhm &&
           a.resistanceKind == b.resistanceKind && a.pattern.maxGainDbi == b.pattern.maxGainDbi &&
           a.pattern.takeoffDeg == b.pattern.takeoffDeg &&
           a.pattern.beamwidthLowDeg == b.pattern.beamwidthLowDeg &&
           a.pattern.beamwidthHighDeg == b.pattern.beamwidthHighDeg &&
           a.efficiencyPct == b.efficiencyPct;
}

// The row against the single commands at its point, each from a fresh
// program state: the efficiency command's figures, or the gain calculation's
// message (the main window's wording), or the efficiency's fault.
void CheckRowAgainstTheCommands(const Study& study, const StudyRow& row, char separator) {
    const MainWindowTexts texts = PointTexts(study, row, separator);
    const auto fresh = [&] {
        ResetProgramState();
        RaiseIntegrationStepsForHeight(texts.DField, separator);
    };
    fresh();
    const CommandOutcome efficiency = SectorEfficiencyCalculation(texts, study.sector, separator);
    if (const CommandResult* result = std::get_if<CommandResult>(&efficiency)) {
        if (!row.figures || !SameFigures(*row.figures, result->figures))
            Fail("a study's row differs from the efficiency command at its point", Describe(row));
        const ValidatedInputs in = InputsAt(study, row, separator);
        CheckBeamEdges(in, in.kL, row.figures->pattern, Describe(row));
        return;
    }
    fresh();
    const CommandOutcome gain = GainCalculation(texts, separator);
    const CommandMessage* message = std::get_if<CommandMessage>(&gain);
    if (message == nullptr) message = &std::get<CommandMessage>(efficiency);
    if (row.figures || row.message != message->id)
        Fail("a study's refused row differs from the command's message at its point",
             Describe(row) + ": " + MessageOf(row));
}

// A number the CSV wrote: the whole text reads back, and it is finite.
std::optional<double> CsvNumber(const std::string& text) {
    double value = 0;
    if (text.find_first_of("iInN") != std::string::npos) return std::nullopt;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

void CheckCsv(const Study& study, const StudyResult& result) {
    std::ostringstream csv;
    WriteStudyCsv(csv, study, result);
    std::istringstream lines(csv.str());
    std::string header;
    std::getline(lines, header);
    std::string expectedHeader;
    for (const StudyAxis& axis : study.axes) expectedHeader += NameOf(axis.input) + ",";
    expectedHeader +=
        "gain_dbi,resistance_ohm,resistance_kind,max_gain_dbi,takeoff_deg,efficiency_pct,message";
    if (header != expectedHeader) Fail("the study CSV's header", header);
    const std::size_t axes = study.axes.size();
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        if (count >= result.rows.size()) Fail("the study CSV has more rows than points", line);
        const StudyRow& row = result.rows[count];
        const std::vector<std::string> fields = CsvFields(line);
        if (fields.size() != axes + 7) Fail("a study CSV row has another count of fields", line);
        for (std::size_t a = 0; a < axes; ++a) {
            if (CsvNumber(fields[a]) != row.values[a]) Fail("a study CSV row's input", line);
        }
        if (!row.figures) {
            const bool empty = std::all_of(fields.begin() + axes, fields.end() - 1,
                                           [](const std::string& f) { return f.empty(); });
            if (!empty || fields.back() != MessageOf(row)) Fail("a refused study CSV row", line);
            continue;
        }
        const CommandFigures& f = *row.figures;
        const double numbers[] = {f.gainDbi, f.resistanceOhm, f.pattern.maxGainDbi,
                                  f.pattern.takeoffDeg, f.efficiencyPct.value_or(-1)};
        const std::size_t columns[] = {0, 1, 3, 4, 5};
        for (std::size_t k = 0; k < std::size(columns); ++k) {
            if (CsvNumber(fields[axes + columns[k]]) != numbers[k])
                Fail("a study CSV figure does not read back", line);
        }
        if (fields[axes + 2] != f.resistanceKind || !fields.back().empty())
            Fail("a study CSV row's texts", line);
    }
    if (count != result.rows.size()) Fail("the study CSV has fewer rows than points", header);
}

// A finite number of the json, equal to `value`.
void ExpectJsonNumber(const nlohmann::json& value, double expected, const std::string& where) {
    if (!value.is_number() || value.get<double>() != expected)
        Fail("a study json figure", where + ": " + value.dump());
}

void CheckJson(const Study& study, const StudyResult& result, char separator) {
    CliRequest request;
    request.command = "study";
    request.texts = study.base;
    request.sector = study.sector;
    std::ostringstream out;
    WriteStudyJson(out, request, study, result, separator);
    const nlohmann::json document = nlohmann::json::parse(out.str(), nullptr, false);
    if (document.is_discarded()) Fail("the study json does not parse", out.str().substr(0, 200));
    const nlohmann::json& rows = document.value("rows", nlohmann::json());
    if (!rows.is_array() || rows.size() != result.rows.size())
        Fail("the study json has another count of rows", out.str().substr(0, 200));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StudyRow& row = result.rows[i];
        const nlohmann::json& point = rows[i];
        const std::string where = Describe(row);
        for (std::size_t a = 0; a < study.axes.size(); ++a)
            ExpectJsonNumber(point.value(NameOf(study.axes[a].input), nlohmann::json()),
                             row.values[a], where);
        if (!row.figures) {
            if (point.value("message", std::string()) != MessageOf(row))
                Fail("a refused study json row", where);
            continue;
        }
        const CommandFigures& f = *row.figures;
        const auto at = [&point](const char* key) { return point.value(key, nlohmann::json()); };
        ExpectJsonNumber(at("gain_dbi"), f.gainDbi, where);
        ExpectJsonNumber(at("resistance_ohm"), f.resistanceOhm, where);
        ExpectJsonNumber(at("max_gain_dbi"), f.pattern.maxGainDbi, where);
        ExpectJsonNumber(at("takeoff_deg"), f.pattern.takeoffDeg, where);
        ExpectJsonNumber(at("efficiency_pct"), f.efficiencyPct.value_or(-1), where);
        const nlohmann::json beam = at("beamwidth_deg");
        if (!beam.is_array() || beam.size() != 2) Fail("a study json row's -3 dB interval", where);
        ExpectJsonNumber(beam[0], f.pattern.beamwidthLowDeg, where);
        ExpectJsonNumber(beam[1], f.pattern.beamwidthHighDeg, where);
        if (at("resistance_kind") != f.resistanceKind) Fail("a study json row's kind", where);
    }
}

// The vectorised rows: the plain messages, and where the model keeps its
// digits the plain takeoff angle and -3 dB interval and the other figures
// within 1e-13 relative (near 0, absolute).
void CheckVectorised(Study study, const StudyResult& plain, char separator) {
    study.evaluation = StudyEvaluation::Vectorised;
    ParallelControl control;
    control.threads = 1;
    const StudyResult vectorised = RunStudy(study, separator, control);
    for (std::size_t i = 0; i < plain.rows.size(); ++i) {
        const StudyRow& v = vectorised.rows.at(i);
        const StudyRow& p = plain.rows[i];
        const std::string where = Describe(p);
        if (v.message != p.message || v.figures.has_value() != p.figures.has_value())
            Fail("the vectorised study refuses otherwise", where);
        if (!p.figures || !KeepsItsDigits(InputsAt(study, p, separator))) continue;
        const PatternFigures& vp = v.figures->pattern;
        const PatternFigures& pp = p.figures->pattern;
        if (vp.takeoffDeg != pp.takeoffDeg || vp.beamwidthLowDeg != pp.beamwidthLowDeg ||
            vp.beamwidthHighDeg != pp.beamwidthHighDeg ||
            v.figures->resistanceKind != p.figures->resistanceKind)
            Fail("the vectorised study's pattern figures differ from the plain ones", where);
        for (const auto& [fast, slow] : {std::pair{v.figures->gainDbi, p.figures->gainDbi},
                                         {v.figures->resistanceOhm, p.figures->resistanceOhm},
                                         {vp.maxGainDbi, pp.maxGainDbi},
                                         {*v.figures->efficiencyPct, *p.figures->efficiencyPct}}) {
            if (!(std::fabs(fast - slow) <= 1e-13 * std::fmax(1.0, std::fabs(slow))))
                Fail("the vectorised study's figures beyond their bound", where);
        }
    }
}

}  // namespace

void RunStudyChecks(const MainWindowTexts& base, const SectorTexts& sector,
                    const StudyChoice& choice, char separator) {
    Study study{base, sector, {}};
    study.axes.push_back(AxisAround(choice.first, base, choice.from, choice.to, 3, separator));
    if (choice.second) {
        const StudyInput other =
            choice.first == StudyInput::Angle ? StudyInput::Height : StudyInput::Angle;
        study.axes.push_back(AxisAround(other, base, "", "", 2, separator));
    }
    if (CheckStudyAxes(study.axes) != StudyAxesFault::None) return;
    if (const std::optional<MessageId> refusal = StudyBaseRefusal(study, separator)) {
        CheckMessage(MessageText(*refusal));
        return;
    }
    ParallelControl control;
    control.threads = 1;
    const StudyResult result = RunStudy(study, separator, control);
    const std::size_t across = study.axes.size() == 2 ? study.axes[1].count : 1;
    if (result.cancelled || result.rows.size() != study.axes[0].count * across)
        Fail("a study without all its points", std::to_string(result.rows.size()));
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const StudyRow& row = result.rows[i];
        std::vector<double> expected{StudyAxisValue(study.axes[0], i / across)};
        if (across > 1) expected.push_back(StudyAxisValue(study.axes[1], i % across));
        if (row.values != expected)
            Fail("a study's rows out of grid order (the first input varies slowest)",
                 Describe(row));
        if (!row.figures) CheckMessage(MessageOf(row));
        CheckRowAgainstTheCommands(study, row, separator);
    }
    CheckCsv(study, result);
    CheckJson(study, result, separator);
    CheckVectorised(study, result, separator);
}

}  // namespace quandrel::fuzz
