#include "ui/study/study_quantities.h"

#include <QCoreApplication>

#include "platform/decimal_separator.h"
#include "platform/number_text.h"
#include "ui/ground_menu.h"

namespace quandrel {

namespace {

const char* const QuantityContext = "quandrel::StudyQuantity";

}  // namespace

const std::vector<StudyQuantity>& StudyQuantities() {
    static const std::vector<StudyQuantity> quantities = {
        {QT_TRANSLATE_NOOP("quandrel::StudyQuantity", "Усиление Ga, dBi"),
         [](const CommandFigures& f) { return f.gainDbi; }, BestIs::Highest, 3, true, false},
        {QT_TRANSLATE_NOOP("quandrel::StudyQuantity", "Сопротивление излучения, Ом"),
         [](const CommandFigures& f) { return f.resistanceOhm; }, BestIs::Nowhere, 2, false, false},
        {QT_TRANSLATE_NOOP("quandrel::StudyQuantity", "Максимум диаграммы, dBi"),
         [](const CommandFigures& f) { return f.pattern.maxGainDbi; }, BestIs::Highest, 3, true,
         false},
        {QT_TRANSLATE_NOOP("quandrel::StudyQuantity", "Угол максимума излучения, град."),
         [](const CommandFigures& f) { return f.pattern.takeoffDeg; }, BestIs::Lowest, 2, false,
         false},
        {QT_TRANSLATE_NOOP("quandrel::StudyQuantity", "Ширина лепестка по уровню -3 dB, град."),
         [](const CommandFigures& f) {
             return f.pattern.beamwidthHighDeg - f.pattern.beamwidthLowDeg;
         },
         BestIs::Nowhere, 2, false, false},
        {QT_TRANSLATE_NOOP("quandrel::StudyQuantity", "КПД в секторе углов, %"),
         [](const CommandFigures& f) { return f.efficiencyPct.value_or(0); }, BestIs::Highest, 2,
         false, true},
    };
    return quantities;
}

QString QuantityCaption(const StudyQuantity& quantity) {
    return QCoreApplication::translate(QuantityContext, quantity.caption);
}

QString StudyInputCaption(StudyInput input) {
    return QCoreApplication::translate(StudyInputContext, FactsOf(input).caption);
}

QString StudyValueShown(const StudyAxis& axis, double value) {
    if (VariesGround(axis.input))
        return GroundCaption(*axis.grounds[static_cast<std::size_t>(value)]);
    return QString::fromStdString(FormatGeneral(value, SystemDecimalSeparator()));
}

std::optional<std::size_t> BestPoint(const std::vector<std::optional<double>>& values,
                                     BestIs best) {
    if (best == BestIs::Nowhere) return std::nullopt;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) continue;
        const bool better = !found || (best == BestIs::Highest ? *values[i] > *values[*found]
                                                               : *values[i] < *values[*found]);
        if (better) found = i;
    }
    return found;
}

}  // namespace quandrel
