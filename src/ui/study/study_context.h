#pragma once

#include <QString>

#include "studies/study_grid.h"

namespace quandrel {

struct StudyQuantity;

// What an exported chart says of itself. The title: the figure over the
// varied input or inputs, "Усиление Ga, dBi в зависимости от: Высота над
// землей, L; Длина вибратора, L" in the windows' language.
QString StudyChartTitle(const Study& study, const QString& quantityTitle);

// Every input the study keeps fixed, with its unit, its value in the
// locale's form ("Длина вибратора, L = 0,25; ...; Частота, МГц = 14"): the
// ground as "земля идеальная" in place of EPS and Sigma over ideal ground,
// a standard ground's name ("Грунт = Средняя земля") after its EPS and Sigma,
// and for the sector's efficiency the sector too.
QString StudyFixedInputs(const Study& study, const StudyQuantity& quantity);

}  // namespace quandrel
