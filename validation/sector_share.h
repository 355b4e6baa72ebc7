#pragma once

#include <vector>

namespace quandrel {

// Share of the total power that falls into the elevation sector 0..topRad,
// from linear power gains sampled at equal steps from 0 to topRad, both ends
// included: one half of the integral of G(e) cos(e) de, by the trapezoid rule.
// (A gain of 2 everywhere, all the power in the upper half-space, gives 1 for
// the sector 0..pi/2.)
double SectorShareFromGains(const std::vector<double>& linearGains, double topRad);

}  // namespace quandrel
