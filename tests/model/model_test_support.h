#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "model/integration_steps.h"
#include "platform/fp_fault.h"

namespace quandrel::test {

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180;

// The main window's initial inputs: L = 0.25, H = 0.3 wavelengths, 13 degrees,
// 14 MHz, EPS 13, Sigma 0.005 S/m.
struct InitialInputs {
    static constexpr double kL = 2 * kPi * 0.25;
    static constexpr double kH = 2 * kPi * 0.3;
    static constexpr double theta = 13 * kDegree;
    static constexpr double eps = 13;
    static constexpr double sigma = 0.005;
    static constexpr double f = 14;
};

// Bit-for-bit equality: what the routines that share work must keep.
inline bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The tolerance rule of every published figure: the value, rounded to the
// figure's number of decimals, gives the figure (half a unit of the last digit,
// and a hair more for the figure's own binary rounding).
inline ::testing::AssertionResult MatchesFigure(double actual, double figure, int decimals) {
    const double tolerance = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
    if (std::fabs(actual - figure) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " does not round to " << figure << " at "
           << decimals << " decimals";
}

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

// Runs a computation that must end in the given floating-point fault.
template <class Computation>
::testing::AssertionResult RaisesFault(Computation computation, const char* expectedText) {
    try {
        const double result = computation();
        return ::testing::AssertionFailure() << "returned " << result;
    } catch (const FloatingPointFault& fault) {
        if (std::string(fault.what()) == expectedText) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "raised \"" << fault.what() << "\"";
    }
}

}  // namespace quandrel::test
