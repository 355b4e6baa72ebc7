// quandrel-cli study as a script meets it: the CSV and json of a grid, the
// statuses, and each row against the single commands at that point.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"
#include "commands/commands.h"
#include "commands/program_state.h"

namespace quandrel {
namespace {

const std::string Header =
    "gain_dbi,resistance_ohm,resistance_kind,max_gain_dbi,takeoff_deg,efficiency_pct,message";

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

// The efficiency command's figures at a point, as a fresh quandrel-cli
// efficiency run computes them.
CommandFigures EfficiencyFiguresAt(const MainWindowTexts& texts) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(texts.DField, '.');
    const CommandOutcome outcome = SectorEfficiencyCalculation(texts, SectorTexts{}, '.');
    EXPECT_TRUE(outcome.result);
    return outcome.result ? outcome.result->figures : CommandFigures{};
}

TEST(StudyEndToEnd, OneVariedInputAsCsvRowForRow) {
    for (const char* environment : {"", "LC_ALL=ru_RU.UTF-8"}) {
        SCOPED_TRACE(environment);
        const bool comma = *environment != '\0';
        const CliRun run = RunCli({"study", "--vary", comma ? "height=2,5:25:4" : "height=2.5:25:4",
                                   "--length", comma ? "0,3" : "0.3"},
                                  environment);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Lines lines = SplitLines(run.out);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "height," + Header);
        // The heights cross every step-count threshold: 180, 360, 720, 1440.
        const char* heights[] = {"2.5", "10", "17.5", "25"};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(heights[i]);
            const std::vector<std::string> fields = CsvFields(lines[i + 1]);
            ASSERT_EQ(fields.size(), 8u);
            EXPECT_EQ(fields[0], heights[i]);
            MainWindowTexts texts;
            texts.LField = "0.3";
            texts.DField = heights[i];
            const CommandFigures expected = EfficiencyFiguresAt(texts);
            EXPECT_EQ(std::stod(fields[1]), expected.gainDbi);
            EXPECT_EQ(std::stod(fields[2]), expected.resistanceOhm);
            EXPECT_EQ(fields[3], "Zre");
            EXPECT_EQ(std::stod(fields[4]), expected.pattern.maxGainDbi);
            EXPECT_EQ(std::stod(fields[5]), expected.pattern.takeoffDeg);
            EXPECT_EQ(std::stod(fields[6]), *expected.efficiencyPct);
            EXPECT_EQ(fields[7], "");
        }
    }
}

TEST(StudyEndToEnd, TwoVariedInputsAsJsonFirstSlowest) {
    const CliRun run = RunCli({"study", "--vary", "length=0.25:0.5:2", "--vary", "angle=0:30:3",
                               "--format", "json", "--from", "5", "--to", "35"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["command"], "study");
    EXPECT_FALSE(document["inputs"].contains("length_wl"));
    EXPECT_EQ(document["inputs"]["height_wl"], 0.3);
    EXPECT_EQ(document["inputs"]["from_deg"], 5.0);
    EXPECT_EQ(document["vary"][1]["name"], "angle");
    EXPECT_EQ(document["vary"][1]["count"], 3);
    const nlohmann::json& rows = document["rows"];
    ASSERT_EQ(rows.size(), 6u);
    const double lengths[] = {0.25, 0.25, 0.25, 0.5, 0.5, 0.5};
    const double angles[] = {0, 15, 30, 0, 15, 30};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]["length"], lengths[i]);
        EXPECT_EQ(rows[i]["angle"], angles[i]);
        // The angle 0 is refused over real ground; the others have figures.
        EXPECT_EQ(rows[i].contains("message"), angles[i] == 0);
        EXPECT_EQ(rows[i].contains("beamwidth_deg"), angles[i] != 0);
    }
    EXPECT_EQ(rows[4]["resistance_kind"], "Zrad");
    EXPECT_LT(rows[4]["beamwidth_deg"][0], rows[4]["takeoff_deg"]);
    EXPECT_GT(rows[4]["beamwidth_deg"][1], rows[4]["takeoff_deg"]);
}

TEST(StudyEndToEnd, ARefusedPointIsARowWithItsMessage) {
    const CliRun run = RunCli({"study", "--vary", "eps=1:2:2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "1,,,,,,,EPS должно быть больше 1.");
    EXPECT_EQ(CsvFields(lines[2]).size(), 8u);
    EXPECT_EQ(CsvFields(lines[2])[7], "");
}

TEST(StudyEndToEnd, StatusesOfRefusedInputsAndUsage) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int expectedStatus;
        std::string expectedFirstErrorLine;
    } cases[] = {
        {"a fixed input refused",
         {"study", "--vary", "length=0.1:1:3", "--sigma", "-1"},
         1,
         "Неверное значение Sigma."},
        {"the sector refused",
         {"study", "--vary", "length=0.1:1:3", "--from", "30", "--to", "20"},
         1,
         "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)"},
        {"no --vary", {"study"}, 2, "quandrel-cli: --vary is required"},
        {"three --vary",
         {"study", "--vary", "eps=2:3:2", "--vary", "sigma=0:1:2", "--vary", "freq=1:2:2"},
         2,
         "quandrel-cli: --vary is given once or twice"},
        {"one input twice",
         {"study", "--vary", "eps=2:3:2", "--vary", "eps=4:5:2"},
         2,
         "quandrel-cli: --vary: the two inputs must differ"},
        {"a form it cannot read",
         {"study", "--vary", "length=0.1:1"},
         2,
         "quandrel-cli: --vary length=0.1:1: wants NAME=FROM:TO:COUNT"},
        {"a count it cannot read",
         {"study", "--vary", "length=0.1:1:2.5"},
         2,
         "quandrel-cli: --vary length: COUNT must be a whole number from 1 to 1000000: 2.5"},
        {"too many points",
         {"study", "--vary", "length=0.1:1:1001", "--vary", "height=0:1:1000"},
         2,
         "quandrel-cli: --vary: a study has 1 to 1000000 points in all"},
        {"an unknown format",
         {"study", "--vary", "length=0.1:1:3", "--format", "text"},
         2,
         "quandrel-cli: --format: text not in {csv,json}"},
        {"bytes a terminal cannot show",
         {"study", "--vary", "\x1b[31m=1:2:3"},
         2,
         "quandrel-cli: --vary: unknown input '\\x1b[31m' (one of length, height, angle, freq, "
         "eps, sigma)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments);
        EXPECT_EQ(run.status, row.expectedStatus);
        EXPECT_EQ(run.out, "");
        const Lines err = SplitLines(run.err);
        ASSERT_FALSE(err.empty());
        EXPECT_EQ(err[0], row.expectedFirstErrorLine);
        EXPECT_EQ(err.size(), row.expectedStatus == 2 ? 3u : 1u);
    }
}

TEST(StudyEndToEnd, OutputThatCannotBeWrittenIsStatus3) {
    const CliRun run = RunCli({"study", "--vary", "length=0.1:1:3"}, "", "/dev/full");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "quandrel-cli: cannot write the output: No space left on device\n");
}

}  // namespace
}  // namespace quandrel
