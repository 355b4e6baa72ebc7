#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/input_rules.h"

namespace quandrel {

// The inputs a study can vary, each one main-window field.
enum class StudyInput { Length, Height, Angle, Freq, Eps, Sigma };

// A range of values as the study window's fields hold it.
struct StudyRange {
    double from;
    double to;
    std::size_t count;
};

// Everything about a varied input: the field it varies (whose names are the
// study's too: "length" for --vary and the CSV column, "length_wl" in json,
// the object name the study window writes a clicked point into), its caption
// and the range it starts with in the study window.
struct StudyInputFacts {
    StudyInput input;
    InputRule rule;         // the main-window field and the rule that reads it
    const char* caption;    // naming the unit, for Qt's translation tools (Russian source)
    StudyRange firstRange;  // the lengths and heights users try first, the angles of
                            // DX and short-range work, the HF bands, the soils from
                            // dry sand to sea water
};

// Length, height, angle, frequency, EPS, Sigma: the order of the window's lists.
const std::vector<StudyInput>& AllStudyInputs();
const StudyInputFacts& FactsOf(StudyInput input);
// The field the input varies.
const InputField& StudyInputField(StudyInput input);

// The translation context of the captions, for Qt's translation tools.
extern const char* const StudyInputContext;

// "length", "height", "angle", "freq", "eps", "sigma": the names the CLI's
// --vary takes and the study's CSV columns carry.
const char* StudyInputName(StudyInput input);
std::optional<StudyInput> StudyInputNamed(std::string_view name);

}  // namespace quandrel
