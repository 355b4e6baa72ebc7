#include "studies/study_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "commands/input_rules.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

// Whether the study varies the field that a rule reads.
bool Varies(const Study& study, InputRule rule) {
    return std::any_of(study.axes.begin(), study.axes.end(),
                       [rule](const StudyAxis& axis) { return FactsOf(axis.input).rule == rule; });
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
    std::size_t points = 1;
    for (const StudyAxis& axis : axes) {
        if (!std::isfinite(axis.from) || !std::isfinite(axis.to)) {
            return StudyAxesFault::EndNotFinite;
        }
        if (axis.count == 0) return StudyAxesFault::NoPoints;
        if (axis.count > StudyPointLimit / points) return StudyAxesFault::TooManyPoints;
        points *= axis.count;
    }
    return StudyAxesFault::None;
}

double StudyAxisValue(const StudyAxis& axis, std::size_t i) {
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

std::string StudyValueText(double value, char decimalSeparator) {
    std::string text = RoundTripText(value);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

MainWindowTexts StudyPointTexts(const Study& study, std::size_t index, char decimalSeparator) {
    MainWindowTexts texts = study.base;
    const std::vector<double> values = StudyPointValues(study, index);
    for (std::size_t a = 0; a < study.axes.size(); ++a) {
        texts.*StudyInputField(study.axes[a].input).text =
            StudyValueText(values[a], decimalSeparator);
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
