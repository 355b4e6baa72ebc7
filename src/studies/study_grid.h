#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/ground_presets.h"
#include "commands/messages.h"
#include "studies/study_inputs.h"

namespace quandrel {

// One varied input: `count` evenly spaced values from `from` to `to`, both
// included (`from` alone when count is 1); for the ground, the standard
// grounds `grounds` in their order (GroundAxis).
struct StudyAxis {
    StudyInput input = StudyInput::Length;
    double from = 0;
    double to = 0;
    std::size_t count = 1;
    std::vector<const GroundPreset*> grounds = {};
};

// The axis of the ground over those presets.
StudyAxis GroundAxis(std::vector<const GroundPreset*> grounds);

// A count of points as typed: digits only (no sign, blanks or exponent), from
// 1 to StudyPointLimit; nothing otherwise.
std::optional<std::size_t> ParseStudyCount(const std::string& text);

// The largest grid a study computes; beyond it the results would not fit in
// memory on an ordinary machine.
constexpr std::size_t StudyPointLimit = 1000000;

// How a study's points are evaluated: by the plain routines, so that each row
// is what the commands give at that point bit for bit, or through the vector
// field, with figures within 1e-13 relative of those (the rounded figures the
// lines and the study window show are the same).
enum class StudyEvaluation { Plain, Vectorised };

// A base set of the main window's texts and the sector, with one or two varied
// inputs. A grid of two is their product, the first axis varying slowest.
struct Study {
    MainWindowTexts base;
    SectorTexts sector;
    std::vector<StudyAxis> axes;
    StudyEvaluation evaluation = StudyEvaluation::Plain;
};

// Why a list of axes makes no study.
enum class StudyAxesFault {
    None,
    AxisCount,      // not one or two axes
    RepeatedInput,  // the same input on both axes
    SharedField,    // the ground and EPS or Sigma, both of which it sets
    EndNotFinite,   // a from or to beyond the double range
    NoPoints,       // a count of 0
    TooManyPoints,  // more than StudyPointLimit points in all
};
StudyAxesFault CheckStudyAxes(const std::vector<StudyAxis>& axes);

// The value of point i (0 .. count-1) on an axis. The ends are exactly `from`
// and `to`; the points between are rounded to 15 significant digits, so that
// they read as the short texts a user would type (0.05475, not
// 0.054750000000000007). On the ground's axis, i itself, the place of its
// ground in `grounds`.
double StudyAxisValue(const StudyAxis& axis, std::size_t i);

// A value of the axis as the study's CSV and json write it: the shortest
// form that reads back to it, with a full stop; the ground's name.
std::string StudyAxisValueText(const StudyAxis& axis, double value);

// Whether one of the study's axes varies the input.
bool StudyVaries(const Study& study, StudyInput input);

// The number of points of a study whose axes passed CheckStudyAxes.
std::size_t StudyPointCount(const Study& study);
// The varied inputs' values at a point, in the order of the axes.
std::vector<double> StudyPointValues(const Study& study, std::size_t index);
// The main window's texts at a point: the base with each varied field holding
// its value in the shortest text that reads back to it, with the given
// decimal separator; a ground's EPS and Sigma as its figures are typed, over
// real ground.
MainWindowTexts StudyPointTexts(const Study& study, std::size_t index, char decimalSeparator);
// The field text of a value, as StudyPointTexts writes it.
std::string StudyValueText(double value, char decimalSeparator);

// The first refusal among the inputs the study does not vary: the sector,
// then the main-window fields in the gain calculation's order (the varied
// fields are left out, each point checks its own).
std::optional<MessageId> StudyBaseRefusal(const Study& study, char decimalSeparator);

}  // namespace quandrel
