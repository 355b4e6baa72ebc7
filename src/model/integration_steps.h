#pragma once

#include <cstdint>

namespace quandrel {

// Trapezoid intervals of both power integrals. 180 at start; the height field
// raises it to 360, 720 or 1440 for tall installations and nothing lowers it.
extern std::uint32_t IntegrationSteps;

}  // namespace quandrel
