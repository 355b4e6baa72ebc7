#include "cli/study_arguments.h"

#include <algorithm>
#include <charconv>

#include "platform/number_text.h"

namespace quandrel {

namespace {

using AxisOrError = std::variant<StudyAxis, std::string>;

// "ground" for every standard ground, in their order, or "ground=NAME,NAME"
// for those named.
AxisOrError ParseGroundAxis(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        std::vector<const GroundPreset*> all;
        for (const GroundPreset& preset : GroundPresets()) all.push_back(&preset);
        return GroundAxis(std::move(all));
    }
    std::vector<const GroundPreset*> named;
    for (std::size_t start = equals + 1;;) {
        const std::size_t comma = text.find(',', start);
        const std::string name = text.substr(start, comma - start);
        const GroundPreset* preset = GroundPresetNamed(name);
        if (preset == nullptr) {
            return "--vary ground: unknown ground '" + name + "' (one of " + GroundPresetNames() +
                   ")";
        }
        named.push_back(preset);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return GroundAxis(std::move(named));
}

AxisOrError ParseAxis(const std::string& text, char decimalSeparator) {
    const std::string wanted = "--vary " + text + ": wants NAME=FROM:TO:COUNT";
    const std::size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    const std::optional<StudyInput> input = StudyInputNamed(name);
    if (input && VariesGround(*input)) return ParseGroundAxis(text);
    if (equals == std::string::npos) return wanted;
    if (!input) return "--vary: unknown input '" + name + "' (one of " + StudyInputNames() + ")";
    std::vector<std::string> parts;
    for (std::size_t start = equals + 1;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (parts.size() != 3) return wanted;
    StudyAxis axis;
    axis.input = *input;
    const std::optional<double> from = ParseNumber(parts[0], decimalSeparator);
    const std::optional<double> to = ParseNumber(parts[1], decimalSeparator);
    if (!from) return "--vary " + name + ": FROM is not a number: " + parts[0];
    if (!to) return "--vary " + name + ": TO is not a number: " + parts[1];
    axis.from = *from;
    axis.to = *to;
    const std::optional<std::size_t> count = ParseStudyCount(parts[2]);
    if (!count) {
        return "--vary " + name + ": COUNT must be a whole number from 1 to " +
               std::to_string(StudyPointLimit) + ": " + parts[2];
    }
    axis.count = *count;
    return axis;
}

std::string AxesFaultText(StudyAxesFault fault) {
    switch (fault) {
        case StudyAxesFault::None:
            return "";
        case StudyAxesFault::AxisCount:
            return "--vary is given once or twice";
        case StudyAxesFault::RepeatedInput:
            return "--vary: the two inputs must differ";
        case StudyAxesFault::SharedField:
            return "--vary: the ground sets eps and sigma, which the other --vary varies";
        case StudyAxesFault::EndNotFinite:
            return "--vary: FROM and TO must be finite";
        case StudyAxesFault::NoPoints:
        case StudyAxesFault::TooManyPoints:
            return "--vary: a study has 1 to " + std::to_string(StudyPointLimit) + " points in all";
    }
    return "";
}

}  // namespace

std::string StudyInputNames() {
    std::string names;
    for (StudyInput input : AllStudyInputs()) {
        names += (names.empty() ? "" : ", ") + std::string(StudyInputName(input));
    }
    return names;
}

std::optional<std::string> GroundAxisClash(const std::vector<StudyAxis>& axes,
                                           const std::vector<std::string>& given) {
    const bool ground = std::any_of(axes.begin(), axes.end(),
                                    [](const StudyAxis& axis) { return VariesGround(axis.input); });
    if (!ground) return std::nullopt;
    for (const char* option : {"--eps", "--sigma", "--ground", "--ideal"}) {
        if (std::find(given.begin(), given.end(), option) != given.end())
            return std::string("--vary ground cannot be given with ") + option;
    }
    return std::nullopt;
}

std::string StudyJobsInWords() {
    return "a whole number from 1 to " + std::to_string(StudyJobsLimit);
}

std::variant<unsigned, std::string> ParseStudyJobs(const std::string& jobsText) {
    if (jobsText.empty()) return 0u;
    unsigned jobs = 0;
    const bool digitsOnly = jobsText.find_first_not_of("0123456789") == std::string::npos;
    const std::from_chars_result read =
        std::from_chars(jobsText.data(), jobsText.data() + jobsText.size(), jobs);
    if (!digitsOnly || read.ec != std::errc() || jobs < 1 || jobs > StudyJobsLimit)
        return "--jobs is " + StudyJobsInWords() + ", not " + jobsText;
    return jobs;
}

std::variant<std::vector<StudyAxis>, std::string> ParseStudyAxes(
    const std::vector<std::string>& varyTexts, char decimalSeparator) {
    std::vector<StudyAxis> axes;
    for (const std::string& text : varyTexts) {
        AxisOrError axis = ParseAxis(text, decimalSeparator);
        if (auto* error = std::get_if<std::string>(&axis)) return std::move(*error);
        axes.push_back(std::get<StudyAxis>(axis));
    }
    const StudyAxesFault fault = CheckStudyAxes(axes);
    if (fault != StudyAxesFault::None) return AxesFaultText(fault);
    return axes;
}

}  // namespace quandrel
