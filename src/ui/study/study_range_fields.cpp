#include "ui/study/study_range_fields.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <string>

#include "platform/decimal_separator.h"
#include "platform/number_text.h"

namespace quandrel {

namespace {

// What refuses a range, in whole sentences for each of the two inputs.
struct RangeRefusals {
    const char* from;
    const char* to;
    const char* sameEnds;
    const char* count;  // %1: the most points a study has
};

const RangeRefusals FirstRangeRefusals = {
    QT_TRANSLATE_NOOP("quandrel::StudyRangeFields", "Неверное начальное значение диапазона."),
    QT_TRANSLATE_NOOP("quandrel::StudyRangeFields", "Неверное конечное значение диапазона."),
    QT_TRANSLATE_NOOP("quandrel::StudyRangeFields", "Начало и конец диапазона совпадают."),
    QT_TRANSLATE_NOOP("quandrel::StudyRangeFields", "Число точек должно быть целым, от 2 до %1."),
};

const RangeRefusals SecondRangeRefusals = {
    QT_TRANSLATE_NOOP("quandrel::StudyRangeFields",
                      "Неверное начальное значение диапазона второй величины."),
    QT_TRANSLATE_NOOP("quandrel::StudyRangeFields",
                      "Неверное конечное значение диапазона второй величины."),
    QT_TRANSLATE_NOOP("quandrel::StudyRangeFields",
                      "Начало и конец диапазона второй величины совпадают."),
    QT_TRANSLATE_NOOP("quandrel::StudyRangeFields",
                      "Число точек второй величины должно быть целым, от 2 до %1."),
};

QString Refusal(const char* text) {
    return QCoreApplication::translate("quandrel::StudyRangeFields", text);
}

std::string TextOf(const QLineEdit* field) {
    return field->text().toStdString();
}

}  // namespace

void FillDefaultRange(const StudyRangeFields& fields, StudyInput input) {
    if (VariesGround(input)) {
        fields.from->clear();
        fields.to->clear();
        fields.count->setText(QString::number(GroundPresets().size()));
        return;
    }
    const char separator = SystemDecimalSeparator();
    const StudyRange& range = FactsOf(input).firstRange;
    fields.from->setText(QString::fromStdString(FormatGeneral(range.from, separator)));
    fields.to->setText(QString::fromStdString(FormatGeneral(range.to, separator)));
    fields.count->setText(QString::number(range.count));
}

std::variant<StudyAxis, QString> ReadRange(const StudyRangeFields& fields, StudyInput input) {
    if (VariesGround(input)) {
        std::vector<const GroundPreset*> all;
        for (const GroundPreset& preset : GroundPresets()) all.push_back(&preset);
        return GroundAxis(std::move(all));
    }
    const char separator = SystemDecimalSeparator();
    const std::optional<double> from = ParseNumber(TextOf(fields.from), separator);
    const std::optional<double> to = ParseNumber(TextOf(fields.to), separator);
    const std::optional<std::size_t> count = ParseStudyCount(TextOf(fields.count));
    const RangeRefusals& refusals = fields.second ? SecondRangeRefusals : FirstRangeRefusals;
    if (!from) return Refusal(refusals.from);
    if (!to) return Refusal(refusals.to);
    if (*from == *to) return Refusal(refusals.sameEnds);
    if (!count || *count < 2) {
        return Refusal(refusals.count).arg(static_cast<qulonglong>(StudyPointLimit));
    }
    return StudyAxis{input, *from, *to, *count};
}

}  // namespace quandrel
