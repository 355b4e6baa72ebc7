#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "studies/study_grid.h"

namespace quandrel {

// "length, height, angle, freq, eps, sigma": the names --vary takes.
std::string StudyInputNames();

// The axes of `quandrel-cli study`, from its --vary texts NAME=FROM:TO:COUNT
// (NAME one of length height angle freq eps sigma; FROM and TO read like the
// fields, with the locale's decimal separator; COUNT a whole number), `ground`
// (every standard ground) or `ground=NAME,NAME` (those), or what is wrong
// with them in one line.
std::variant<std::vector<StudyAxis>, std::string> ParseStudyAxes(
    const std::vector<std::string>& varyTexts, char decimalSeparator);

// What refuses a ground axis among the options given ("--vary ground cannot
// be given with --eps"): it sets EPS and Sigma over real ground itself.
std::optional<std::string> GroundAxisClash(const std::vector<StudyAxis>& axes,
                                           const std::vector<std::string>& given);

// The most threads --jobs asks for.
constexpr unsigned StudyJobsLimit = 1024;
// "a whole number from 1 to 1024": what --jobs takes.
std::string StudyJobsInWords();

// The thread count of `quandrel-cli study` from its --jobs text: 0 (one per
// CPU allowed) where none was given, else a whole number from 1 to
// StudyJobsLimit; what is wrong with it in one line otherwise.
std::variant<unsigned, std::string> ParseStudyJobs(const std::string& jobsText);

}  // namespace quandrel
