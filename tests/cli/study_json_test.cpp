#include "cli/study_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace quandrel {
namespace {

using Keys = std::vector<std::string>;

// The keys of the study json's fixed inputs, in their order.
Keys FixedInputKeys(const std::vector<StudyAxis>& axes) {
    const Study study{{}, {}, axes};
    std::ostringstream out;
    WriteStudyJson(out, CliRequest{}, study, StudyResult{}, '.');
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(out.str());
    Keys keys;
    for (const auto& [key, value] : document.at("inputs").items()) keys.push_back(key);
    return keys;
}

// The inputs of the efficiency command's json, in their order.
const Keys EfficiencyInputs = {"length_wl",     "height_wl", "angle_deg", "freq_mhz", "eps",
                               "sigma_s_per_m", "ideal",     "from_deg",  "to_deg"};

Keys Without(Keys keys, const Keys& removed) {
    for (const std::string& key : removed) {
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    }
    return keys;
}

// The fixed inputs are the efficiency command's json inputs without those the
// study varies: a varied input can be neither listed nor leave another out.
TEST(StudyJson, FixedInputsAreThoseNotVaried) {
    const struct {
        std::vector<StudyAxis> axes;
        Keys varied;
    } cases[] = {
        {{{StudyInput::Length, 1, 2, 2}}, {"length_wl"}},
        {{{StudyInput::Height, 1, 2, 2}}, {"height_wl"}},
        {{{StudyInput::Angle, 1, 2, 2}}, {"angle_deg"}},
        {{{StudyInput::Freq, 1, 2, 2}}, {"freq_mhz"}},
        {{{StudyInput::Eps, 1, 2, 2}}, {"eps"}},
        {{{StudyInput::Sigma, 1, 2, 2}}, {"sigma_s_per_m"}},
        {{{StudyInput::Sigma, 1, 2, 2}, {StudyInput::Freq, 1, 2, 2}},
         {"sigma_s_per_m", "freq_mhz"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.varied.front());
        EXPECT_EQ(FixedInputKeys(row.axes), Without(EfficiencyInputs, row.varied));
    }
}

}  // namespace
}  // namespace quandrel
