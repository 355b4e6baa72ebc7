#include "ui/study/study_context.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/decimal_separator.h"
#include "platform/number_text.h"
#include "ui/study/study_quantities.h"

namespace quandrel {

namespace {

const char* const Context = "quandrel::StudyContext";

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// A text the study has read, in the shortest form of the number read.
QString Value(const std::string& text, char separator) {
    return QString::fromStdString(
        FormatGeneral(ParseNumber(text, separator).value_or(0), separator));
}

}  // namespace

QString StudyChartTitle(const Study& study, const QString& quantityTitle) {
    QStringList inputs;
    for (const StudyAxis& axis : study.axes) inputs << StudyInputCaption(axis.input);
    return Translated(QT_TRANSLATE_NOOP("quandrel::StudyContext", "%1 в зависимости от: %2"))
        .arg(quantityTitle, inputs.join(QStringLiteral("; ")));
}

QString StudyFixedInputs(const Study& study, const StudyQuantity& quantity) {
    const char separator = SystemDecimalSeparator();
    const bool ideal = study.base.IdealGNDCheckBox;
    QStringList fixed;
    for (StudyInput input : AllStudyInputs()) {
        if (StudyVaries(study, input)) continue;
        if (ideal && (input == StudyInput::Eps || input == StudyInput::Sigma)) continue;
        fixed << StudyInputCaption(input) + QStringLiteral(" = ") +
                     Value(study.base.*StudyInputField(input).text, separator);
    }
    if (ideal) fixed << Translated(QT_TRANSLATE_NOOP("quandrel::StudyContext", "земля идеальная"));
    if (quantity.ofSector) {
        fixed << Translated(QT_TRANSLATE_NOOP("quandrel::StudyContext", "сектор %1–%2 град."))
                     .arg(Value(study.sector.Theta0Field, separator),
                          Value(study.sector.Theta1Field, separator));
    }
    return fixed.join(QStringLiteral("; "));
}

}  // namespace quandrel
