#include "studies/study.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "commands/program_state.h"
#include "fresh_program_state.h"
#include "message_texts.h"
#include "model/integration_steps.h"
#include "studies/study_csv.h"

namespace quandrel {
namespace {

using StudyEngine = FreshProgramState;

const std::string AngleMessage =
    "Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и всегда "
    "<90 град).";

void ExpectSameFigures(const CommandFigures& actual, const CommandFigures& expected) {
    EXPECT_EQ(actual.gainDbi, expected.gainDbi);
    EXPECT_EQ(actual.resistanceOhm, expected.resistanceOhm);
    EXPECT_EQ(actual.resistanceKind, expected.resistanceKind);
    EXPECT_EQ(actual.pattern.maxGainDbi, expected.pattern.maxGainDbi);
    EXPECT_EQ(actual.pattern.takeoffDeg, expected.pattern.takeoffDeg);
    EXPECT_EQ(actual.pattern.beamwidthLowDeg, expected.pattern.beamwidthLowDeg);
    EXPECT_EQ(actual.pattern.beamwidthHighDeg, expected.pattern.beamwidthHighDeg);
    EXPECT_EQ(actual.efficiencyPct, expected.efficiencyPct);
}

void ExpectSameRows(const std::vector<StudyRow>& actual, const std::vector<StudyRow>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_EQ(actual[i].values, expected[i].values);
        EXPECT_EQ(actual[i].message, expected[i].message);
        ASSERT_EQ(actual[i].figures.has_value(), expected[i].figures.has_value());
        if (actual[i].figures) ExpectSameFigures(*actual[i].figures, *expected[i].figures);
    }
}

// What the single commands give at a point when run as a fresh program does:
// start values, then the height text as one change of the height field.
CommandOutcome FreshEfficiencyCommand(const MainWindowTexts& texts, const SectorTexts& sector) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(texts.DField, '.');
    return SectorEfficiencyCalculation(texts, sector, '.');
}
CommandOutcome FreshGainCommand(const MainWindowTexts& texts) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(texts.DField, '.');
    return GainCalculation(texts, '.');
}

MainWindowTexts Ideal() {
    MainWindowTexts texts;
    texts.IdealGNDCheckBox = true;
    return texts;
}

MainWindowTexts AtGroundLevel() {
    MainWindowTexts texts;
    texts.DField = "0";
    return texts;
}

