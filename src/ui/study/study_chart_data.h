#pragma once

#include <QString>

#include "studies/study.h"
#include "ui/study/study_bars.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_heat_map.h"
#include "ui/study/study_quantities.h"

namespace quandrel {

// The most values of a second input that a family of curves shows, one line
// each; a grid with more is a map.
constexpr std::size_t FamilyLineLimit = 10;

// What the charts show of a study's rows for one figure, titled `title`: a
// curve for one varied input; for two, a family of curves (one per value of
// the second input, or of the ground where it is either, each named by its
// caption and value in the locale's form) or a heat map (its colour scale
// over the values, at most 40 dB deep for levels); for the ground alone, a
// bar per ground. The optimum is marked in each. The rows may be those of a
// cancelled study: its points not computed are gaps.
CurveData StudyCurveData(const Study& study, const StudyResult& result,
                         const StudyQuantity& quantity, const QString& title);
BarData StudyBarData(const Study& study, const StudyResult& result, const StudyQuantity& quantity,
                     const QString& title);
HeatMapData StudyHeatMapData(const Study& study, const StudyResult& result,
                             const StudyQuantity& quantity, const QString& title);

// The figure at each point of the grid, none where the point has no figures
// (refused, faulted, or not computed before a cancel).
std::vector<std::optional<double>> QuantityValues(const Study& study, const StudyResult& result,
                                                  const StudyQuantity& quantity);

}  // namespace quandrel
