#pragma once

#include <QString>

#include "studies/study.h"
#include "ui/study/study_curve.h"
#include "ui/study/study_heat_map.h"
#include "ui/study/study_quantities.h"

namespace quandrel {

// What the charts show of a study's rows for one figure, titled `title`:
// a curve for one varied input, a heat map for two (its colour scale over the
// values, at most 40 dB deep for levels), the optimum marked in both.
CurveData StudyCurveData(const Study& study, const StudyResult& result,
                         const StudyQuantity& quantity, const QString& title);
HeatMapData StudyHeatMapData(const Study& study, const StudyResult& result,
                             const StudyQuantity& quantity, const QString& title);

// The figure at each point, none where the point has no figures.
std::vector<std::optional<double>> QuantityValues(const StudyResult& result,
                                                  const StudyQuantity& quantity);

}  // namespace quandrel
