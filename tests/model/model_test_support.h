#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "model_inputs.h"
#include "platform/fp_fault.h"

namespace quandrel::test {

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
