#include "ui/study/study_range_fields.h"

#include <QLineEdit>

#include "platform/decimal_separator.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

// The range each input starts with when it is chosen: the lengths and heights
// users try first, the angles of DX and short-range work, the HF bands, the
// soils from dry sand to sea water.
struct DefaultRange {
    StudyInput input;
    double from;
    double to;
    int count;
};

constexpr DefaultRange DefaultRanges[] = {
    {StudyInput::Length, 0.05, 1, 96}, {StudyInput::Height, 0, 2, 101},
    {StudyInput::Angle, 1, 89, 89},    {StudyInput::Freq, 1, 30, 59},
    {StudyInput::Eps, 2, 80, 79},      {StudyInput::Sigma, 0, 0.05, 51},
};

std::string TextOf(const QLineEdit* field) {
    return field->text().toStdString();
}

}  // namespace

void FillDefaultRange(const StudyRangeFields& fields, StudyInput input) {
    const char separator = SystemDecimalSeparator();
    for (const DefaultRange& range : DefaultRanges) {
        if (range.input != input) continue;
        fields.from->setText(QString::fromStdString(FormatGeneral(range.from, separator)));
        fields.to->setText(QString::fromStdString(FormatGeneral(range.to, separator)));
        fields.count->setText(QString::number(range.count));
    }
}

std::variant<StudyAxis, std::string> ReadRange(const StudyRangeFields& fields, StudyInput input) {
    const char separator = SystemDecimalSeparator();
    const std::optional<double> from = ParseNumber(TextOf(fields.from), separator);
    const std::optional<double> to = ParseNumber(TextOf(fields.to), separator);
    const std::optional<std::size_t> count = ParseStudyCount(TextOf(fields.count));
    const std::string whose = fields.whose;
    if (!from) return "Неверное начальное значение диапазона" + whose + ".";
    if (!to) return "Неверное конечное значение диапазона" + whose + ".";
    if (*from == *to) return "Начало и конец диапазона" + whose + " совпадают.";
    if (!count || *count < 2) {
        return "Число точек" + whose + " должно быть целым, от 2 до " +
               std::to_string(StudyPointLimit) + ".";
    }
    return StudyAxis{input, *from, *to, *count};
}

}  // namespace quandrel
