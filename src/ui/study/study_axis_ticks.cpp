#include "ui/study/study_axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace quandrel {

double TickStep(double low, double high, int wanted) {
    if (!std::isfinite(low) || !std::isfinite(high) || low == high) return 0;
    const double rough = std::fabs(high - low) / std::max(1, wanted);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) return factor * power;
    }
    return power * 10;
}

int TickDecimals(double step) {
    if (!(step > 0) || !std::isfinite(step)) return 0;
    // A hair above the power of ten, so that 0.1 held as 0.1000...01 or
    // 0.0999...9 needs one decimal either way.
    return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

std::vector<double> RoundTicks(double low, double high, int wanted) {
    if (low > high) std::swap(low, high);
    if (!std::isfinite(low) || !std::isfinite(high)) return {};
    if (low == high) return {low};
    const double step = TickStep(low, high, wanted);
    std::vector<double> ticks;
    for (double k = std::ceil(low / step); k * step <= high + step * 1e-9; ++k) {
        const double tick = k * step;
        ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
        if (ticks.size() > 100) break;
    }
    return ticks;
}

}  // namespace quandrel
