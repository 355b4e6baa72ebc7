#include "ui/study/curve_points.h"

#include <algorithm>
#include <cmath>

namespace quandrel {

namespace {

constexpr std::size_t None = static_cast<std::size_t>(-1);

// The points of one pixel column gathered so far.
struct Column {
    std::size_t lowest = None;
    std::size_t highest = None;
    std::size_t firstGap = None;
    bool holdsKept = false;
};

}  // namespace

CurvePoints PointsToDraw(const std::vector<double>& x, const std::vector<std::optional<double>>& y,
                         double xLow, double xHigh, int columns, std::optional<std::size_t> keep) {
    const std::size_t count = x.size();
    const bool whole = columns < 1 || !(xHigh > xLow) || count <= 2 * std::size_t(columns);
    const double perUnit = whole ? 0 : columns / (xHigh - xLow);
    const auto columnOf = [&](std::size_t i) {
        if (whole) return static_cast<long>(i);
        const double column = std::floor((x[i] - xLow) * perUnit);
        return static_cast<long>(std::clamp(column, 0.0, columns - 1.0));
    };

    CurvePoints points;
    std::vector<std::size_t> line;
    Column column;
    const auto endColumn = [&] {
        if (column.firstGap != None) points.gaps.push_back(column.firstGap);
        if (column.lowest == None) {
            if (!line.empty()) points.lines.push_back(std::move(line));
            line.clear();
            return;
        }
        std::size_t drawn[3] = {column.lowest, column.highest, column.lowest};
        if (column.holdsKept) drawn[2] = *keep;
        std::sort(std::begin(drawn), std::end(drawn));
        for (std::size_t i : drawn) {
            if (line.empty() || line.back() != i) line.push_back(i);
        }
    };
    long current = count > 0 ? columnOf(0) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const long here = columnOf(i);
        if (here != current) {
            endColumn();
            column = Column{};
            current = here;
        }
        if (!y[i]) {
            if (column.firstGap == None) column.firstGap = i;
            continue;
        }
        if (column.lowest == None || *y[i] < *y[column.lowest]) column.lowest = i;
        if (column.highest == None || *y[i] > *y[column.highest]) column.highest = i;
        if (keep == i) column.holdsKept = true;
    }
    if (count > 0) endColumn();
    if (!line.empty()) points.lines.push_back(std::move(line));
    return points;
}

}  // namespace quandrel
