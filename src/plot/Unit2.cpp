#include "plot/Unit2.h"

#include <QString>
#include <array>
#include <cmath>
#include <optional>

#include "platform/canvas.h"
#include "platform/extended_pi.h"

namespace quandrel {

namespace {

// Ring n stands n tenths of the radius inside the outer edge: ring 1 is the
// outermost, ring 9 the innermost.
constexpr int RadiusTenths = 10;
constexpr int RingCount = 9;
constexpr int LastDottedRing = 6;         // rings 1 .. 6 are dotted every 2 degrees
constexpr int SkippedRing = 7;            // nothing of its own: ring 8's radial dots span it
constexpr int FirstSolidRing = 8;         // rings 8 and 9 are solid grey
constexpr int InnermostRing = RingCount;  // no radial dots outside it

constexpr int AngleSteps = 89;  // 2, 4, ..., 178 degrees
constexpr int RadialEvery = 5;  // every fifth step: 10, 20, ..., 170 degrees
// Each ring adds dots a third of the ring spacing apart outside itself on each
// radial line: two, or five outside ring 8, which reach across the skipped ring 7.
constexpr int RadialDotsPerRing = 2;
constexpr int RadialDotsOutsideRing8 = 5;
constexpr int RadialDotsPerSpacing = 3;

constexpr int LabelFontPoints = 8;
constexpr int DbPerLabel = 6;
constexpr int LabelCount = 4;          // -6 dB .. -24 dB below "0dB"
constexpr int RingsPerLabel = 2;       // above rings 2, 4, 6 and 8
constexpr int LabelLeftOfCentre = 10;  // pixels from the centre line to a label's left edge
constexpr int LabelRise = 4;           // pixels from a label's top up from its ring's top

// Nearest integer, halves to the even neighbour (the default rounding mode).
int Nearest(long double value) {
    return static_cast<int>(std::lrint(value));
}

// The grid's sizes: centre (cx, H) in the middle of the bottom edge, one row
// below the image; ring n has the radii cx - n * sx and H - n * sy.
struct GridGeometry {
    explicit GridGeometry(const Canvas& canvas)
        : W(canvas.Width()),
          H(canvas.Height()),
          cx(W / 2),
          sx(cx / RadiusTenths),
          sy(H / RadiusTenths) {}
    int RingX(int n) const { return cx - n * sx; }
    int RingY(int n) const { return H - n * sy; }

