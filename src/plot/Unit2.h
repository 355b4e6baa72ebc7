#pragma once

#include "plot/pattern_table.h"

namespace quandrel {

class Canvas;

// The empty polar grid of the elevation plot over the whole canvas: white
// half-disc on the bottom edge, rings at tenths of the radius, radial dots
// every 10 degrees, the dB labels.
void DrawPolarGrid(Canvas& canvas);

// The drawing half of the pattern plot: the grid afresh, then the table's 181
// points as one blue polyline from 0 degrees (right) over 90 (top) to 180 (left).
void PlotPattern(Canvas& canvas, const PatternTable& table);

// The same with a kept pattern under it, in the kept trace's colour; both
// tables on one scale, the caller's.
void PlotComparison(Canvas& canvas, const PatternTable& table, const PatternTable& kept);

}  // namespace quandrel
