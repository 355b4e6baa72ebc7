#include "ui/study/study_quantities.h"

namespace quandrel {

const std::vector<StudyQuantity>& StudyQuantities() {
    static const std::vector<StudyQuantity> quantities = {
        {QStringLiteral("Усиление Ga, dBi"), [](const CommandFigures& f) { return f.gainDbi; },
         BestIs::Highest, 3, true, false},
        {QStringLiteral("Сопротивление излучения, Ом"),
         [](const CommandFigures& f) { return f.resistanceOhm; }, BestIs::Nowhere, 2, false, false},
        {QStringLiteral("Максимум диаграммы, dBi"),
         [](const CommandFigures& f) { return f.pattern.maxGainDbi; }, BestIs::Highest, 3, true,
         false},
        {QStringLiteral("Угол максимума излучения, град."),
         [](const CommandFigures& f) { return f.pattern.takeoffDeg; }, BestIs::Lowest, 2, false,
         false},
        {QStringLiteral("Ширина лепестка по уровню -3 dB, град."),
         [](const CommandFigures& f) {
             return f.pattern.beamwidthHighDeg - f.pattern.beamwidthLowDeg;
         },
         BestIs::Nowhere, 2, false, false},
        {QStringLiteral("КПД в секторе углов, %"),
         [](const CommandFigures& f) { return f.efficiencyPct.value_or(0); }, BestIs::Highest, 2,
         false, true},
    };
    return quantities;
}

QString StudyInputCaption(StudyInput input) {
    switch (input) {
        case StudyInput::Length:
            return QStringLiteral("Длина вибратора, L");
        case StudyInput::Height:
            return QStringLiteral("Высота над землей, L");
        case StudyInput::Angle:
            return QStringLiteral("Угол возвышения, град.");
        case StudyInput::Freq:
            return QStringLiteral("Частота, МГц");
        case StudyInput::Eps:
            return QStringLiteral("EPS");
        case StudyInput::Sigma:
            return QStringLiteral("Sigma, См/м");
    }
    return {};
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
