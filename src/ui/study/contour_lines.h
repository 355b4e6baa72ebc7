#pragma once

#include <optional>
#include <vector>

namespace quandrel {

// A piece of a contour line, between two points in the grid's own units:
// x the column and y the row of the cell centres it runs between (0 the
// first), fractions where it crosses between them.
struct ContourSegment {
    double x0, y0, x1, y1;
};

// Where a grid of values (`columns` across, `rows` up, the value of column c
// and row r at c * rows + r) crosses `level`, by marching squares: in each
// square of four neighbouring centres that all have values, the straight
// pieces through the points where its sides cross the level, found by linear
// interpolation; a square whose two diagonals lie on opposite sides is split
// as the mean of its corners says. Nothing crosses a square with a gap.
std::vector<ContourSegment> ContourSegments(const std::vector<std::optional<double>>& values,
                                            int columns, int rows, double level);

}  // namespace quandrel
