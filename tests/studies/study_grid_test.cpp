/*
 * Checks how a study's axes become numbered points and how each point becomes the texts of the
 * main window's fields. An axis holds either evenly spaced values of one input or a list of
 * grounds, and two axes are combined as a product. The later tests cover what is refused: axes
 * that cannot be combined or counted, and fixed fields that would be wrong at all points. A study
 * carries its base texts, sector and axes together, and a point overwrites only the fields its
 * axes vary.
 */
#include "studies/study_grid.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "message_texts.h"

namespace quandrel {
namespace {

// Reads the axis at indices 0 to count - 1, so that a whole axis can be compared with one list.
std::vector<double> AxisValues(const StudyAxis& axis) {
    std::vector<double> values;
    for (std::size_t i = 0; i < axis.count; ++i) values.push_back(StudyAxisValue(axis, i));
    return values;
}

TEST(StudyGrid, AxisValuesAreEvenAndEndExactlyAtTheTypedEnds) {
    const struct {
        const char* name;
        StudyInput input;
        double from, to;
        std::size_t count;
        std::vector<double> expected;
    } cases[] = {
        {"quarter steps", StudyInput::Length, 0, 1, 5, {0, 0.25, 0.5, 0.75, 1}},
        {"descending", StudyInput::Angle, 30, 10, 3, {30, 20, 10}},
        {"one point is the start", StudyInput::Height, 2, 7, 1, {2}},
        {"tenths read as typed", StudyInput::Height, 0, 0.3, 4, {0, 0.1, 0.2, 0.3}},
        {"across zero", StudyInput::Height, -1, 1, 3, {-1, 0, 1}},
        {"ends at the double range",
         StudyInput::Freq,
         -1.7e308,
         1.7e308,
         3,
         {-1.7e308, 0, 1.7e308}},
    };
    // The comparison is exact, with no tolerance. Adding up steps of 0.1 would give
    // 0.30000000000000004 instead of 0.3, and in the last row the span to - from is 3.4e308, which
    // overflows a double to infinity.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AxisValues({row.input, row.from, row.to, row.count}), row.expected);
    }
    // The step is 0.95 / 200 = 0.00475, so index 1 must give the very double that 0.05475 reads
    // as, and its text must show no rounding digits.
    const StudyAxis lengths{StudyInput::Length, 0.05, 1.0, 201};
    EXPECT_EQ(StudyAxisValue(lengths, 1), 0.05475);
    EXPECT_EQ(StudyAxisValue(lengths, 200), 1.0);
    EXPECT_EQ(StudyValueText(StudyAxisValue(lengths, 1), '.'), "0.05475");
}

TEST(StudyGrid, TwoAxesMakeTheirProductWithTheFirstSlowest) {
    Study study;
    study.axes = {{StudyInput::Height, 0, 1, 2}, {StudyInput::Length, 0.25, 0.75, 3}};
    ASSERT_EQ(StudyPointCount(study), 6u);
    const std::vector<std::vector<double>> expected = {{0, 0.25}, {0, 0.5}, {0, 0.75},
                                                       {1, 0.25}, {1, 0.5}, {1, 0.75}};
    // The last axis runs fastest: point 4 is 1 * 3 + 1, so height index 1 and length index 1,
    // which gives {1, 0.5}.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(StudyPointValues(study, i), expected[i]) << "point " << i;
    }
}

TEST(StudyGrid, PointTextsReplaceOnlyTheVariedFieldsWithTheLocaleSeparator) {
    Study study;
    // This text is no number, which shows that the point's value replaces it whole, while the L
    // and Theta fields keep their initial texts.
    study.base.SigmaField = "typed";
    study.axes = {{StudyInput::Sigma, 0.5, 1.5, 3}, {StudyInput::Freq, 7, 7, 1}};
    const MainWindowTexts texts = StudyPointTexts(study, 0, ',');
    EXPECT_EQ(texts.SigmaField, "0,5");
    EXPECT_EQ(texts.FreqField, "7");
    EXPECT_EQ(texts.LField, "25E-2");
    EXPECT_EQ(texts.ThetaField, "13");
    // A text without a fraction has no separator to replace, so the exponent form comes out the
    // same under a comma locale.
    EXPECT_EQ(StudyValueText(1e-7, ','), "1e-07");
}

// A ground's point is over real ground with that ground's figures as typed,
// and writes its name.
TEST(StudyGrid, AGroundsPointSetsEpsAndSigmaOverRealGround) {
    const GroundPreset* sea = GroundPresetNamed("sea-water");
    const GroundPreset* poor = GroundPresetNamed("poor-ground");
    Study study;
    // Ticked on purpose: a ground's point has to clear it, or the ground's EPS and Sigma would
    // stand beside an ideal ground.
    study.base.IdealGNDCheckBox = true;
    study.axes = {{StudyInput::Height, 0, 1, 2}, GroundAxis({sea, poor})};
    ASSERT_EQ(StudyPointCount(study), 4u);
    // Point 3 of the 2 x 2 grid is height index 1 with ground index 1, so the figures are those of
    // the second ground listed, poor-ground.
    const MainWindowTexts texts = StudyPointTexts(study, 3, ',');
    EXPECT_EQ(texts.DField, "1");
    EXPECT_EQ(texts.EPSField, "5");
    EXPECT_EQ(texts.SigmaField, "0,001");
    EXPECT_FALSE(texts.IdealGNDCheckBox);
    // On a ground axis the value is the ground's index in the list: point 2 is height 1 with
    // ground 0, and the text for 0 is that ground's name.
    EXPECT_EQ(StudyPointValues(study, 2), (std::vector<double>{1, 0}));
    EXPECT_EQ(StudyAxisValueText(study.axes[1], 0), "sea-water");
    EXPECT_EQ(StudyAxisValueText(study.axes[0], 0.5), "0.5");
    // EPS and Sigma are the points' own: the fixed fields pass without them.
    study.base.EPSField = "1";
    study.base.SigmaField = "x";
    EXPECT_FALSE(StudyBaseRefusal(study, '.'));
}

