#include "cli/study_json.h"

#include <gtest/gtest.h>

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

// The fixed inputs are the efficiency command's json inputs without those the
// study varies: a varied input can be neither listed nor leave another out.
TEST(StudyJson, FixedInputsAreThoseNotVaried) {
    const struct {
        const char* name;
        std::vector<StudyAxis> axes;
        Keys expected;
    } cases[] = {
        {"length",
         {{StudyInput::Length, 1, 2, 2}},
         {"height_wl", "angle_deg", "freq_mhz", "eps", "sigma_s_per_m", "ideal", "from_deg",
          "to_deg"}},
        {"height",
         {{StudyInput::Height, 1, 2, 2}},
         {"length_wl", "angle_deg", "freq_mhz", "eps", "sigma_s_per_m", "ideal", "from_deg",
          "to_deg"}},
        {"angle",
         {{StudyInput::Angle, 1, 2, 2}},
         {"length_wl", "height_wl", "freq_mhz", "eps", "sigma_s_per_m", "ideal", "from_deg",
          "to_deg"}},
        {"frequency",
         {{StudyInput::Freq, 1, 2, 2}},
         {"length_wl", "height_wl", "angle_deg", "eps", "sigma_s_per_m", "ideal", "from_deg",
          "to_deg"}},
        {"permittivity",
         {{StudyInput::Eps, 1, 2, 2}},
         {"length_wl", "height_wl", "angle_deg", "freq_mhz", "sigma_s_per_m", "ideal", "from_deg",
          "to_deg"}},
        {"conductivity",
         {{StudyInput::Sigma, 1, 2, 2}},
         {"length_wl", "height_wl", "angle_deg", "freq_mhz", "eps", "ideal", "from_deg", "to_deg"}},
        {"conductivity and frequency",
         {{StudyInput::Sigma, 1, 2, 2}, {StudyInput::Freq, 1, 2, 2}},
         {"length_wl", "height_wl", "angle_deg", "eps", "ideal", "from_deg", "to_deg"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FixedInputKeys(row.axes), row.expected);
    }
}

}  // namespace
}  // namespace quandrel
