#include "ui/study/study_colour_map.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quandrel {

namespace {

// Ten evenly spaced stops of the viridis map; between them the colour is
// interpolated linearly, which stays within a small step of the full map.
constexpr QRgb Stops[] = {
    0x440154, 0x482878, 0x3e4a89, 0x31688e, 0x26828e,
    0x1f9e89, 0x35b779, 0x6ece58, 0xb5de2b, 0xfde725,
};

int Mix(int from, int to, double share) {
    return static_cast<int>(std::lround(from + (to - from) * share));
}

}  // namespace

QRgb PerceptualColour(double t) {
    constexpr int last = static_cast<int>(std::size(Stops)) - 1;
    const double position = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0) * last;
    const int lower = std::min(static_cast<int>(position), last - 1);
    const double share = position - lower;
    const QRgb a = Stops[lower];
    const QRgb b = Stops[lower + 1];
    return qRgb(Mix(qRed(a), qRed(b), share), Mix(qGreen(a), qGreen(b), share),
                Mix(qBlue(a), qBlue(b), share));
}

}  // namespace quandrel