    int W, H, cx, sx, sy;
};

// cos and sin of 2j degrees, formed in extended precision and held as doubles,
// which makes them exactly 0.5 at the multiples of 30 degrees.
struct GridDirection {
    double cos, sin;
};

// The directions of the steps j = 1 .. 89, at index j.
const std::array<GridDirection, AngleSteps + 1>& GridDirections() {
    static const auto directions = [] {
        std::array<GridDirection, AngleSteps + 1> table{};
        for (int j = 1; j <= AngleSteps; ++j) {
            const long double angle = j * ExtendedPi / 90;
            table[j] = {static_cast<double>(std::cos(angle)), static_cast<double>(std::sin(angle))};
        }
        return table;
    }();
    return directions;
}

// One black dot at radii (px, py) in the given direction; the centre is added
// before the rounding.
void SetDot(Canvas& canvas, const GridGeometry& grid, long double px, long double py,
            const GridDirection& direction) {
    canvas.SetPixel(Nearest(grid.cx + px * direction.cos), Nearest(grid.H - py * direction.sin),
                    Colour::clBlack);
}

void DrawBackground(Canvas& canvas, const GridGeometry& grid) {
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColour(Colour::clBtnFace);
    canvas.SetPenColour(Colour::clBtnFace);
    canvas.Rectangle(0, 0, grid.W, grid.H);

    // The white half-disc stands on the bottom edge; its lowest row is
    // background again.
    canvas.SetBrushColour(Colour::clWhite);
    canvas.Pie(0, 0, grid.W, 2 * grid.H, grid.W, grid.H, 0, grid.H);
    canvas.MoveTo(0, grid.H - 1);
    canvas.LineTo(grid.W, grid.H - 1);
}

// Rings 1 to 6 are dotted every 2 degrees; every ring but the innermost adds
// its dots outside itself on each radial line, so the radial lines run from
// just outside ring 8 to just inside the outer edge. Ring 7 is skipped; rings
// 8 and 9 are solid grey.
void DrawRing(Canvas& canvas, const GridGeometry& grid, int n) {
    const int rx = grid.RingX(n);
    const int ry = grid.RingY(n);
    if (n <= LastDottedRing) {
        for (int j = 1; j <= AngleSteps; ++j) SetDot(canvas, grid, rx, ry, GridDirections()[j]);
    }
    if (n != InnermostRing) {
        const int radialDots = n == FirstSolidRing ? RadialDotsOutsideRing8 : RadialDotsPerRing;
        for (int j = RadialEvery; j <= AngleSteps; j += RadialEvery) {
            const GridDirection& direction = GridDirections()[j];
            for (int k = 1; k <= radialDots; ++k) {
                SetDot(
                    canvas, grid, rx + static_cast<long double>(k * grid.sx) / RadialDotsPerSpacing,
                    ry + static_cast<long double>(k * grid.sy) / RadialDotsPerSpacing, direction);
            }
        }
    }
    if (n >= FirstSolidRing) {
        canvas.Arc(grid.cx - rx, grid.H - ry, grid.cx + rx, grid.H + ry, grid.cx + rx, grid.H - 1,
                   grid.cx - rx, grid.H - 1);
    }
}

// "0dB" hangs from the top of the outer edge; -6dB .. -24dB stand a few
// pixels above the tops of rings 2, 4, 6 and 8, each top at its exact tenth of
// the height rather than the truncated ring spacing.
void DrawLabels(Canvas& canvas, const GridGeometry& grid) {
    canvas.SetFontSize(LabelFontPoints);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const int x = grid.cx - LabelLeftOfCentre;
    canvas.TextOut(x, 0, QStringLiteral("0dB"));
    for (int d = 1; d <= LabelCount; ++d) {
        const int ringTop =
            Nearest(static_cast<long double>(RingsPerLabel * grid.H * d) / RadiusTenths);
        canvas.TextOut(x, ringTop - LabelRise,
                       QString::number(-DbPerLabel * d) + QStringLiteral("dB"));
    }
    canvas.SetBrushStyle(BrushStyle::Solid);
}

// cos and sin of i degrees for the trace's points i = 0 .. 180, formed in
// extended precision as the points use them; the same for every trace.
struct TraceDirection {
    long double cos, sin;
};

const std::array<TraceDirection, PatternPoints>& TraceDirections() {
    static const auto directions = [] {
        std::array<TraceDirection, PatternPoints> table{};
        for (int i = 0; i < PatternPoints; ++i) {
            const long double theta = i * ExtendedPi / 180;
            table[i] = {std::cos(theta), std::sin(theta)};
        }
        return table;
    }();
    return directions;
}

// Point i of the trace for the radius v at i degrees: the centre is added
// after the rounding, and the point is kept on the image.
QPoint TracePoint(const Canvas& canvas, int i, double v) {
    const int W = canvas.Width();
    const int H = canvas.Height();
    const int cx = W / 2;
    const TraceDirection& direction = TraceDirections()[i];
    int x = cx + Nearest(static_cast<long double>(cx) * v * direction.cos);
    int y = H - Nearest(static_cast<long double>(H) * v * direction.sin);
    if (x > W - 1) x = W - 1;
    if (x < 0) x = 0;
    if (y > H - 1) y = H - 1;
    if (y < 0) y = 0;
    return QPoint(x, y);
}

void DrawPolarGridAfresh(Canvas& canvas) {
    const GridGeometry grid(canvas);
    DrawBackground(canvas, grid);
    canvas.SetPenColour(Colour::clGray);
    for (int n = 1; n <= RingCount; ++n) {
        if (n != SkippedRing) DrawRing(canvas, grid, n);
    }
    DrawLabels(canvas, grid);
}

}  // namespace

// The grid covers every pixel and depends only on what Canvas::Fits compares,
// so the last grid drawn is kept and copied while the image stays alike: the
// plot is redrawn on every calculation, always at the same size. The plot is
// drawn on the GUI thread only.
void DrawPolarGrid(Canvas& canvas) {
    static std::optional<Canvas::Snapshot> lastGrid;
    if (lastGrid && canvas.Fits(*lastGrid)) {
        canvas.Restore(*lastGrid);
        return;
    }
    DrawPolarGridAfresh(canvas);
    lastGrid = canvas.Save();
}

namespace {

void DrawTrace(Canvas& canvas, const PatternTable& table, Colour colour) {
    canvas.SetPenColour(colour);
    const QPoint start = TracePoint(canvas, 0, table[0]);
    canvas.MoveTo(start.x(), start.y());
    for (int i = 1; i < PatternPoints; ++i) {
        const QPoint point = TracePoint(canvas, i, table[i]);
        canvas.LineTo(point.x(), point.y());
    }
}

}  // namespace

void PlotPattern(Canvas& canvas, const PatternTable& table) {
    DrawPolarGrid(canvas);
    DrawTrace(canvas, table, Colour::clBlue);
}

void PlotComparison(Canvas& canvas, const PatternTable& table, const PatternTable& kept) {
    DrawPolarGrid(canvas);
    DrawTrace(canvas, kept, Colour::KeptTrace);
    DrawTrace(canvas, table, Colour::clBlue);
}

}  // namespace quandrel
