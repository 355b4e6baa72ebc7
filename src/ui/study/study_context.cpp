#include "ui/study/study_context.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/decimal_separator.h"
#include "platform/number_text.h"
#include "ui/ground_menu.h"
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
    const bool groundVaried = StudyVaries(study, StudyInput::Ground);
    for (StudyInput input : AllStudyInputs()) {
        if (StudyVaries(study, input) || VariesGround(input)) continue;
        const bool soil = input == StudyInput::Eps || input == StudyInput::Sigma;
        if (soil && (ideal || groundVaried)) continue;
        fixed << StudyInputCaption(input) + QStringLiteral(" = ") +
                     Value(study.base.*StudyInputField(input).text, separator);
    }
    if (ideal) {
        fixed << Translated(QT_TRANSLATE_NOOP("quandrel::StudyContext", "земля идеальная"));
    } else if (const GroundPreset* preset = GroundPresetMatching(study.base, separator);
               preset != nullptr && !groundVaried) {
        fixed << StudyInputCaption(StudyInput::Ground) + QStringLiteral(" = ") +
                     GroundCaption(*preset);
    }
    if (quantity.ofSector) {
        fixed << Translated(QT_TRANSLATE_NOOP("quandrel::StudyContext", "сектор %1–%2 град."))
                     .arg(Value(study.sector.Theta0Field, separator),
                          Value(study.sector.Theta1Field, separator));
    }
    return fixed.join(QStringLiteral("; "));
}

}  // namespace quandrel
