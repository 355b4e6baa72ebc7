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
template <class Watch>
[[gnu::noinline]] double WatchedQuotient(double numerator, double denominator) {
    Watch watch;
    return watch.Check(numerator / denominator);
}

// Raises the given fault flags by double arithmetic, which both watches read
// (the C library's feraiseexcept raises some of them in the x87 unit instead).
void RaiseByDoubleArithmetic(int flags) {
    volatile double result = 0;
    if (flags & FE_INVALID) result = zero / zero;
    if (flags & FE_DIVBYZERO) result = one / zero;
    if (flags & FE_OVERFLOW) result = huge * huge;
    static_cast<void>(result);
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

// Every test runs with both watches: the one that reads both status
// registers and the one for double arithmetic, which reads the SSE register.
template <class Watch>
class FpFaultWatchTest : public ::testing::Test {
  protected:
    void SetUp() override { std::feclearexcept(FE_ALL_EXCEPT); }
    void TearDown() override { std::feclearexcept(FE_ALL_EXCEPT); }
};
using BothWatches = ::testing::Types<FpFaultWatch, DoubleFpFaultWatch>;
TYPED_TEST_SUITE(FpFaultWatchTest, BothWatches);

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

TYPED_TEST(FpFaultWatchTest, ReportsTheFaultThatTheComputationRaised) {
    EXPECT_EQ(FaultOf([] { WatchedQuotient<TypeParam>(one, zero); }),
              FloatingPointFaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([] { WatchedQuotient<TypeParam>(zero, zero); }),
              FloatingPointFaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { WatchedQuotient<TypeParam>(huge, 0.5); }),
              FloatingPointFaultKind::Overflow);
    EXPECT_EQ(FaultOf([] {
                  TypeParam watch;
                  watch.Check(std::sqrt(-one));
              }),
              FloatingPointFaultKind::InvalidOperation);
}

// An overflow that is later divided away leaves a finite result: only the
// flag tells, so the flag must be read after the computation.
TYPED_TEST(FpFaultWatchTest, ReportsAnOverflowWhoseResultIsFinite) {
    EXPECT_EQ(FaultOf([] {
                  TypeParam watch;
                  const double square = huge * huge;
                  watch.Check(one / square);
              }),
              FloatingPointFaultKind::Overflow);
}

TYPED_TEST(FpFaultWatchTest, ReportsTheCauseBeforeItsConsequences) {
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
                      TypeParam watch;
                      RaiseByDoubleArithmetic(row.raised);
                      watch.Check(one);
                  }),
                  row.expected);
    }
    // The same through arithmetic: the infinity of 1/0 times 0 is invalid.
    EXPECT_EQ(FaultOf([] {
                  TypeParam watch;
                  const double infinity = one / zero;
                  watch.Check(infinity * zero);
              }),
              FloatingPointFaultKind::DivisionByZero);
}

TYPED_TEST(FpFaultWatchTest, TreatsANonFiniteResultWithoutAFlagAsAFault) {
    EXPECT_EQ(FaultOf([] { TypeParam().Check(std::numeric_limits<double>::quiet_NaN()); }),
              FloatingPointFaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { TypeParam().Check(-std::numeric_limits<double>::infinity()); }),
              FloatingPointFaultKind::Overflow);
}

TYPED_TEST(FpFaultWatchTest, LetsOrdinaryResultsThrough) {
    TypeParam watch;
    const double tiny = DBL_MIN / (3 * one);
    ASSERT_EQ(std::fetestexcept(FE_UNDERFLOW | FE_INEXACT), FE_UNDERFLOW | FE_INEXACT);
    EXPECT_EQ(watch.Check(tiny), tiny);
    EXPECT_EQ(watch.Check(2.5), 2.5);
}

TYPED_TEST(FpFaultWatchTest, NeitherReportsNorLosesTheCallersFlags) {
    RaiseByDoubleArithmetic(FE_DIVBYZERO | FE_INVALID);
    {
        TypeParam watch;
        EXPECT_EQ(watch.Check(one / 4), 0.25);
    }
    EXPECT_EQ(std::fetestexcept(FaultFlags), FE_DIVBYZERO | FE_INVALID);
}

TYPED_TEST(FpFaultWatchTest, LeavesNoFaultFlagBehindAfterReporting) {
    RaiseByDoubleArithmetic(FE_INVALID);
    EXPECT_EQ(FaultOf([] { WatchedQuotient<TypeParam>(huge, 0.5); }),
              FloatingPointFaultKind::Overflow);
    EXPECT_EQ(std::fetestexcept(FaultFlags), FE_INVALID);
}

TYPED_TEST(FpFaultWatchTest, InnerWatchHidesNothingFromTheOuterOne) {
    EXPECT_EQ(FaultOf([] {
                  TypeParam outer;
                  const double infinity = one / zero;
                  {
                      TypeParam inner;
                      inner.Check(one + one);
                  }
                  outer.Check(1 / infinity);
              }),
              FloatingPointFaultKind::DivisionByZero);
}

// Long double arithmetic raises its faults in the x87 unit, which only the
// full watch reads: the pattern table's extended-precision gain relies on it.
TEST(FpFaultWatch, SeesTheFaultsOfLongDoubleArithmetic) {
    std::feclearexcept(FE_ALL_EXCEPT);
    static volatile long double hugeExtended = LDBL_MAX;
    static volatile long double zeroExtended = 0;
    EXPECT_EQ(FaultOf([] {
                  FpFaultWatch watch;
                  const long double square = hugeExtended * hugeExtended;
                  watch.Check(static_cast<double>(1 / square));
              }),
              FloatingPointFaultKind::Overflow);
    EXPECT_EQ(FaultOf([] {
                  FpFaultWatch watch;
                  const long double quotient = 1 / zeroExtended;
                  watch.Check(static_cast<double>(1 / quotient));
              }),
              FloatingPointFaultKind::DivisionByZero);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace quandrel
