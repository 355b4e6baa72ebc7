#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "commands/commands.h"
#include "studies/study_grid.h"

namespace quandrel {

// Where a figure is at its best over a study: the optimum the charts mark.
enum class BestIs { Highest, Lowest, Nowhere };

// A figure the study window can show: its caption (which names its unit),
// how it is taken from a point's figures, and where its optimum lies.
struct StudyQuantity {
    const char* caption;  // the source text, for Qt's translation tools
    double (*value)(const CommandFigures& figures);
    BestIs best;
    int decimals;   // shown in the readout
    bool decibels;  // a level in dB: the colour scale spans at most 40 dB
    bool ofSector;  // the efficiency: its chart title names the sector
};

// Gain, resistance, pattern maximum, takeoff angle, beam width, efficiency,
// in the order of the window's list.
const std::vector<StudyQuantity>& StudyQuantities();

// A quantity's caption in the windows' language.
QString QuantityCaption(const StudyQuantity& quantity);

// The caption of a varied input in the windows' language.
QString StudyInputCaption(StudyInput input);

// A value of an axis as the window shows it: a number in its shortest form
// with the locale's separator, a ground by its caption.
QString StudyValueShown(const StudyAxis& axis, double value);

// The index of the best point (the first of equals), or none where the
// quantity has no optimum or no point has figures.
std::optional<std::size_t> BestPoint(const std::vector<std::optional<double>>& values, BestIs best);

}  // namespace quandrel
