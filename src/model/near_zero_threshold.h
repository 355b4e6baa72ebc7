#pragma once

namespace quandrel {

// The model's one small threshold, 1e-7: the half-width of the zones around
// sin(theta) = +-1 where the closed forms of the current integrals would
// divide by nearly zero, and the size of sin kL below which the base current
// counts as vanished and the field is referred to the loop current instead.
// The gain line's Zre/Zrad label tests sin kL against the same value.
constexpr double NearZeroThreshold = 1e-7;

}  // namespace quandrel
