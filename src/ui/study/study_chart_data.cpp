#include "ui/study/study_chart_data.h"

#include <algorithm>

namespace quandrel {

namespace {

// A colour scale of levels spans at most this many decibels below the best,
// so that the floor of a vanishing gain does not wash out the rest.
constexpr double LevelSpanDb = 40;

}  // namespace

std::vector<std::optional<double>> QuantityValues(const StudyResult& result,
                                                  const StudyQuantity& quantity) {
    std::vector<std::optional<double>> values;
    values.reserve(result.rows.size());
    for (const StudyRow& row : result.rows) {
        if (row.figures) {
            values.push_back(quantity.value(*row.figures));
        } else {
            values.emplace_back();
        }
    }
    return values;
}

CurveData StudyCurveData(const Study& study, const StudyResult& result,
                         const StudyQuantity& quantity, const QString& title) {
    CurveData curve;
    for (const StudyRow& row : result.rows) curve.x.push_back(row.values[0]);
    curve.y = QuantityValues(result, quantity);
    curve.xTitle = StudyInputCaption(study.axes[0].input);
    curve.yTitle = title;
    curve.best = BestPoint(curve.y, quantity.best);
    return curve;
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
    map.values = QuantityValues(result, quantity);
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