// A ground writes both EPS and Sigma, so it clashes with an axis of either one, whichever comes
// first, though no input is repeated. Next to a length it is accepted.
TEST(StudyGrid, AxesFaults) {
    const StudyAxis length{StudyInput::Length, 0.1, 1, 10};
    const StudyAxis height{StudyInput::Height, 0, 2, 10};
    // The limit is on the product and includes its end: 1000 * 1000 = 1000000 points pass, 1001 *
    // 1000 do not. In the last row 2^33 * 2^33 = 2^66 wraps to 0 in a 64-bit size_t, so a check
    // made after multiplying would see a small number.
    const struct {
        const char* name;
        std::vector<StudyAxis> axes;
        StudyAxesFault expected;
    } cases[] = {
        {"one axis", {length}, StudyAxesFault::None},
        {"two axes", {length, height}, StudyAxesFault::None},
        {"none", {}, StudyAxesFault::AxisCount},
        {"three", {length, height, {StudyInput::Eps, 2, 3, 2}}, StudyAxesFault::AxisCount},
        {"one input twice", {length, length}, StudyAxesFault::RepeatedInput},
        {"the ground and EPS",
         {GroundAxis({&GroundPresets()[0]}), {StudyInput::Eps, 2, 3, 2}},
         StudyAxesFault::SharedField},
        {"Sigma and the ground",
         {{StudyInput::Sigma, 0, 1, 2}, GroundAxis({&GroundPresets()[0]})},
         StudyAxesFault::SharedField},
        {"the ground and a length",
         {GroundAxis({&GroundPresets()[1]}), length},
         StudyAxesFault::None},
        {"no grounds", {GroundAxis({})}, StudyAxesFault::NoPoints},
        {"infinite end",
         {{StudyInput::Eps, 2, std::numeric_limits<double>::infinity(), 2}},
         StudyAxesFault::EndNotFinite},
        {"no points", {{StudyInput::Eps, 2, 3, 0}}, StudyAxesFault::NoPoints},
        {"at the limit",
         {{StudyInput::Eps, 2, 3, 1000}, {StudyInput::Sigma, 0, 1, 1000}},
         StudyAxesFault::None},
        {"beyond the limit",
         {{StudyInput::Eps, 2, 3, 1001}, {StudyInput::Sigma, 0, 1, 1000}},
         StudyAxesFault::TooManyPoints},
        {"a product that wraps",
         {{StudyInput::Eps, 2, 3, std::size_t(1) << 33},
          {StudyInput::Sigma, 0, 1, std::size_t(1) << 33}},
         StudyAxesFault::TooManyPoints},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CheckStudyAxes(row.axes), row.expected);
    }
}

TEST(StudyGrid, NamesRoundTrip) {
    for (StudyInput input : AllStudyInputs()) {
        EXPECT_EQ(StudyInputNamed(StudyInputName(input)), input);
    }
    // Adding an input changes this count. The loop above covers just what AllStudyInputs lists, so
    // an input left out of that list would go unnoticed there.
    EXPECT_EQ(AllStudyInputs().size(), 7u);
    // The enumerator's spelling is not accepted as a name.
    EXPECT_FALSE(StudyInputNamed("Length"));
}

TEST(StudyGrid, BaseRefusalChecksOnlyWhatIsNotVaried) {
    const struct {
        const char* name;
        MainWindowTexts base;
        SectorTexts sector;
        std::vector<StudyAxis> axes;
        std::optional<std::string> expected;
    } cases[] = {
        {"initial texts", {}, {}, {{StudyInput::Length, 0.1, 1, 3}}, std::nullopt},
        {"a bad varied field is each point's matter",
         [] {
             // Neither text is a number, but both fields are varied, so the points never use them.
             MainWindowTexts t;
             t.LField = "x";
             t.ThetaField = "";
             return t;
         }(),
         {},
         {{StudyInput::Length, 0.1, 1, 3}, {StudyInput::Angle, 5, 10, 2}},
         std::nullopt},
        {"a bad fixed field",
         [] {
             // EPS must be greater than 1, so 1 itself is refused. Sigma is negative as well, yet
             // the one message expected is about EPS.
             MainWindowTexts t;
             t.EPSField = "1";
             t.SigmaField = "-1";
             return t;
         }(),
         {},
         {{StudyInput::Length, 0.1, 1, 3}},
         "EPS должно быть больше 1."},
        {"the sector first",
         [] {
             // The sector ends at 5, before its start at 10, and its message is expected although
             // the fixed L field is 0.
             MainWindowTexts t;
             t.LField = "0";
             return t;
         }(),
         {"10", "5"},
         {{StudyInput::Height, 0, 1, 3}},
         "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Study study{row.base, row.sector, row.axes};
        // Both sides become plain strings, with "(none)" for no refusal, so a failure prints the
        // two messages.
        EXPECT_EQ(TextOr(StudyBaseRefusal(study, '.'), "(none)"), row.expected.value_or("(none)"));
    }
}

}  // namespace
}  // namespace quandrel
