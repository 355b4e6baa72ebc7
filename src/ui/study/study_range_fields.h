#pragma once

#include <variant>

#include <QString>

#include "studies/study_grid.h"

class QLineEdit;

namespace quandrel {

// The study window's fields of one varied input; the second input's (the
// map's) messages name it.
struct StudyRangeFields {
    QLineEdit* from;
    QLineEdit* to;
    QLineEdit* count;
    bool second;
};

// Fills the fields with the range `input` starts with when it is chosen; for
// the ground, no ends and the count of the standard grounds, all of which it
// takes.
void FillDefaultRange(const StudyRangeFields& fields, StudyInput input);

// The axis the fields give (read with the locale's decimal separator), or the
// message that refuses them: a start or end that does not convert, equal
// ends, a count that is not a whole number from 2 to StudyPointLimit. The
// ground's axis is every standard ground.
std::variant<StudyAxis, QString> ReadRange(const StudyRangeFields& fields, StudyInput input);

}  // namespace quandrel
