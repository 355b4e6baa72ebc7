#pragma once

#include <cstdint>

#include "model/integration_steps.h"
#include "platform/extended_pi.h"

// What the tests of every layer hand the model: the main window's initial
// inputs in the model's units, and the program-wide step count for one scope.
namespace quandrel::test {

constexpr double Degree = Pi / 180;

// The main window's initial inputs: L = 0.25, H = 0.3 wavelengths, 13 degrees,
// 14 MHz, EPS 13, Sigma 0.005 S/m.
struct InitialInputs {
    static constexpr double kL = 2 * Pi * 0.25;
    static constexpr double kH = 2 * Pi * 0.3;
    static constexpr double theta = 13 * Degree;
    static constexpr double eps = 13;
    static constexpr double sigma = 0.005;
    static constexpr double f = 14;
};

// Sets IntegrationSteps for one scope and restores it however the scope ends.
class StepsOverride {
  public:
    explicit StepsOverride(std::uint32_t steps) : saved_(IntegrationSteps) {
        IntegrationSteps = steps;
    }
    ~StepsOverride() { IntegrationSteps = saved_; }
    StepsOverride(const StepsOverride&) = delete;
    StepsOverride& operator=(const StepsOverride&) = delete;

  private:
    std::uint32_t saved_;
};

}  // namespace quandrel::test
