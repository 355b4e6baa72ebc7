#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace quandrel {

// Which points of a curve a plot `columns` pixels wide draws, by index.
struct CurvePoints {
    std::vector<std::vector<std::size_t>> lines;  // each a run of points with values
    std::vector<std::size_t> gaps;                // points marked for having no value
};

// A curve of at most two points per pixel column is drawn whole: a line
// through each run of points with values, a mark for each point without. A
// longer one (its x evenly spaced, as a study's grid is) is drawn from its
// pixel columns, where the x axis spans xLow to xHigh: in each column the
// points of the lowest and the highest value, in the curve's order, so that
// no peak or dip is lost; a line breaks where a whole column has no value,
// and a column with points without one has one mark. `keep` (the optimum) is
// drawn in either case.
CurvePoints PointsToDraw(const std::vector<double>& x, const std::vector<std::optional<double>>& y,
                         double xLow, double xHigh, int columns, std::optional<std::size_t> keep);

}  // namespace quandrel
