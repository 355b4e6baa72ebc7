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
// most 1e-20). The total power takes exactly `steps` trapezoid intervals.
// Raises FloatingPointFault like the model does.
void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel, PatternTable* gainsDbi,
                       std::uint32_t steps);

// The same over IntegrationStepsFor(IntegrationSteps, kL, kH), as the forms
// without a count in model/power_integrals.h, and hidden from threaded work
// as they are.
#ifndef QUANDREL_THREADED_WORK
void BuildPatternTable(bool Ideal, double kL, double kH, double eps, double sigma, double f,
                       PatternTable& table, double& OuterArcLevel,
                       PatternTable* gainsDbi = nullptr);
#endif

// The same over a total power the caller already has from RadiatedPower for
// the same inputs (and step count): a command that also shows the gain and the
// resistance forms the total power once for all three.
void BuildPatternTableOverPower(bool Ideal, double kL, double kH, double eps, double sigma,
                                double f, double radiatedPower, PatternTable& table,
                                double& OuterArcLevel, PatternTable* gainsDbi = nullptr);

}  // namespace quandrel
