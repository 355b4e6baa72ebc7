#include "commands/input_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "message_texts.h"

namespace quandrel {
namespace {

const std::string LengthMessage = "Неверное значение длины вибратора.";
const std::string HeightMessage = "Неверное значение высоты.";
const std::string AngleMessage =
    "Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и всегда "
    "<90 град).";
const std::string PanelAngleMessage =
    "Неверное значение угла на главной панели (для реальной земли он должен быть >0, для "
    "идеальной >=0, и всегда <90 град).";
const std::string AccuracyMessage = "Неверное значение точности.";
const std::string StepMessage =
    "Значение начального шага нужно сделать больше (и он не должен быть =0).";
const std::string EpsMessage = "EPS должно быть больше 1.";
const std::string SigmaMessage = "Неверное значение Sigma.";
const std::string FrequencyMessage = "Неверное значение частоты.";

struct RuleCase {
    const char* name;
    std::function<void(MainWindowTexts&)> edit;
    std::string expectedFailure;  // empty: every rule passes
};

void ExpectCases(const std::vector<RuleCase>& cases, const RuleOrder& order, AngleWording wording,
                 char separator = '.') {
    for (const RuleCase& row : cases) {
        SCOPED_TRACE(row.name);
        MainWindowTexts texts;
        row.edit(texts);
        const InputCheck check = ApplyInputRules(texts, order, wording, separator);
        if (row.expectedFailure.empty()) {
            EXPECT_FALSE(check.failure.has_value()) << TextOr(check.failure);
        } else {
            EXPECT_EQ(TextOr(check.failure, "(passed)"), row.expectedFailure);
        }
    }
}

TEST(InputRules, EachRuleOnItsBoundaries) {
    const std::vector<RuleCase> cases = {
        {"initial texts", [](MainWindowTexts&) {}, ""},
        {"length 0", [](MainWindowTexts& t) { t.LField = "0"; }, LengthMessage},
        {"length negative", [](MainWindowTexts& t) { t.LField = "-0.25"; }, LengthMessage},
        {"length empty", [](MainWindowTexts& t) { t.LField = ""; }, LengthMessage},
        {"length letters", [](MainWindowTexts& t) { t.LField = "abc"; }, LengthMessage},
        {"length at its limit", [](MainWindowTexts& t) { t.LField = "1E3"; }, ""},
        {"length beyond its limit", [](MainWindowTexts& t) { t.LField = "1000.0001"; },
         LengthMessage},
        {"height 0", [](MainWindowTexts& t) { t.DField = "0"; }, ""},
        {"height at its limit", [](MainWindowTexts& t) { t.DField = "1E4"; }, ""},
        {"height beyond its limit", [](MainWindowTexts& t) { t.DField = "1.0000001E4"; },
         HeightMessage},
        {"height negative", [](MainWindowTexts& t) { t.DField = "-1E-3"; }, HeightMessage},
        {"angle 0 real ground", [](MainWindowTexts& t) { t.ThetaField = "0"; }, AngleMessage},
        {"angle 0 ideal ground",
         [](MainWindowTexts& t) {
             t.ThetaField = "0";
             t.IdealGNDCheckBox = true;
         },
         ""},
        {"angle 90", [](MainWindowTexts& t) { t.ThetaField = "90"; }, AngleMessage},
        {"angle 89.9", [](MainWindowTexts& t) { t.ThetaField = "89.9"; }, ""},
        {"angle negative ideal ground",
         [](MainWindowTexts& t) {
             t.ThetaField = "-1";
             t.IdealGNDCheckBox = true;
         },
         AngleMessage},
        {"angle empty", [](MainWindowTexts& t) { t.ThetaField = ""; }, AngleMessage},
        {"accuracy 0 before a bad step",
         [](MainWindowTexts& t) {
             t.AccuracyField = "0";
             t.Step0Field = "0";
         },
         AccuracyMessage},
        {"step exactly ten times the accuracy", [](MainWindowTexts& t) { t.Step0Field = "1E-4"; },
         ""},
        {"step below ten times the accuracy", [](MainWindowTexts& t) { t.Step0Field = "9E-5"; },
         StepMessage},
        {"step negative", [](MainWindowTexts& t) { t.Step0Field = "-1E-1"; }, ""},
        {"step 0", [](MainWindowTexts& t) { t.Step0Field = "0"; }, StepMessage},
        {"EPS 1", [](MainWindowTexts& t) { t.EPSField = "1"; }, EpsMessage},
        {"EPS 1.01", [](MainWindowTexts& t) { t.EPSField = "1.01"; }, ""},
        {"EPS 1 with ideal ground",
         [](MainWindowTexts& t) {
             t.EPSField = "1";
             t.IdealGNDCheckBox = true;
         },
         EpsMessage},
        {"sigma 0", [](MainWindowTexts& t) { t.SigmaField = "0"; }, ""},
        {"sigma negative", [](MainWindowTexts& t) { t.SigmaField = "-5E-3"; }, SigmaMessage},
        {"frequency 0 with ideal ground",
         [](MainWindowTexts& t) {
             t.FreqField = "0";
             t.IdealGNDCheckBox = true;
         },
         FrequencyMessage},
        {"only the first bad field is reported",
         [](MainWindowTexts& t) {
             t.DField = "-1";
             t.ThetaField = "90";
             t.FreqField = "0";
         },
         HeightMessage},
    };
    ExpectCases(cases, LengthSearchRules, AngleWording::MainWindow);
}

TEST(InputRules, ValuesBeyondTheDoubleRangeFailTheirRule) {
    const std::vector<RuleCase> cases = {
        {"length beyond the parser's range", [](MainWindowTexts& t) { t.LField = "1E309"; },
         LengthMessage},
        {"length whose electrical length overflows", [](MainWindowTexts& t) { t.LField = "1E308"; },
         LengthMessage},
        {"height whose electrical height overflows", [](MainWindowTexts& t) { t.DField = "1E308"; },
         HeightMessage},
        {"accuracy whose product overflows", [](MainWindowTexts& t) { t.AccuracyField = "1E308"; },
         AccuracyMessage},
        {"step whose product overflows", [](MainWindowTexts& t) { t.Step0Field = "-1E308"; },
         StepMessage},
        {"EPS beyond the parser's range", [](MainWindowTexts& t) { t.EPSField = "1E400"; },
         EpsMessage},
    };
    ExpectCases(cases, LengthSearchRules, AngleWording::MainWindow);
}

TEST(InputRules, GainCalculationReadsNeitherStepNorAccuracy) {
    const std::vector<RuleCase> cases = {
        {"bad step and accuracy",
         [](MainWindowTexts& t) {
             t.Step0Field = "x";
             t.AccuracyField = "0";
         },
         ""},
        {"order Length, Height, Angle, EPS, Sigma, frequency",
         [](MainWindowTexts& t) {
             t.EPSField = "1";
             t.SigmaField = "-1";
             t.FreqField = "0";
         },
         EpsMessage},
    };
    ExpectCases(cases, GainCalculationRules, AngleWording::MainWindow);
}

TEST(InputRules, TheEfficiencyWindowNamesTheMainPanelInTheAngleMessage) {
    const std::vector<RuleCase> cases = {
        {"angle 0 real ground", [](MainWindowTexts& t) { t.ThetaField = "0"; }, PanelAngleMessage},
        {"angle 90", [](MainWindowTexts& t) { t.ThetaField = "90"; }, PanelAngleMessage},
        {"other rules keep their words", [](MainWindowTexts& t) { t.LField = ""; }, LengthMessage},
    };
    ExpectCases(cases, LengthSearchRules, AngleWording::MainPanel);
}

TEST(InputRules, TheLocaleSeparatorDecides) {
    const std::vector<RuleCase> cases = {
        {"comma passes", [](MainWindowTexts& t) { t.LField = "0,25"; }, ""},
        {"full stop fails", [](MainWindowTexts& t) { t.LField = "0.25"; }, LengthMessage},
        {"initial texts have no separator", [](MainWindowTexts&) {}, ""},
    };
    ExpectCases(cases, LengthSearchRules, AngleWording::MainWindow, ',');
}

TEST(InputRules, ConvertsToTheModelsUnits) {
    MainWindowTexts texts;
    texts.IdealGNDCheckBox = true;
    const InputCheck check =
        ApplyInputRules(texts, LengthSearchRules, AngleWording::MainWindow, '.');
    ASSERT_FALSE(check.failure);
    const ValidatedInputs& in = check.inputs;
    const double pi = std::acos(-1.0);
    EXPECT_DOUBLE_EQ(in.kL, pi / 2);
    EXPECT_DOUBLE_EQ(in.kH, 0.6 * pi);
    EXPECT_DOUBLE_EQ(in.theta, 13 * pi / 180);
    EXPECT_DOUBLE_EQ(in.accuracy, 2e-5 * pi);
    EXPECT_DOUBLE_EQ(in.step, 0.2 * pi);
    EXPECT_EQ(in.eps, 13);
    EXPECT_EQ(in.sigma, 5e-3);
    EXPECT_EQ(in.f, 14);
    EXPECT_TRUE(in.Ideal);
}

TEST(SectorRules, StartThenEndAngle) {
    const std::string startMessage = "Неверное значение начального угла (должен быть >=0 и <90)";
    const std::string endMessage =
        "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)";
    const struct {
        const char* name;
        SectorTexts sector;
        std::string expectedFailure;
    } cases[] = {
        {"initial sector", {"0", "20"}, ""},
        {"the whole upper half-space", {"0", "90"}, ""},
        {"fractional angles", {"10.5", "30.25"}, ""},
        {"start 90", {"90", "95"}, startMessage},
        {"start negative", {"-1", "20"}, startMessage},
        {"start empty", {"", "20"}, startMessage},
        {"start letters, end bad too", {"x", "0"}, startMessage},
        {"start beyond the parser's range", {"1E400", "20"}, startMessage},
        {"end equal to start", {"20", "20"}, endMessage},
        {"end 90.5", {"0", "90.5"}, endMessage},
        {"end 0", {"0", "0"}, endMessage},
        {"end empty", {"0", ""}, endMessage},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const SectorCheck check = CheckSector(row.sector, '.');
        EXPECT_EQ(TextOr(check.failure), row.expectedFailure);
    }
    const SectorCheck fractional = CheckSector({"10.5", "30.25"}, '.');
    EXPECT_EQ(fractional.theta0Degrees, 10.5);
    EXPECT_EQ(fractional.theta1Degrees, 30.25);
    const double pi = std::acos(-1.0);
    EXPECT_DOUBLE_EQ(fractional.theta0, 10.5 * pi / 180);
    EXPECT_DOUBLE_EQ(fractional.theta1, 30.25 * pi / 180);
}

}  // namespace
}  // namespace quandrel
