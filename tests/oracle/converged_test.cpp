// The figures of long wires and great heights against the converged integral:
// each shown resistance, gain, outer arc level and efficiency within one unit
// of its last digit of the value the integrals converge to. That value is the
// closed form of the total power at H = 0 (closed_form.h) and otherwise the
// 50-digit model over twice the program's intervals, whose aliasing is gone
// wherever the program's is and whose zenith term is a sixteenth of it.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "closed_form.h"
#include "commands/commands.h"
#include "commands/program_state.h"
#include "oracle_judge.h"

namespace quandrel::oracle {
namespace {

const char* const Lengths[] = {"3", "10.25", "50.25", "100.25", "400.25", "999"};

// The efficiency command's sector: its result holds every figure.
const SectorTexts Sector = {"5", "40"};
const char* const Angles[] = {"13", "60"};
const std::string JudgedEfficiencyAngle = Angles[0];

struct ConvergedPoint {
    Point point;
    CommandOutcome outcome;
    std::uint32_t steps = 0;  // the program's count at the point
};

// StepsAt leaves the program as a fresh window with the point's height typed.
ConvergedPoint EfficiencyRun(const Point& point) {
    ConvergedPoint run{point, {}, StepsAt(point)};
    run.outcome = SectorEfficiencyCalculation(point.Texts(), Sector, '.');
    return run;
}

// The total power the integrals converge to, at the inputs rounded to
// doubles: the same for both grounds and every angle.
Real ConvergedPower(const Point& point, std::uint32_t referenceSteps) {
    if (Real(point.height) == 0) return ResistanceAtGroundLevel(Real(point.length)) * Pi() / 15;
    return RadiatedPower(NearestDoubles(point.Exact()), referenceSteps);
}

// The runs' figures within one unit of the converged ones; the runs of one
// wire (of one length and height, over either ground) follow each other, and
// share its power. Each run's verdict goes to that of its ground: shown[0]
// real, shown[1] ideal.
void JudgeAll(const std::vector<ConvergedPoint>& runs, std::size_t runsPerWire,
              Verdict (&shown)[2]) {
    const std::size_t wires = runs.size() / runsPerWire;
    std::vector<Real> powers(wires);
    Verdict unused;
    JudgeInParallel(
        wires,
        [&](std::size_t w, Verdict&, Verdict&) {
            const ConvergedPoint& run = runs[w * runsPerWire];
            powers[w] = ConvergedPower(run.point, 2 * run.steps);
        },
        unused, unused);
    JudgeInParallel(
        runs.size(),
        [&](std::size_t i, Verdict& real, Verdict& ideal) {
            const ConvergedPoint& run = runs[i];
            Verdict& s = run.point.ideal ? ideal : real;
            const std::string where = run.point.Describe();
            const CommandResult* result = std::get_if<CommandResult>(&run.outcome);
            if (result == nullptr) {
                ++s.figures;
                s.wrong.push_back(where + ": " +
                                  MessageText(std::get<CommandMessage>(run.outcome).id));
                return;
            }
            Models models(run.point.Exact(), 2 * run.steps, powers[i / runsPerWire]);
            JudgeGainResult(where, models, *result, s, nullptr);
            // The efficiency does not depend on the angle: judged once per wire and ground.
            if (run.point.angle != JudgedEfficiencyAngle) return;
            const Real from = Real(Sector.Theta0Field) * Pi() / 180;
            const Real to = Real(Sector.Theta1Field) * Pi() / 180;
            s.Judge(where + " efficiency", Between(result->lines.at(2), " ) = ", " %"), models, 3,
                    0, [&](ModelAt& m) {
                        return 100 * SectorPower(m.In(), from, to, m.Steps()) / m.Power();
                    });
        },
        shown[0], shown[1]);
}

// A verdict of the figures within one unit, for each ground: [0] real, [1] ideal.
struct GroundVerdicts {
    Verdict shown[2] = {Verdict{0, {}, Match::WithinOneUnit}, Verdict{0, {}, Match::WithinOneUnit}};
};

// One height over both grounds, which share each wire's power: CTest runs
// the heights side by side.
class ConvergedFigures : public ::testing::TestWithParam<const char*> {};

// Every length at one height, at a low and a high angle.
TEST_P(ConvergedFigures, AtHeight) {
    const char* const height = GetParam();
    std::vector<ConvergedPoint> runs;
    for (const char* length : Lengths) {
        for (bool ideal : {false, true}) {
            for (const char* angle : Angles) {
                runs.push_back(EfficiencyRun(Point::At(ideal, length, height, angle)));
            }
        }
    }
    GroundVerdicts verdicts;
    JudgeAll(runs, 2 * std::size(Angles), verdicts.shown);
    for (bool ideal : {false, true}) {
        const Verdict& shown = verdicts.shown[ideal];
        std::cout << "converged at height " << height << (ideal ? " ideal" : " real") << ": "
                  << Summary(shown) << "\n";
        EXPECT_TRUE(shown.wrong.empty()) << Summary(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, ConvergedFigures,
                         ::testing::Values("0", "300", "500", "1000", "4217", "10000"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string("H") + info.param;
                         });

// At H = 0 the closed form: the shorter wires too, from the quarter wave to
// the odd quarter waves whose zenith field is largest and the whole ones
// referred to the loop current.
TEST(ConvergedFiguresAtGroundLevel, ShorterWires) {
    std::vector<ConvergedPoint> runs;
    for (bool ideal : {true, false}) {
        for (const char* length :
             {"0.1", "0.25", "0.5", "0.75", "1.75", "5.25", "20.25", "998.75"}) {
            runs.push_back(EfficiencyRun(Point::At(ideal, length, "0", "13")));
        }
    }
    GroundVerdicts verdicts;
    JudgeAll(runs, 1, verdicts.shown);
    // Both grounds in one tally, the ideal's first as the runs are.
    Verdict shown = verdicts.shown[1];
    shown.Add(verdicts.shown[0]);
    std::cout << "closed form at ground level: " << Summary(shown) << "\n";
    EXPECT_TRUE(shown.wrong.empty()) << Summary(shown);
}

}  // namespace
}  // namespace quandrel::oracle
