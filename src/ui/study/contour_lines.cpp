#include "ui/study/contour_lines.h"

namespace quandrel {

namespace {

struct Corner {
    double x, y, value;
};

// Where the side from a to b crosses the level (the sides used cross it).
void Crossing(const Corner& a, const Corner& b, double level, double& x, double& y) {
    const double t = (level - a.value) / (b.value - a.value);
    x = a.x + t * (b.x - a.x);
    y = a.y + t * (b.y - a.y);
}

}  // namespace

std::vector<ContourSegment> ContourSegments(const std::vector<std::optional<double>>& values,
                                            int columns, int rows, double level) {
    std::vector<ContourSegment> segments;
    const auto at = [&](int c, int r) -> const std::optional<double>& {
        return values[static_cast<std::size_t>(c) * rows + r];
    };
    for (int c = 0; c + 1 < columns; ++c) {
        for (int r = 0; r + 1 < rows; ++r) {
            if (!at(c, r) || !at(c + 1, r) || !at(c + 1, r + 1) || !at(c, r + 1)) continue;
            // The corners in order round the square.
            const Corner corners[4] = {{double(c), double(r), *at(c, r)},
                                       {double(c + 1), double(r), *at(c + 1, r)},
                                       {double(c + 1), double(r + 1), *at(c + 1, r + 1)},
                                       {double(c), double(r + 1), *at(c, r + 1)}};
            int above = 0;
            for (int k = 0; k < 4; ++k) above |= (corners[k].value >= level ? 1 : 0) << k;
            if (above == 0 || above == 15) continue;
            // The sides that cross, each from corner k to corner k + 1.
            int sides[4];
            int crossing = 0;
            for (int k = 0; k < 4; ++k) {
                const bool here = (above >> k) & 1, next = (above >> ((k + 1) % 4)) & 1;
                if (here != next) sides[crossing++] = k;
            }
            double x[4], y[4];
            for (int s = 0; s < crossing; ++s) {
                Crossing(corners[sides[s]], corners[(sides[s] + 1) % 4], level, x[s], y[s]);
            }
            if (crossing == 2) {
                segments.push_back({x[0], y[0], x[1], y[1]});
                continue;
            }
            // Four crossings: a saddle. Where the mean lies with the corners
            // above, those are joined through the middle; the crossings pair
            // up round the corners below.
            const double mean =
                (corners[0].value + corners[1].value + corners[2].value + corners[3].value) / 4;
            const bool firstAbove = above & 1;
            if ((mean >= level) == firstAbove) {
                segments.push_back({x[0], y[0], x[1], y[1]});
                segments.push_back({x[2], y[2], x[3], y[3]});
            } else {
                segments.push_back({x[3], y[3], x[0], y[0]});
                segments.push_back({x[1], y[1], x[2], y[2]});
            }
        }
    }
    return segments;
}

}  // namespace quandrel
