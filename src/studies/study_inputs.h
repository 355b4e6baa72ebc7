#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/input_rules.h"

namespace quandrel {

// The inputs a study can vary: each a main-window field, and the ground, whose
// values are the standard grounds (each giving EPS and Sigma).
enum class StudyInput { Length, Height, Angle, Freq, Eps, Sigma, Ground };

// A range of values as the study window's fields hold it.
struct StudyRange {
    double from;
    double to;
    std::size_t count;
};

// Everything about a varied input: the fields it sets (a number's one field,
// whose names are the study's too: "length" for --vary and the CSV column,
// "length_wl" in json, the object name the study window writes a clicked
// point into; the ground's EPS and Sigma), its caption and the range it
// starts with in the study window.
struct StudyInputFacts {
    StudyInput input;
    std::vector<InputRule> rules;  // the main-window fields and the rules that read them
    const char* caption;           // naming the unit, for Qt's translation tools (Russian source)
    StudyRange firstRange;         // the lengths and heights users try first, the angles of
                                   // DX and short-range work, the HF bands, the soils from
                                   // dry sand to sea water; none for the ground
};

// Length, height, angle, frequency, EPS, Sigma, ground: the order of the
// window's lists.
const std::vector<StudyInput>& AllStudyInputs();
const StudyInputFacts& FactsOf(StudyInput input);
// The field a number varies (not the ground, which sets two).
const InputField& StudyInputField(StudyInput input);
// Whether the input's values are standard grounds rather than numbers.
bool VariesGround(StudyInput input);

// The translation context of the captions, for Qt's translation tools.
extern const char* const StudyInputContext;

// "length", "height", "angle", "freq", "eps", "sigma", "ground": the names
// the CLI's --vary takes and the study's CSV columns carry.
const char* StudyInputName(StudyInput input);
std::optional<StudyInput> StudyInputNamed(std::string_view name);

}  // namespace quandrel
