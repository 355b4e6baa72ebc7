// Runs the built quandrel-cli and checks what a script sees: exit status,
// standard output and standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "commands/commands.h"
#include "commands/program_state.h"
#include "model/integration_steps.h"

namespace quandrel {
namespace {

TEST(CliEndToEnd, CommandsPrintTheMemoLines) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        Lines expected;
        const char* environment = "";
    } cases[] = {
        {"gain with the initial texts",
         {"gain"},
         {"Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;",
          "Outer arc level: 0.78 dBi. DblClick here for efficiency."}},
        {"gain over ideal ground",
         {"gain", "--ideal", "--angle", "13"},
         {"Ga = 6.3953614 dBi;   Zre = 18.7984556 Ohm;",
          "Outer arc level: 8.05 dBi. DblClick here for efficiency."}},
        {"max-gain",
         {"max-gain"},
         {"Lopt = 0.4960512 lambda;   Ga = 1.0322884 dBi", "Outer arc level: 1.03 dBi"}},
        {"efficiency",
         {"efficiency"},
         {"Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;", "Outer arc level: 0.78 dBi;",
          "Efficiency ( 0 - 20 ) = 14 %"}},
        {"max-efficiency",
         {"max-efficiency"},
         {"Lopt = 0.5147392 lambda;   Ga = 1.0279734 dBi", "Outer arc level: 1.03 dBi",
          "Efficiency ( 0 - 20 ) = 15 %"}},
        {"comma locale",
         {"gain", "--length", "0,25"},
         {"Ga = 0,6239991 dBi;   Zre = 18,7984556 Ohm;",
          "Outer arc level: 0,78 dBi. DblClick here for efficiency."},
         "LC_ALL=ru_RU.UTF-8"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments, row.environment);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, Joined(row.expected));
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliEndToEnd, MessagesGoAloneToStandardError) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string expectedMessage;
    } cases[] = {
        {"a rule",
         {"gain", "--angle", "90"},
         "Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и "
         "всегда <90 град)."},
        {"pattern fails like gain",
         {"pattern", "--length", "0"},
         "Неверное значение длины вибратора."},
        {"a search",
         {"max-gain", "--step", "1E-4"},
         "Максимум не найден. Попробуйте увеличить начальный шаг или искать его при другом угле "
         "возвышения."},
        {"the sector",
         {"efficiency", "--from", "20"},
         "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)"},
        {"a floating-point fault", {"gain", "--eps", "1E200"}, "Floating point overflow"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, row.expectedMessage + "\n");
    }
}

TEST(CliEndToEnd, UsageErrorsAndHelp) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string expectedFirstErrorLine;
    } cases[] = {
        {"unknown option",
         {"gain", "--bogus"},
         "quandrel-cli: The following argument was not expected: --bogus"},
        {"missing text", {"max-gain", "--step"}, "quandrel-cli: --step: 1 required TEXT missing"},
        {"unknown command", {"plot"}, "quandrel-cli: unknown command: plot"},
        {"no command", {}, "quandrel-cli: no command given"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const Lines err = SplitLines(run.err);
        ASSERT_GE(err.size(), 2u);
        EXPECT_EQ(err[0], row.expectedFirstErrorLine);
        EXPECT_EQ(err[1].rfind("Usage: quandrel-cli COMMAND", 0), 0u);
    }
    const CliRun help = RunCli({"max-gain", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: quandrel-cli max-gain [OPTIONS]"), std::string::npos);
    EXPECT_NE(help.out.find("--accuracy 1E-5"), std::string::npos);
    EXPECT_EQ(help.err, "");
}

// The CSV holds, to the last bit, the table the gain calculation builds.
TEST(CliEndToEnd, PatternRoundTripsTheTable) {
    for (const char* environment : {"", "LC_ALL=ru_RU.UTF-8"}) {
        SCOPED_TRACE(environment);
        const CliRun run = RunCli({"pattern"}, environment);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Lines rows = SplitLines(run.out);
        ASSERT_EQ(rows.size(), 1u + PatternPoints);
        EXPECT_EQ(rows[0], "angle_deg,gain_dbi,radius");
        EXPECT_EQ(rows[1], "0,-200,0");  // real ground: the horizon is at the floor

        ResetProgramState();
        const CommandOutcome expected = GainCalculation({}, '.');
        ASSERT_TRUE(expected.result);
        for (int degree = 0; degree < PatternPoints; ++degree) {
            SCOPED_TRACE(rows[degree + 1]);
            std::istringstream row(rows[degree + 1]);
            std::string angle, gain, radius;
            std::getline(row, angle, ',');
            std::getline(row, gain, ',');
            std::getline(row, radius);
            EXPECT_EQ(angle, std::to_string(degree));
            EXPECT_EQ(std::strtod(gain.c_str(), nullptr), expected.result->gainsDbi[degree]);
            EXPECT_EQ(std::strtod(radius.c_str(), nullptr), expected.result->pattern[degree]);
        }
    }
}

// The height text raises the integration step count as typing it would.
TEST(CliEndToEnd, HeightSetsTheIntegrationSteps) {
    MainWindowTexts tall;
    tall.DField = "100";
    ResetProgramState();
    IntegrationSteps = 1440;
    const CommandOutcome fine = GainCalculation(tall, '.');
    ResetProgramState();
    const CommandOutcome coarse = GainCalculation(tall, '.');
    ASSERT_TRUE(fine.result && coarse.result);
    ASSERT_NE(fine.result->lines, coarse.result->lines);

    const CliRun run = RunCli({"gain", "--height", "100"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Joined(fine.result->lines));
}

}  // namespace
}  // namespace quandrel
