#pragma once

// Work that runs on other threads than the windows' (the studies) is compiled
// with QUANDREL_THREADED_WORK defined: this value and every routine that reads
// it (the forms without a step count in power_integrals.h,
// length_objectives.h and plot/pattern_table.h) are then out of its sight, so
// that such code passes its own step count or does not compile.
#ifdef QUANDREL_THREADED_WORK
#error "threaded work takes its step count as a value, never the program-wide IntegrationSteps"
#endif

#include <cstdint>

namespace quandrel {

// Trapezoid intervals of both power integrals. 180 at start; the height field
// raises it to 360, 720 or 1440 for tall installations and nothing lowers it.
extern std::uint32_t IntegrationSteps;

}  // namespace quandrel
