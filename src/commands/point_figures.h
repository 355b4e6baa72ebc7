#pragma once

#include "commands/commands.h"
#include "commands/input_rules.h"
#include "commands/pattern_figures.h"
#include "commands/pattern_searches.h"
#include "commands/result_lines.h"

namespace quandrel {

// What an evaluation gives of the whole-degree pattern before the peak is
// refined: its maximum (the outer arc level) and the first sample from the
// horizon to the zenith where it lies.
struct PatternSummary {
    double maxGainDbi = 0;
    int highestSample = 0;
};

// The figures at one length, the gain behind them and the total power they
// were formed against.
struct PointFigures {
    CommandFigures figures;
    double gain = 0;
    double power = 0;
};

// How the figures of a command at one point are put together from the model,
// written once for every evaluation of it: the plain routines (the commands,
// the studies) and the studies' vector evaluation (--fast). An evaluation
// gives, called in this order:
//   double TotalPower()                    the total power over ideal ground
//   PatternSummary Pattern(double power)   the whole-degree pattern against it
//   double Gain(double power)              the linear gain at the typed angle
//   RefinedPeak PeakAround(int sample)     only for PatternDetail::Whole
// The total power comes first, then the pattern, as their faults are the ones
// a user meets first; the figures the lines do not show come last, when asked
// for.
template <class Evaluation>
PointFigures FiguresOfPoint(double kL, PatternDetail detail, Evaluation& evaluation) {
    PointFigures point;
    point.power = evaluation.TotalPower();
    const PatternSummary pattern = evaluation.Pattern(point.power);
    point.gain = evaluation.Gain(point.power);
    CommandFigures& figures = point.figures;
    figures.gainDbi = GainLineDbi(point.gain);
    figures.resistanceOhm = RadiationResistance(point.power);
    figures.resistanceKind = ResistanceKind(kL);
    if (detail == PatternDetail::Whole) {
        figures.pattern =
            PatternFiguresOf(pattern.maxGainDbi, evaluation.PeakAround(pattern.highestSample));
    }
    return point;
}

// The figures of the sector efficiency command at the typed length, a study's
// point: those above and, last, the sector's efficiency from
//   double SectorEfficiency(const SectorCheck& sector, double power)
// (the sector's share of the total power, a fraction).
template <class Evaluation>
CommandFigures EfficiencyFiguresOfPoint(double kL, const SectorCheck& sector,
                                        Evaluation& evaluation) {
    PointFigures point = FiguresOfPoint(kL, PatternDetail::Whole, evaluation);
    point.figures.efficiencyPct =
        EfficiencyPercent(evaluation.SectorEfficiency(sector, point.power));
    return point.figures;
}

}  // namespace quandrel
