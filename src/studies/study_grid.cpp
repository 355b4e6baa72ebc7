#include "studies/study_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "commands/input_rules.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

bool Sets(StudyInput input, InputRule rule) {
    const std::vector<InputRule>& rules = FactsOf(input).rules;
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

// Whether the study varies the field that a rule reads.
bool Varies(const Study& study, InputRule rule) {
    return std::any_of(study.axes.begin(), study.axes.end(),
                       [rule](const StudyAxis& axis) { return Sets(axis.input, rule); });
}

// Whether two inputs set a field in common.
bool ShareAField(StudyInput a, StudyInput b) {
    const std::vector<InputRule>& rules = FactsOf(a).rules;
    return std::any_of(rules.begin(), rules.end(), [b](InputRule rule) { return Sets(b, rule); });
}

// The double nearest to `value` written with 15 significant digits.
double RoundedToFifteenDigits(double value) {
    char buffer[32];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

}  // namespace

bool StudyVaries(const Study& study, StudyInput input) {
    return std::any_of(study.axes.begin(), study.axes.end(),
                       [input](const StudyAxis& axis) { return axis.input == input; });
}

std::optional<std::size_t> ParseStudyCount(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    std::size_t count = 0;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), count);
    if (read.ec != std::errc() || count < 1 || count > StudyPointLimit) return {};
    return count;
}

StudyAxesFault CheckStudyAxes(const std::vector<StudyAxis>& axes) {
    if (axes.empty() || axes.size() > 2) return StudyAxesFault::AxisCount;
    if (axes.size() == 2 && axes[0].input == axes[1].input) return StudyAxesFault::RepeatedInput;
    if (axes.size() == 2 && ShareAField(axes[0].input, axes[1].input))
        return StudyAxesFault::SharedField;
    std::size_t points = 1;
    for (const StudyAxis& axis : axes) {
        if (VariesGround(axis.input) && axis.grounds.size() != axis.count)
            return StudyAxesFault::NoPoints;
        if (!std::isfinite(axis.from) || !std::isfinite(axis.to)) {
            return StudyAxesFault::EndNotFinite;
        }
        if (axis.count == 0) return StudyAxesFault::NoPoints;
        if (axis.count > StudyPointLimit / points) return StudyAxesFault::TooManyPoints;
        points *= axis.count;
    }
    return StudyAxesFault::None;
}

StudyAxis GroundAxis(std::vector<const GroundPreset*> grounds) {
    StudyAxis axis;
    axis.input = StudyInput::Ground;
    axis.count = grounds.size();
    axis.to = axis.count > 0 ? static_cast<double>(axis.count - 1) : 0;
    axis.grounds = std::move(grounds);
    return axis;
}

double StudyAxisValue(const StudyAxis& axis, std::size_t i) {
    if (VariesGround(axis.input)) return static_cast<double>(i);
    if (i == 0 || axis.count < 2) return axis.from;
    if (i + 1 == axis.count) return axis.to;
    // Weighted ends rather than from + i * step: no overflow for any finite
    // ends, and the weights sum to one.
    const double t = static_cast<double>(i) / static_cast<double>(axis.count - 1);
    return RoundedToFifteenDigits((1 - t) * axis.from + t * axis.to);
}

std::size_t StudyPointCount(const Study& study) {
    std::size_t points = 1;
    for (const StudyAxis& axis : study.axes) points *= axis.count;
    return points;
}

std::vector<double> StudyPointValues(const Study& study, std::size_t index) {
    std::vector<double> values(study.axes.size());
    for (std::size_t a = study.axes.size(); a-- > 0;) {
        const StudyAxis& axis = study.axes[a];
        values[a] = StudyAxisValue(axis, index % axis.count);
        index /= axis.count;
    }
    return values;
}

std::string StudyAxisValueText(const StudyAxis& axis, double value) {
    if (VariesGround(axis.input)) return axis.grounds[static_cast<std::size_t>(value)]->name;
    return RoundTripText(value);
}

std::string StudyValueText(double value, char decimalSeparator) {
    std::string text = RoundTripText(value);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

MainWindowTexts StudyPointTexts(const Study& study, std::size_t index, char decimalSeparator) {
    MainWindowTexts texts = study.base;
    const std::vector<double> values = StudyPointValues(study, index);
    for (std::size_t a = 0; a < study.axes.size(); ++a) {
        const StudyAxis& axis = study.axes[a];
        if (VariesGround(axis.input)) {
            SetGroundTexts(texts, *axis.grounds[static_cast<std::size_t>(values[a])],
                           decimalSeparator);
            texts.IdealGNDCheckBox = false;
        } else {
            texts.*StudyInputField(axis.input).text = StudyValueText(values[a], decimalSeparator);
        }
    }
    return texts;
}

std::optional<MessageId> StudyBaseRefusal(const Study& study, char decimalSeparator) {
    const SectorCheck sector = CheckSector(study.sector, decimalSeparator);
    if (sector.failure) return sector.failure;
    RuleOrder fixedRules;
    for (InputRule rule : GainCalculationRules) {
        if (!Varies(study, rule)) fixedRules.push_back(rule);
    }
    return ApplyInputRules(study.base, fixedRules, AngleWording::MainWindow, decimalSeparator)
        .failure;
}

}  // namespace quandrel
