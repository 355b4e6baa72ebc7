#include "commands/ground_presets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "commands/input_rules.h"

namespace quandrel {
namespace {

// The figures as the sources give them: the recommendation's figure of the
// Earth's surface at HF (the ices where the ground-wave curves take them),
// and the three categories of the modelling programs.
struct Cited {
    const char* name;
    double eps;
    double sigma;
    const char* source;
};

const Cited CitedFigures[] = {
    {"sea-water", 70, 5, "ITU-R P.527-3, Fig. 1"},
    {"wet-ground", 30, 1e-2, "ITU-R P.527-3, Fig. 1"},
    {"fresh-water", 80, 3e-3, "ITU-R P.527-3, Fig. 1"},
    {"medium-dry-ground", 15, 1e-3, "ITU-R P.527-3, Fig. 1"},
    {"very-dry-ground", 3, 1e-4, "ITU-R P.527-3, Fig. 1"},
    {"ice-minus-1c", 3, 3e-5, "ITU-R P.527-3, Fig. 1; ITU-R P.368-7"},
    {"ice-minus-10c", 3, 1e-5, "ITU-R P.527-3, Fig. 1; ITU-R P.368-7"},
    {"poor-ground", 5, 1e-3, "antenna modelling category"},
    {"average-ground", 13, 5e-3, "antenna modelling category"},
    {"very-good-ground", 20, 0.0303, "antenna modelling category"},
};

TEST(GroundPresets, GiveTheCitedFiguresInTheirOrder) {
    ASSERT_EQ(GroundPresets().size(), std::size(CitedFigures));
    for (std::size_t i = 0; i < std::size(CitedFigures); ++i) {
        const Cited& cited = CitedFigures[i];
        const GroundPreset& preset = GroundPresets()[i];
        SCOPED_TRACE(cited.name);
        EXPECT_STREQ(preset.name, cited.name);
        EXPECT_EQ(preset.Eps(), cited.eps);
        EXPECT_EQ(preset.SigmaSPerM(), cited.sigma);
        EXPECT_STREQ(preset.source, cited.source);
        EXPECT_EQ(GroundPresetNamed(cited.name), &preset);
        // The recommendation's figures hold at HF, from 10 kHz to 30 MHz.
        const bool recommended = std::string(cited.source).rfind("ITU-R", 0) == 0;
        EXPECT_EQ(preset.fromMhz, recommended ? 0.01 : 0);
        EXPECT_EQ(preset.toMhz, recommended ? 30 : 0);
    }
    EXPECT_EQ(GroundPresetNamed("sea"), nullptr);
    EXPECT_EQ(GroundPresetNamed(""), nullptr);
}

// Names are what scripts type: lower-case words joined by single hyphens,
// each its own; captions are there to show.
TEST(GroundPresets, NamesAreKebabCaseAndUnique) {
    std::set<std::string> names;
    for (const GroundPreset& preset : GroundPresets()) {
        const std::string name = preset.name;
        SCOPED_TRACE(name);
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"),
                  std::string::npos);
        EXPECT_NE(name.front(), '-');
        EXPECT_NE(name.back(), '-');
        EXPECT_EQ(name.find("--"), std::string::npos);
        EXPECT_TRUE(names.insert(name).second);
        EXPECT_NE(std::string(preset.caption), "");
    }
}

// Choosing a preset writes texts the fields' rules accept, with the locale's
// separator, and those texts are recognised as the preset again.
TEST(GroundPresets, TextsPassTheRulesAndMatchTheirPresetUnderEitherSeparator) {
    for (const char separator : {'.', ','}) {
        for (const GroundPreset& preset : GroundPresets()) {
            SCOPED_TRACE(std::string(preset.name) + " with " + separator);
            MainWindowTexts texts;
            SetGroundTexts(texts, preset, separator);
            EXPECT_FALSE(
                ApplyInputRules(texts, GainCalculationRules, AngleWording::MainWindow, separator)
                    .failure);
            EXPECT_EQ(GroundPresetMatching(texts, separator), &preset);
        }
    }
    MainWindowTexts texts;
    SetGroundTexts(texts, *GroundPresetNamed("very-good-ground"), ',');
    EXPECT_EQ(texts.EPSField, "20");
    EXPECT_EQ(texts.SigmaField, "0,0303");
}

// The window starts on average ground; the match is by value, whatever the
// form of the text, and only where both figures are a preset's.
TEST(GroundPresets, MatchByValue) {
    EXPECT_EQ(GroundPresetMatching(MainWindowTexts{}, '.'), GroundPresetNamed("average-ground"));
    struct Case {
        const char* eps;
        const char* sigma;
        const char* expected;  // null: none
    };
    const Case cases[] = {
        {"7E1", "5.0", "sea-water"},   {" 30 ", "1e-2", "wet-ground"},
        {"13", "0.0051", nullptr},     {"14", "5E-3", nullptr},
        {"13", "", nullptr},           {"x", "5E-3", nullptr},
        {"3", "3E-5", "ice-minus-1c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.eps) + " / " + c.sigma);
        MainWindowTexts texts;
        texts.EPSField = c.eps;
        texts.SigmaField = c.sigma;
        EXPECT_EQ(GroundPresetMatching(texts, '.'),
                  c.expected ? GroundPresetNamed(c.expected) : nullptr);
    }
}

}  // namespace
}  // namespace quandrel
