#include "platform/fp_fault.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace quandrel {
namespace {

constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Operands come through volatiles so that the compiler cannot fold the faulty
// operation at build time: it must run between the watch's construction and
// its check.
volatile double zero = 0.0;
volatile double one = 1.0;
volatile double huge = DBL_MAX;

// What the model's public routines do: a watch, plain arithmetic, a check.
// Kept out of line so that it is optimised on its own, as they are.
[[gnu::noinline]] double WatchedQuotient(double numerator, double denominator) {
    FpFaultWatch watch;
    return watch.Check(numerator / denominator);
}

template <class Computation>
FloatingPointFaultKind FaultOf(Computation computation) {
    try {
        computation();
    } catch (const FloatingPointFault& fault) {
        return fault.kind();
    }
    ADD_FAILURE() << "no FloatingPointFault";
    return FloatingPointFaultKind::InvalidOperation;
}

class FpFaultWatchTest : public ::testing::Test {
  protected:
    void SetUp() override { std::feclearexcept(FE_ALL_EXCEPT); }
    void TearDown() override { std::feclearexcept(FE_ALL_EXCEPT); }
};

TEST(FloatingPointFault, CarriesTheStandardTextOfItsKind) {
    const struct {
        FloatingPointFaultKind kind;
        const char* text;
    } rows[] = {
        {FloatingPointFaultKind::DivisionByZero, "Floating point division by zero"},
        {FloatingPointFaultKind::InvalidOperation, "Invalid floating point operation"},
        {FloatingPointFaultKind::Overflow, "Floating point overflow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const FloatingPointFault fault(row.kind);
        EXPECT_EQ(fault.kind(), row.kind);
        EXPECT_EQ(std::string(fault.what()), row.text);
    }
}

TEST_F(FpFaultWatchTest, ReportsTheFaultThatTheComputationRaised) {
    EXPECT_EQ(FaultOf([] { WatchedQuotient(one, zero); }), FloatingPointFaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([] { WatchedQuotient(zero, zero); }),
              FloatingPointFaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { WatchedQuotient(huge, 0.5); }), FloatingPointFaultKind::Overflow);
    EXPECT_EQ(FaultOf([] {
                  FpFaultWatch watch;
                  watch.Check(std::sqrt(-one));
              }),
              FloatingPointFaultKind::InvalidOperation);
}

// An overflow that is later divided away leaves a finite result: only the
// flag tells, so the flag must be read after the computation.
TEST_F(FpFaultWatchTest, ReportsAnOverflowWhoseResultIsFinite) {
    EXPECT_EQ(FaultOf([] {
                  FpFaultWatch watch;
                  const double square = huge * huge;
                  watch.Check(one / square);
              }),
              FloatingPointFaultKind::Overflow);
}

TEST_F(FpFaultWatchTest, ReportsTheCauseBeforeItsConsequences) {
    const struct {
        const char* name;
        int raised;
        FloatingPointFaultKind expected;
    } rows[] = {
        {"overflow then invalid", FE_OVERFLOW | FE_INVALID, FloatingPointFaultKind::Overflow},
        {"division then invalid", FE_DIVBYZERO | FE_INVALID,
         FloatingPointFaultKind::DivisionByZero},
        {"all three", FaultFlags, FloatingPointFaultKind::Overflow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FaultOf([&] {
                      FpFaultWatch watch;
                      std::feraiseexcept(row.raised);
                      watch.Check(one);
                  }),
                  row.expected);
    }
    // The same through arithmetic: the infinity of 1/0 times 0 is invalid.
    EXPECT_EQ(FaultOf([] {
                  FpFaultWatch watch;
                  const double infinity = one / zero;
                  watch.Check(infinity * zero);
              }),
              FloatingPointFaultKind::DivisionByZero);
}

TEST_F(FpFaultWatchTest, TreatsANonFiniteResultWithoutAFlagAsAFault) {
    EXPECT_EQ(FaultOf([] { FpFaultWatch().Check(std::numeric_limits<double>::quiet_NaN()); }),
              FloatingPointFaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { FpFaultWatch().Check(-std::numeric_limits<double>::infinity()); }),
              FloatingPointFaultKind::Overflow);
}

TEST_F(FpFaultWatchTest, LetsOrdinaryResultsThrough) {
    FpFaultWatch watch;
    const double tiny = DBL_MIN / (3 * one);
    ASSERT_EQ(std::fetestexcept(FE_UNDERFLOW | FE_INEXACT), FE_UNDERFLOW | FE_INEXACT);
    EXPECT_EQ(watch.Check(tiny), tiny);
    EXPECT_EQ(watch.Check(2.5), 2.5);
}

TEST_F(FpFaultWatchTest, NeitherReportsNorLosesTheCallersFlags) {
    std::feraiseexcept(FE_DIVBYZERO | FE_INVALID);
    {
        FpFaultWatch watch;
        EXPECT_EQ(watch.Check(one / 4), 0.25);
    }
    EXPECT_EQ(std::fetestexcept(FaultFlags), FE_DIVBYZERO | FE_INVALID);
}

TEST_F(FpFaultWatchTest, LeavesNoFaultFlagBehindAfterReporting) {
    std::feraiseexcept(FE_INVALID);
    EXPECT_EQ(FaultOf([] { WatchedQuotient(huge, 0.5); }), FloatingPointFaultKind::Overflow);
    EXPECT_EQ(std::fetestexcept(FaultFlags), FE_INVALID);
}

TEST_F(FpFaultWatchTest, InnerWatchHidesNothingFromTheOuterOne) {
    EXPECT_EQ(FaultOf([] {
                  FpFaultWatch outer;
                  const double infinity = one / zero;
                  {
                      FpFaultWatch inner;
                      inner.Check(one + one);
                  }
                  outer.Check(1 / infinity);
              }),
              FloatingPointFaultKind::DivisionByZero);
}

}  // namespace
}  // namespace quandrel
