#include "ui/study/study_chart_data.h"

#include <algorithm>

namespace quandrel {

namespace {

// A colour scale of levels spans at most this many decibels below the best,
// so that the floor of a vanishing gain does not wash out the rest.
constexpr double LevelSpanDb = 40;

}  // namespace

std::vector<std::optional<double>> QuantityValues(const Study& study, const StudyResult& result,
                                                  const StudyQuantity& quantity) {
    std::vector<std::optional<double>> values(StudyPointCount(study));
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        if (result.rows[i].figures) values[i] = quantity.value(*result.rows[i].figures);
    }
    return values;
}

CurveData StudyCurveData(const Study& study, const StudyResult& result,
                         const StudyQuantity& quantity, const QString& title) {
    CurveData curve;
    // The curves run along the first input, one for each value of the second;
    // along the other input where the first is the ground.
    curve.linesSlowest = study.axes.size() == 2 && VariesGround(study.axes[0].input);
    const StudyAxis& along = study.axes[curve.linesSlowest ? 1 : 0];
    const StudyAxis* across =
        study.axes.size() == 2 ? &study.axes[curve.linesSlowest ? 0 : 1] : nullptr;
    for (std::size_t i = 0; i < along.count; ++i) curve.x.push_back(StudyAxisValue(along, i));
    const std::vector<std::optional<double>> values = QuantityValues(study, result, quantity);
    curve.lines.resize(across != nullptr ? across->count : 1);
    for (std::size_t l = 0; l < curve.lines.size(); ++l) {
        CurveLine& line = curve.lines[l];
        line.name = across == nullptr ? title
                                      : StudyInputCaption(across->input) + QStringLiteral(" = ") +
                                            StudyValueShown(*across, StudyAxisValue(*across, l));
        line.y.reserve(along.count);
        for (std::size_t i = 0; i < along.count; ++i) line.y.push_back(values[curve.IndexOf(l, i)]);
    }
    curve.xTitle = StudyInputCaption(along.input);
    curve.yTitle = title;
    curve.best = BestPoint(values, quantity.best);
    return curve;
}

BarData StudyBarData(const Study& study, const StudyResult& result, const StudyQuantity& quantity,
                     const QString& title) {
    BarData bars;
    const StudyAxis& grounds = study.axes[0];
    for (std::size_t i = 0; i < grounds.count; ++i)
        bars.categories << StudyValueShown(grounds, StudyAxisValue(grounds, i));
    bars.values = QuantityValues(study, result, quantity);
    bars.categoryTitle = StudyInputCaption(grounds.input);
    bars.valueTitle = title;
    bars.best = BestPoint(bars.values, quantity.best);
    return bars;
}

HeatMapData StudyHeatMapData(const Study& study, const StudyResult& result,
                             const StudyQuantity& quantity, const QString& title) {
    HeatMapData map;
    const StudyAxis& across = study.axes[0];
    const StudyAxis& up = study.axes[1];
    map.columns = static_cast<int>(across.count);
    map.rows = static_cast<int>(up.count);
    map.xFirst = across.from;
    map.xLast = across.to;
    map.yFirst = up.from;
    map.yLast = up.to;
    map.xTitle = StudyInputCaption(across.input);
    map.yTitle = StudyInputCaption(up.input);
    map.valueTitle = title;
    map.valueDecimals = quantity.decimals;
    map.values = QuantityValues(study, result, quantity);
    bool any = false;
    for (const std::optional<double>& value : map.values) {
        if (!value) continue;
        map.low = any ? std::min(map.low, *value) : *value;
        map.high = any ? std::max(map.high, *value) : *value;
        any = true;
    }
    if (quantity.decibels) map.low = std::max(map.low, map.high - LevelSpanDb);
    map.best = BestPoint(map.values, quantity.best);
    return map;
}

}  // namespace quandrel
