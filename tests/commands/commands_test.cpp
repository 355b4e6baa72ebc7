#include "commands/commands.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/hill_climb.h"
#include "commands/program_state.h"
#include "fresh_program_state.h"
#include "model/integration_steps.h"
#include "platform/number_text.h"

namespace quandrel {
namespace {

using Lines = std::vector<std::string>;
using MainCommand = std::function<CommandOutcome(const MainWindowTexts&)>;
using SectorCommand = std::function<CommandOutcome(const MainWindowTexts&, const SectorTexts&)>;

const MainCommand Calculate = [](const MainWindowTexts& t) { return GainCalculation(t, '.'); };
const MainCommand Search = [](const MainWindowTexts& t) { return MaximumGainSearch(t, '.'); };
const SectorCommand Efficiency = [](const MainWindowTexts& t, const SectorTexts& s) {
    return SectorEfficiencyCalculation(t, s, '.');
};
const SectorCommand SectorSearch = [](const MainWindowTexts& t, const SectorTexts& s) {
    return SectorOptimumSearch(t, s, '.');
};

const std::string GainSearchOutOfRange =
    "Максимум не найден. Попробуйте его искать при другом угле возвышения.";
const std::string GainSearchPassLimit =
    "Максимум не найден. Попробуйте увеличить начальный шаг или искать его при другом угле "
    "возвышения.";
const std::string SectorSearchOutOfRange =
    "Максимум не найден. Попробуйте его искать в другом секторе углов.";
const std::string SectorSearchPassLimit =
    "Максимум не найден. Попробуйте увеличить начальный шаг или искать его в другом секторе "
    "углов.";
const std::string LengthMessage = "Неверное значение длины вибратора.";
const std::string PanelAngleMessage =
    "Неверное значение угла на главной панели (для реальной земли он должен быть >0, для "
    "идеальной >=0, и всегда <90 град).";

// The outcome's message, or nothing for a result.
std::optional<CommandMessage> MessageOf(const CommandOutcome& outcome) {
    const CommandMessage* message = std::get_if<CommandMessage>(&outcome);
    return message ? std::optional<CommandMessage>(*message) : std::nullopt;
}

// The outcome's message text; empty for a result.
std::string ShownText(const CommandOutcome& outcome) {
    const std::optional<CommandMessage> message = MessageOf(outcome);
    return message ? MessageText(message->id) : "";
}

// A sector text of the tables as a number, whatever the C library's locale.
double Degrees(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

MainWindowTexts IdealGround() {
    MainWindowTexts texts;
    texts.IdealGNDCheckBox = true;
    texts.ThetaField = "13";  // ticking the box writes 0; the angle is typed back
    return texts;
}

// Height 0 and a high angle: the gain and the efficiency of the upper sectors
// keep rising towards shorter lengths, so a negative step runs into 0.
MainWindowTexts RisingTowardsZero() {
    MainWindowTexts texts;
    texts.DField = "0";
    texts.ThetaField = "60";
    texts.Step0Field = "-1E-1";
    return texts;
}

// The first move goes beyond the longest vibrator the Length rule accepts:
// from 999.9 wavelengths by 3, or by a step of 1E300.
MainWindowTexts BeyondTheLongestLength(const char* length, const char* step) {
    MainWindowTexts texts;
    texts.IdealGNDCheckBox = true;
    texts.LField = length;
    texts.Step0Field = step;
    texts.AccuracyField = "0.01";
    return texts;
}

// A step of 1E-4 wavelengths needs far more than 1000 passes to reach the optimum.
MainWindowTexts TooSmallAStep() {
    MainWindowTexts texts;
    texts.Step0Field = "1E-4";
    return texts;
}

class MainWindowCommands : public FreshProgramState {};

TEST_F(MainWindowCommands, GainCalculationLines) {
    MainWindowTexts halfWave;
    halfWave.LField = "0.5";
    MainWindowTexts nearZenith = IdealGround();
    nearZenith.ThetaField = "89.99999999999";  // gain about 1e-24: below the floor
    const struct {
        const char* name;
        MainWindowTexts texts;
        Lines expected;
    } cases[] = {
        {"initial texts, real ground",
         {},
         {"Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;",
          "Outer arc level: 0.78 dBi. DblClick here for efficiency."}},
        {"ideal ground, angle 13",
         IdealGround(),
         {"Ga = 6.3953614 dBi;   Zre = 18.7984556 Ohm;",
          "Outer arc level: 8.05 dBi. DblClick here for efficiency."}},
        {"half wave: resistance at the current maximum",
         halfWave,
         {"Ga = 1.0321058 dBi; Zrad = 70.1154535 Ohm;",
          "Outer arc level: 1.03 dBi. DblClick here for efficiency."}},
        {"gain at the floor",
         nearZenith,
         {"Ga = -200.0000000 dBi;   Zre = 18.7984556 Ohm;",
          "Outer arc level: 8.05 dBi. DblClick here for efficiency."}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        CalcDone = false;
        const CommandOutcome outcome = Calculate(row.texts);
        const CommandResult* result = std::get_if<CommandResult>(&outcome);
        ASSERT_TRUE(result) << ShownText(outcome);
        EXPECT_EQ(result->lines, row.expected);
        EXPECT_FALSE(result->lengthText);
        EXPECT_FALSE(CalcDone);  // the window sets it when it shows the result
    }
}

TEST_F(MainWindowCommands, GainCalculationHandsOverThePattern) {
    const CommandOutcome outcome = Calculate({});
    ASSERT_TRUE(std::holds_alternative<CommandResult>(outcome));
    const CommandResult& result = std::get<CommandResult>(outcome);
    EXPECT_NEAR(result.OuterArcLevel, 0.7779, 5e-5);
    // Over real ground the maximum lies at 16 degrees and at its mirror image
    // 164 degrees, equal up to rounding; the horizons and the zenith are at
    // the floor and outside the 30 dB window.
    const int top = result.gainsDbi[16] >= result.gainsDbi[164] ? 16 : 164;
    EXPECT_NEAR(result.gainsDbi[16], result.gainsDbi[164], 1e-12);
    EXPECT_EQ(result.gainsDbi[top], result.OuterArcLevel);
    EXPECT_EQ(result.pattern[top], 1);
    for (int degree : {0, 90, 180}) {
        EXPECT_EQ(result.gainsDbi[degree], -200);
        EXPECT_EQ(result.pattern[degree], 0);
    }
}

TEST_F(MainWindowCommands, MaximumGainSearchResults) {
    const struct {
        const char* name;
        MainWindowTexts texts;
        std::string expectedLength;
        Lines expected;
    } cases[] = {
        {"initial texts, real ground",
         {},
         "0.4960512",
         {"Lopt = 0.4960512 lambda;   Ga = 1.0322884 dBi", "Outer arc level: 1.03 dBi"}},
        {"ideal ground, angle 13",
         IdealGround(),
         "0.2047552",
         {"Lopt = 0.2047552 lambda;   Ga = 6.4111847 dBi", "Outer arc level: 7.92 dBi"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        CalcDone = false;
        const CommandOutcome outcome = Search(row.texts);
        const CommandResult* result = std::get_if<CommandResult>(&outcome);
        ASSERT_TRUE(result) << ShownText(outcome);
        EXPECT_EQ(result->lengthText.value_or(""), row.expectedLength);
        EXPECT_EQ(result->lines, row.expected);
        EXPECT_FALSE(CalcDone);  // the window sets it when it shows the result
    }
}

TEST_F(MainWindowCommands, FailuresChangeNothing) {
    // So short that the squared field underflows: the pattern's first fault is
    // 0 / 0 at the horizon.
    MainWindowTexts tinyAtGroundLevel;
    tinyAtGroundLevel.LField = "1E-200";
    tinyAtGroundLevel.DField = "0";
    MainWindowTexts absurdGround;
    absurdGround.EPSField = "1E200";
    MainWindowTexts badHeight;
    badHeight.DField = "-1";
    // The first move reaches a length below 0, which ends the climb before
    // its first evaluation: the ground's overflow is never met.
    MainWindowTexts absurdGroundBackwards = absurdGround;
    absurdGroundBackwards.Step0Field = "-1";
    const struct {
        const char* name;
        MainCommand command;
        MainWindowTexts texts;
        std::string expectedMessage;
        MessageCause expectedCause;
    } cases[] = {
        {"a rule fails", Calculate, badHeight, "Неверное значение высоты.",
         MessageCause::InputRule},
        {"the 1001st pass", Search, TooSmallAStep(), GainSearchPassLimit,
         MessageCause::SearchPassLimit},
        {"the gain rises until the length reaches 0", Search, RisingTowardsZero(),
         GainSearchOutOfRange, MessageCause::SearchOutOfRange},
        {"a move beyond the longest length", Search, BeyondTheLongestLength("999.9", "3"),
         GainSearchOutOfRange, MessageCause::SearchOutOfRange},
        {"a step beyond the longest length", Search, BeyondTheLongestLength("25E-2", "1E300"),
         GainSearchOutOfRange, MessageCause::SearchOutOfRange},
        {"no radiated power", Calculate, tinyAtGroundLevel, "Invalid floating point operation",
         MessageCause::Fault},
        // The search's first fault is the gain at the starting length, 0 / 0.
        {"no radiated power in a search", Search, tinyAtGroundLevel,
         "Invalid floating point operation", MessageCause::Fault},
        {"reflection overflows", Calculate, absurdGround, "Floating point overflow",
         MessageCause::Fault},
        {"reflection overflows in a search", Search, absurdGround, "Floating point overflow",
         MessageCause::Fault},
        {"the first move reaches 0 before the overflowing ground is met", Search,
         absurdGroundBackwards, GainSearchOutOfRange, MessageCause::SearchOutOfRange},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        IntegrationSteps = 360;
        const std::optional<CommandMessage> message = MessageOf(row.command(row.texts));
        ASSERT_TRUE(message);
        EXPECT_EQ(MessageText(message->id), row.expectedMessage);
        EXPECT_EQ(message->cause, row.expectedCause);
        EXPECT_FALSE(CalcDone);
        EXPECT_EQ(IntegrationSteps, 360u);
        EXPECT_EQ(SectorTheta0, 0);
        EXPECT_EQ(SectorTheta1, 20);
    }
}

TEST_F(MainWindowCommands, CommaLocale) {
    MainWindowTexts texts;
    texts.LField = "0,25";
    const CommandOutcome outcome = GainCalculation(texts, ',');
    const CommandResult* result = std::get_if<CommandResult>(&outcome);
    ASSERT_TRUE(result) << ShownText(outcome);
    EXPECT_EQ(result->lines, (Lines{"Ga = 0,6239991 dBi;   Zre = 18,7984556 Ohm;",
                                    "Outer arc level: 0,78 dBi. DblClick here for "
                                    "efficiency."}));
    const CommandOutcome search = MaximumGainSearch(texts, ',');
    const CommandResult* searchResult = std::get_if<CommandResult>(&search);
    ASSERT_TRUE(searchResult);
    EXPECT_EQ(searchResult->lengthText.value_or(""), "0,4960512");
}

class EfficiencyWindowCommands : public FreshProgramState {};

TEST_F(EfficiencyWindowCommands, SectorEfficiencyLines) {
    const struct {
        const char* name;
        MainWindowTexts texts;
        Lines expected;
    } cases[] = {
        {"initial texts, real ground",
         {},
         {"Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;", "Outer arc level: 0.78 dBi;",
          "Efficiency ( 0 - 20 ) = 14 %"}},
        {"ideal ground, angle 13",
         IdealGround(),
         {"Ga = 6.3953614 dBi;   Zre = 18.7984556 Ohm;", "Outer arc level: 8.05 dBi;",
          "Efficiency ( 0 - 20 ) = 84 %"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CommandOutcome outcome = Efficiency(row.texts, {});
        const CommandResult* result = std::get_if<CommandResult>(&outcome);
        ASSERT_TRUE(result) << ShownText(outcome);
        EXPECT_EQ(result->lines, row.expected);
        EXPECT_FALSE(CalcDone);  // only the main window's commands set it
    }
}

TEST_F(EfficiencyWindowCommands, SectorOptimumSearchLines) {
    const struct {
        const char* name;
        MainWindowTexts texts;
        std::string expectedLength;
        Lines expected;
    } cases[] = {
        {"initial texts, real ground",
         {},
         "0.5147392",
         {"Lopt = 0.5147392 lambda;   Ga = 1.0279734 dBi", "Outer arc level: 1.03 dBi",
          "Efficiency ( 0 - 20 ) = 15 %"}},
        {"ideal ground, angle 13",
         IdealGround(),
         "0.2925632",
         {"Lopt = 0.2925632 lambda;   Ga = 6.3461905 dBi", "Outer arc level: 8.16 dBi",
          "Efficiency ( 0 - 20 ) = 84 %"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CommandOutcome outcome = SectorSearch(row.texts, {});
        const CommandResult* result = std::get_if<CommandResult>(&outcome);
        ASSERT_TRUE(result) << ShownText(outcome);
        EXPECT_EQ(result->lengthText.value_or(""), row.expectedLength);
        EXPECT_EQ(result->lines, row.expected);
        EXPECT_FALSE(CalcDone);
    }
}

TEST_F(EfficiencyWindowCommands, FailuresTheWindowAndTheStoredSector) {
    const std::string startMessage = "Неверное значение начального угла (должен быть >=0 и <90)";
    const std::string endMessage =
        "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)";
    MainWindowTexts noLength;
    noLength.LField = "";
    MainWindowTexts angleZeroRealGround;
    angleZeroRealGround.ThetaField = "0";
    MainWindowTexts epsOneIdealGround = IdealGround();
    epsOneIdealGround.EPSField = "1";
    MainWindowTexts noAccuracy;
    noAccuracy.AccuracyField = "0";
    MainWindowTexts noRadiatedPower;
    noRadiatedPower.LField = "1E-200";
    MainWindowTexts absurdGroundBackwards;
    absurdGroundBackwards.EPSField = "1E200";
    absurdGroundBackwards.Step0Field = "-1";
    noRadiatedPower.DField = "0";
    const SectorTexts upper = {"60", "90"};
    constexpr MessageCause Sector = MessageCause::SectorRule;
    constexpr MessageCause Input = MessageCause::InputRule;
    constexpr MessageCause Fault = MessageCause::Fault;
    const struct {
        const char* name;
        SectorCommand command;
        MainWindowTexts texts;
        SectorTexts sector;
        std::string expectedMessage;
        MessageCause expectedCause;
        bool expectedSectorStored;
    } cases[] = {
        {"start angle", Efficiency, {}, {"90", "95"}, startMessage, Sector, false},
        {"end angle", Efficiency, {}, {"20", "20"}, endMessage, Sector, false},
        {"end angle, search", SectorSearch, {}, {"30", "10"}, endMessage, Sector, false},
        {"empty length", Efficiency, noLength, {"10", "30"}, LengthMessage, Input, true},
        {"main-panel angle", Efficiency, angleZeroRealGround, upper, PanelAngleMessage, Input,
         true},
        {"main-panel angle, search", SectorSearch, angleZeroRealGround, upper, PanelAngleMessage,
         Input, true},
        {"EPS with ideal ground", Efficiency, epsOneIdealGround, upper, "EPS должно быть больше 1.",
         Input, true},
        {"accuracy, search", SectorSearch, noAccuracy, upper, "Неверное значение точности.", Input,
         true},
        {"rising until the length reaches 0", SectorSearch, RisingTowardsZero(), upper,
         SectorSearchOutOfRange, MessageCause::SearchOutOfRange, true},
        {"a move beyond the longest length", SectorSearch, BeyondTheLongestLength("999.9", "3"),
         upper, SectorSearchOutOfRange, MessageCause::SearchOutOfRange, true},
        {"a step beyond the longest length", SectorSearch, BeyondTheLongestLength("25E-2", "1E300"),
         upper, SectorSearchOutOfRange, MessageCause::SearchOutOfRange, true},
        {"the 1001st pass", SectorSearch, TooSmallAStep(), upper, SectorSearchPassLimit,
         MessageCause::SearchPassLimit, true},
        {"a fault", Efficiency, noRadiatedPower, upper, "Invalid floating point operation", Fault,
         true},
        {"a fault, search", SectorSearch, noRadiatedPower, upper,
         "Invalid floating point operation", Fault, true},
        {"the first move reaches 0 before the overflowing ground is met", SectorSearch,
         absurdGroundBackwards, upper, SectorSearchOutOfRange, MessageCause::SearchOutOfRange,
         true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ResetProgramState();
        const std::optional<CommandMessage> message = MessageOf(row.command(row.texts, row.sector));
        ASSERT_TRUE(message);
        EXPECT_EQ(MessageText(message->id), row.expectedMessage);
        EXPECT_EQ(message->cause, row.expectedCause);
        const double expectedTheta0 =
            row.expectedSectorStored ? Degrees(row.sector.Theta0Field) : 0;
        const double expectedTheta1 =
            row.expectedSectorStored ? Degrees(row.sector.Theta1Field) : 20;
        EXPECT_EQ(SectorTheta0, expectedTheta0);
        EXPECT_EQ(SectorTheta1, expectedTheta1);
        EXPECT_FALSE(CalcDone);
    }
}

TEST_F(EfficiencyWindowCommands, CommaLocale) {
    const CommandOutcome outcome = SectorEfficiencyCalculation({}, {"0,5", "20,5"}, ',');
    const CommandResult* result = std::get_if<CommandResult>(&outcome);
    ASSERT_TRUE(result) << ShownText(outcome);
    EXPECT_EQ(result->lines[1], "Outer arc level: 0,78 dBi;");
    EXPECT_EQ(SectorTheta0, 0.5);
    EXPECT_EQ(SectorTheta1, 20.5);
}

class CommandFiguresTest : public FreshProgramState {};

bool Shows(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

// The unrounded figures give the lines' numbers when rounded like them.
TEST_F(CommandFiguresTest, RoundToTheNumbersOfTheLines) {
    const SectorTexts sector;
    const struct {
        const char* name;
        std::function<CommandOutcome()> run;
        bool search;
        bool efficiency;
    } commands[] = {
        {"gain", [] { return Calculate({}); }, false, false},
        {"max-gain", [] { return Search({}); }, true, false},
        {"efficiency", [&] { return Efficiency({}, sector); }, false, true},
        {"max-efficiency", [&] { return SectorSearch({}, sector); }, true, true},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        const CommandOutcome outcome = command.run();
        const CommandResult* result = std::get_if<CommandResult>(&outcome);
        ASSERT_TRUE(result) << ShownText(outcome);
        const Lines& lines = result->lines;
        const CommandFigures& figures = result->figures;
        EXPECT_TRUE(Shows(lines[0], "Ga = " + FormatFixed(figures.gainDbi, 10, 7, '.') + " dBi"));
        EXPECT_TRUE(Shows(lines[1], FormatFixed(figures.pattern.maxGainDbi, 5, 2, '.') + " dBi"));
        EXPECT_EQ(figures.pattern.maxGainDbi, result->OuterArcLevel);
        EXPECT_EQ(figures.resistanceKind, "Zre");
        if (command.search) {
            ASSERT_TRUE(figures.lengthWl && figures.passes);
            EXPECT_EQ(FormatFixed(*figures.lengthWl, 10, 7, '.'), result->lengthText);
            EXPECT_GT(*figures.passes, 1u);
            EXPECT_LE(*figures.passes, ClimbPassLimit);
        } else {
            EXPECT_TRUE(Shows(lines[0], "Zre = " + FormatFixed(figures.resistanceOhm, 12, 7, '.')));
            EXPECT_FALSE(figures.lengthWl || figures.passes);
        }
        ASSERT_EQ(figures.efficiencyPct.has_value(), command.efficiency);
        if (command.efficiency) {
            EXPECT_TRUE(
                Shows(lines[2], ") = " + FormatFixed(*figures.efficiencyPct, 3, 0, '.') + " %"));
        }
    }
}

}  // namespace
}  // namespace quandrel