TEST_F(StudyEngine, ARowIsWhatTheCommandsGiveAtThatPoint) {
    const struct {
        const char* name;
        Study study;
        std::vector<std::string> expectedMessages;  // one per point, empty for figures
    } cases[] = {
        {"lengths over real ground",
         {{}, {"5", "30"}, {{StudyInput::Length, 0.1, 0.7, 3}}},
         {"", "", ""}},
        {"heights over ideal ground",
         {Ideal(), {}, {{StudyInput::Height, 0, 2.5, 3}}},
         {"", "", ""}},
        {"a half wave names Zrad", {{}, {}, {{StudyInput::Length, 0.5, 1, 2}}}, {"", ""}},
        {"180 steps up to a height of 3", {{}, {}, {{StudyInput::Height, 3, 3, 1}}}, {""}},
        {"360 steps above 3", {{}, {}, {{StudyInput::Height, 3.5, 3.5, 1}}}, {""}},
        {"720 steps above 10", {{}, {}, {{StudyInput::Height, 15, 15, 1}}}, {""}},
        {"1440 steps above 20", {Ideal(), {}, {{StudyInput::Height, 25, 25, 1}}}, {""}},
        {"ground and frequency",
         {{}, {}, {{StudyInput::Eps, 4, 20, 2}, {StudyInput::Freq, 3.5, 28, 2}}},
         {"", "", "", ""}},
        {"conductivity", {{}, {}, {{StudyInput::Sigma, 0, 0.1, 2}}}, {"", ""}},
        {"a refused point", {{}, {}, {{StudyInput::Angle, 0, 10, 2}}}, {AngleMessage, ""}},
        {"a faulted point",
         {AtGroundLevel(), {}, {{StudyInput::Length, 1e-200, 0.25, 2}}},
         {"Invalid floating point operation", ""}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The program-wide count is left high: the points must not read it.
        IntegrationSteps = 1440;
        ParallelControl control;
        const StudyResult result = RunStudy(row.study, '.', control);
        ASSERT_FALSE(result.cancelled);
        ASSERT_EQ(result.rows.size(), row.expectedMessages.size());
        for (std::size_t i = 0; i < result.rows.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            const StudyRow& point = result.rows[i];
            const MainWindowTexts texts = StudyPointTexts(row.study, i, '.');
            EXPECT_EQ(TextOr(point.message), row.expectedMessages[i]);
            const CommandOutcome efficiency = FreshEfficiencyCommand(texts, row.study.sector);
            if (point.figures) {
                const CommandResult* single = std::get_if<CommandResult>(&efficiency);
                ASSERT_TRUE(single);
                ExpectSameFigures(*point.figures, single->figures);
            } else {
                const CommandOutcome gain = FreshGainCommand(texts);
                const CommandMessage* message = std::get_if<CommandMessage>(&gain);
                ASSERT_TRUE(message);
                EXPECT_EQ(point.message, message->id);
            }
        }
    }
}

// A grid with refused points (the angle 0 over real ground) and every step
// count but the highest.
Study MixedGrid() {
    return {{}, {"3", "25"}, {{StudyInput::Height, 0, 12, 13}, {StudyInput::Angle, 0, 40, 9}}};
}

// Either evaluation: the vectorised one keeps sample tables per thread, which
// must not carry anything from one point to the next but the tables.
TEST_F(StudyEngine, RowsDoNotDependOnTheThreadCount) {
    for (StudyEvaluation evaluation : {StudyEvaluation::Plain, StudyEvaluation::Vectorised}) {
        SCOPED_TRACE(evaluation == StudyEvaluation::Plain ? "plain" : "vectorised");
        Study study = MixedGrid();
        study.evaluation = evaluation;
        ParallelControl oneThread;
        oneThread.threads = 1;
        const StudyResult alone = RunStudy(study, '.', oneThread);
        ASSERT_EQ(alone.rows.size(), 13u * 9u);
        for (unsigned threads : {2u, 7u, 0u}) {
            SCOPED_TRACE(threads);
            ParallelControl control;
            control.threads = threads;
            const StudyResult parallel = RunStudy(study, '.', control);
            EXPECT_FALSE(parallel.cancelled);
            ExpectSameRows(parallel.rows, alone.rows);
        }
    }
}

// A vectorised study: every message the plain one's (refusals and faults
// alike), the takeoff angle and the -3 dB interval the very same, the other
// figures within 1e-13 relative.
TEST_F(StudyEngine, VectorisedRowsAreThePlainOnesWithinTheBound) {
    MainWindowTexts hugePermittivity;
    hugePermittivity.EPSField = "1E200";
    const struct {
        Study study;
        const char* fault;  // the message of the first point, where it faults
    } cases[] = {
        {MixedGrid(), nullptr},
        {{AtGroundLevel(), {}, {{StudyInput::Length, 1e-200, 0.25, 2}}},
         "Invalid floating point operation"},
        {{hugePermittivity, {}, {{StudyInput::Length, 0.1, 0.3, 2}}}, "Floating point overflow"},
        {{Ideal(),
          {"10", "60"},
          {{StudyInput::Length, 0.05, 2, 9}, {StudyInput::Height, 0, 30, 4}}},
         nullptr},
    };
    for (const auto& row : cases) {
        Study study = row.study;
        const StudyResult plain = RunStudy(study, '.', {});
        if (row.fault != nullptr) {
            EXPECT_EQ(TextOr(plain.rows.at(0).message), row.fault);
        }
        study.evaluation = StudyEvaluation::Vectorised;
        const StudyResult vectorised = RunStudy(study, '.', {});
        ASSERT_EQ(vectorised.rows.size(), plain.rows.size());
        for (std::size_t i = 0; i < plain.rows.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            const StudyRow& v = vectorised.rows[i];
            const StudyRow& p = plain.rows[i];
            EXPECT_EQ(v.message, p.message);
            ASSERT_EQ(v.figures.has_value(), p.figures.has_value());
            if (!p.figures) continue;
            EXPECT_EQ(v.figures->pattern.takeoffDeg, p.figures->pattern.takeoffDeg);
            EXPECT_EQ(v.figures->pattern.beamwidthLowDeg, p.figures->pattern.beamwidthLowDeg);
            EXPECT_EQ(v.figures->pattern.beamwidthHighDeg, p.figures->pattern.beamwidthHighDeg);
            EXPECT_EQ(v.figures->resistanceKind, p.figures->resistanceKind);
            for (const auto& [fast, slow] :
                 {std::pair{v.figures->gainDbi, p.figures->gainDbi},
                  {v.figures->resistanceOhm, p.figures->resistanceOhm},
                  {v.figures->pattern.maxGainDbi, p.figures->pattern.maxGainDbi},
                  {*v.figures->efficiencyPct, *p.figures->efficiencyPct}}) {
                EXPECT_NEAR(fast, slow, 1e-13 * std::fmax(1.0, std::fabs(slow)));
            }
        }
    }
}

TEST_F(StudyEngine, CancelStopsEarlyAndSaysSo) {
    Study study;
    study.axes = {{StudyInput::Length, 0.05, 1, 201}, {StudyInput::Height, 0, 2, 201}};
    std::atomic<bool> cancel{false};
    ParallelControl control;
    control.threads = 4;
    control.cancel = &cancel;
    control.progress = [&](std::size_t, std::size_t) { cancel = true; };
    const StudyResult result = RunStudy(study, '.', control);
    EXPECT_TRUE(result.cancelled);
    ASSERT_GT(result.rows.size(), 0u);
    EXPECT_LT(result.rows.size(), StudyPointCount(study) / 10);
    // The rows kept are the first points of the grid, every one of them
    // computed: no point among them was skipped.
    std::vector<StudyRow> expected;
    for (std::size_t i = 0; i < result.rows.size(); ++i)
        expected.push_back(ComputeStudyPoint(study, i, '.'));
    ExpectSameRows(result.rows, expected);
}

// A grid long enough that its points outlast the start of its threads many
// times over, and more than the rows a streamed study holds.
Study LongGrid() {
    return {{}, {}, {{StudyInput::Length, 0.05, 1, 40}, {StudyInput::Height, 0, 2, 400}}};
}

// A streamed study hands its rows on in grid order while it runs: the first
// row reaches the sink while most points are still to come, and the rows are
// those of a study on one thread.
TEST_F(StudyEngine, StreamedRowsComeInGridOrderWhileTheStudyRuns) {
    const Study study = LongGrid();
    ParallelControl oneThread;
    oneThread.threads = 1;
    const StudyResult alone = RunStudy(study, '.', oneThread);
    std::atomic<std::size_t> done{0};
    ParallelControl control;
    control.threads = 4;
    control.progress = [&](std::size_t count, std::size_t) { done = count; };
    std::vector<StudyRow> streamed;
    std::size_t doneAtFirstRow = 0;
    const StudyStreamEnd end = StreamStudy(study, '.', control, [&](StudyRow&& row) {
        if (streamed.empty()) doneAtFirstRow = done;
        streamed.push_back(std::move(row));
        return true;
    });
    EXPECT_FALSE(end.cancelled || end.stopped);
    EXPECT_EQ(end.rows, StudyPointCount(study));
    EXPECT_LT(doneAtFirstRow, StudyPointCount(study) / 2);
    ExpectSameRows(streamed, alone.rows);
}

// While the sink takes no row, the study computes no further than the rows
// it may hold: its memory does not grow with the grid.
TEST_F(StudyEngine, AStalledSinkHoldsTheStudyWithinItsWindow) {
    const Study study = LongGrid();
    ASSERT_GT(StudyPointCount(study), 2 * StudyRowWindow);
    std::atomic<std::size_t> done{0};
    ParallelControl control;
    control.threads = 4;
    control.progress = [&](std::size_t count, std::size_t) { done = count; };
    std::size_t doneWhileStalled = 0;
    StreamStudy(study, '.', control, [&](StudyRow&&) {
        if (doneWhileStalled != 0) return true;
        // The first row waits until the count of points done stands still.
        for (std::size_t last = 0; done != last || last == 0;) {
            last = done;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        doneWhileStalled = done;
        return true;
    });
    // The progress is told every few points: a few more may be done than told.
    EXPECT_LE(doneWhileStalled, StudyRowWindow + control.threads);
}

// A sink that refuses a row (its output failed) stops the study there.
TEST_F(StudyEngine, ASinkThatRefusesARowStopsTheStudy) {
    const Study study = LongGrid();
    std::atomic<std::size_t> done{0};
    ParallelControl control;
    control.threads = 4;
    control.progress = [&](std::size_t count, std::size_t) { done = count; };
    std::size_t calls = 0;
    const StudyStreamEnd end =
        StreamStudy(study, '.', control, [&](StudyRow&&) { return ++calls <= 10; });
    EXPECT_TRUE(end.stopped);
    EXPECT_FALSE(end.cancelled);
    EXPECT_EQ(end.rows, 10u);
    EXPECT_EQ(calls, 11u);
    EXPECT_LT(done, StudyPointCount(study) / 2);
}

// Saved after a cancel, a study's CSV still has every point of its grid: the
// rows computed, then each point left out with empty figures and its message.
TEST_F(StudyEngine, ACancelledStudysCsvGoesOnWithThePointsNotComputed) {
    const Study study{{}, {}, {{StudyInput::Length, 0.25, 0.5, 3}, {StudyInput::Angle, 10, 20, 2}}};
    StudyResult result = RunStudy(study, '.', {});
    std::ostringstream whole;
    WriteStudyCsv(whole, study, result);
    result.rows.resize(2);
    result.cancelled = true;
    std::ostringstream cancelled;
    WriteStudyCsv(cancelled, study, result);
    std::istringstream wholeLines(whole.str()), lines(cancelled.str());
    std::vector<std::string> expected, actual;
    for (std::string line; std::getline(wholeLines, line);) expected.push_back(line);
    for (std::string line; std::getline(lines, line);) actual.push_back(line);
    ASSERT_EQ(actual.size(), 7u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(actual[i], expected[i]);
    const char* const values[] = {"0.25,20", "0.375,10", "0.375,20", "0.5,10", "0.5,20"};
    for (std::size_t i = 3; i < 7; ++i) {
        EXPECT_EQ(actual[i],
                  values[i - 2] + std::string(",,,,,,,Точка не вычислена: расчет прерван."));
    }
}

TEST_F(StudyEngine, CsvHasTheVariedColumnsThenTheFigures) {
    const Study study{{}, {}, {{StudyInput::Angle, 0, 10, 2}}};
    const StudyResult result = RunStudy(study, '.', {});
    std::ostringstream csv;
    WriteStudyCsv(csv, study, result);
    std::istringstream lines(csv.str());
    std::string header, refused, computed, rest;
    std::getline(lines, header);
    std::getline(lines, refused);
    std::getline(lines, computed);
    EXPECT_FALSE(std::getline(lines, rest));
    EXPECT_EQ(header,
              "angle,gain_dbi,resistance_ohm,resistance_kind,max_gain_dbi,takeoff_deg,"
              "efficiency_pct,message");
    EXPECT_EQ(refused, "0,,,,,,,\"" + AngleMessage + "\"");
    const CommandFigures& f = *result.rows[1].figures;
    std::ostringstream expected;
    expected.precision(17);
    expected << "10," << f.gainDbi << ',' << f.resistanceOhm << ",Zre," << f.pattern.maxGainDbi
             << ',' << f.pattern.takeoffDeg << ',' << *f.efficiencyPct << ',';
    // The shortest round-trip form and %.17g read back to the same numbers.
    std::istringstream fields(computed), wanted(expected.str());
    for (std::string field, want; std::getline(wanted, want, ',');) {
        ASSERT_TRUE(std::getline(fields, field, ','));
        if (want == "Zre" || want == "10") {
            EXPECT_EQ(field, want);
        } else {
            EXPECT_EQ(std::stod(field), std::stod(want)) << field;
        }
    }
    EXPECT_EQ(computed.back(), ',');

    const Study map{{}, {}, {{StudyInput::Freq, 7, 14, 2}, {StudyInput::Sigma, 0, 1, 2}}};
    std::ostringstream mapCsv;
    WriteStudyCsv(mapCsv, map, RunStudy(map, '.', {}));
    std::istringstream mapLines(mapCsv.str());
    std::getline(mapLines, header);
    EXPECT_EQ(header.substr(0, 20), "freq,sigma,gain_dbi,");
}

}  // namespace
}  // namespace quandrel
