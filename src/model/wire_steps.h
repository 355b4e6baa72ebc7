#pragma once

#include <cstdint>

namespace quandrel {

// The trapezoid intervals of the power integrals for one wire, kL and kH in
// radians. Every evaluation of the integrals takes
//   IntegrationStepsFor(least, kL, kH)
// where `least` is the count it starts from: the program-wide
// IntegrationSteps for the windows and the CLI, a study point's count for its
// own height. The result is `least` wherever that already resolves the
// figures of this wire, else the first count of the ladder 180, 360, 720, ...
// that does; it is computed for the evaluation and stored nowhere. Reads
// nothing global, so threaded work calls it too.
std::uint32_t IntegrationStepsFor(std::uint32_t least, double kL, double kH);

// The first count of the ladder that resolves the figures of this wire: the
// total power within half a unit of the resistance's last shown digit, and so
// every figure shown within one unit of the converged integral's (see
// wire_steps.cpp for the two terms of the error it bounds).
std::uint32_t StepsTheWireNeeds(double kL, double kH);

// The ladder's first count, where the program-wide count starts, and its
// last: the longest wire at the greatest height the input rules accept needs
// no more, and the ladder stops there for any wire.
constexpr std::uint32_t FewestSteps = 180;
constexpr std::uint32_t MostSteps = FewestSteps << 8;

}  // namespace quandrel
