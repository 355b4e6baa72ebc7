#pragma once

#include <array>
#include <cstdint>

namespace quandrel {

constexpr int PatternPoints = 181;  // whole degrees 0..180 of elevation
using PatternTable = std::array<double, PatternPoints>;

// The elevation pattern at every whole degree: `table` receives the radii in
// [0, 1] of the top 30 dB of the pattern (1 at the maximum, 0 at 30 dB below
// it or lower), `OuterArcLevel` the maximum gain in dBi, and `gainsDbi`, when
// given, each gain in dBi before the window (-200 where the linear gain is at
// most 1e-20). Raises FloatingPointFault like the model does.
void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel,
                       PatternTable* gainsDbi = nullptr);
// The same over a total power of `integrationSteps` intervals given by the
// caller, reading nothing global (for computations in parallel threads).
void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       std::uint32_t integrationSteps, PatternTable& table, double& OuterArcLevel,
                       PatternTable* gainsDbi = nullptr);

}  // namespace quandrel
