/*
 * Integrates sampled gains over elevation into a power share, keeping no state between calls.
 */
#include "sector_share.h"

#include <cmath>
#include <stdexcept>

namespace quandrel {

double SectorShareFromGains(const std::vector<double>& linearGains, double topRad) {
    if (linearGains.size() < 2) throw std::invalid_argument("a sector needs two gain samples");
    const std::size_t intervals = linearGains.size() - 1;
    const double step = topRad / static_cast<double>(intervals);
    double sum = 0;
    for (std::size_t i = 0; i <= intervals; ++i) {
        const double weight = (i == 0 || i == intervals) ? 0.5 : 1.0;
        sum += weight * linearGains[i] * std::cos(step * static_cast<double>(i));
    }
    // Gains 2, 2, 2 up to pi/2: step 0.785, sum 1 + 1.414 + 0 = 2.414, share about 0.948.
    return 0.5 * sum * step;
}

}  // namespace quandrel
