#include "ui/study/study_axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace quandrel {

std::vector<double> RoundTicks(double low, double high, int wanted) {
    if (low > high) std::swap(low, high);
    if (!std::isfinite(low) || !std::isfinite(high)) return {};
    if (low == high) return {low};
    const double rough = (high - low) / std::max(1, wanted);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    std::vector<double> ticks;
    for (double k = std::ceil(low / step); k * step <= high + step * 1e-9; ++k) {
        const double tick = k * step;
        ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
        if (ticks.size() > 100) break;
    }
    return ticks;
}

}  // namespace quandrel
