#include "platform/fp_fault.h"

#include <cfenv>
#include <cmath>

namespace quandrel {

namespace {

// Underflow and inexact are ordinary rounding events, not faults.
constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

const char* FaultText(FloatingPointFaultKind kind) {
    switch (kind) {
        case FloatingPointFaultKind::DivisionByZero:
            return "Floating point division by zero";
        case FloatingPointFaultKind::InvalidOperation:
            return "Invalid floating point operation";
        case FloatingPointFaultKind::Overflow:
            return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

// Keeps the computation of `value` ahead of the flag test that follows: the
// compiler must have the value in hand here and may not move memory accesses
// or calls (the flag reads) across this point.
inline void CompletedBeforeFlagTest(double value) {
#if defined(__SSE2__)
    asm volatile("" : : "x"(value) : "memory");
#else
    asm volatile("" : : "m"(value) : "memory");
#endif
}

}  // namespace

FloatingPointFault::FloatingPointFault(FloatingPointFaultKind kind)
    : std::runtime_error(FaultText(kind)), kind_(kind) {}

// Only the three fault flags are saved, cleared and given back; underflow and
// inexact raised by the watched computation stay raised, as they would without
// a watch. When nothing was raised before, construction and destruction only
// read the flags, which keeps a watch down to a few nanoseconds.
FpFaultWatch::FpFaultWatch() : savedFlags_(std::fetestexcept(FaultFlags)) {
    if (savedFlags_ != 0) {
        std::feclearexcept(savedFlags_);
    }
}

FpFaultWatch::~FpFaultWatch() {
    const int raisedHere = std::fetestexcept(FaultFlags);
    if (raisedHere == savedFlags_) {
        return;
    }
    std::feclearexcept(raisedHere & ~savedFlags_);
    std::feraiseexcept(savedFlags_ & ~raisedHere);
}

double FpFaultWatch::Check(double result) const {
    CompletedBeforeFlagTest(result);
    const int raised = std::fetestexcept(FaultFlags);
    // An overflow or a division by zero leaves an infinity behind, which is what
    // usually makes a later operation invalid: report the cause, not the echo.
    if (raised & FE_OVERFLOW) {
        throw FloatingPointFault(FloatingPointFaultKind::Overflow);
    }
    if (raised & FE_DIVBYZERO) {
        throw FloatingPointFault(FloatingPointFaultKind::DivisionByZero);
    }
    if (raised & FE_INVALID) {
        throw FloatingPointFault(FloatingPointFaultKind::InvalidOperation);
    }
    if (std::isnan(result)) {
        throw FloatingPointFault(FloatingPointFaultKind::InvalidOperation);
    }
    if (std::isinf(result)) {
        throw FloatingPointFault(FloatingPointFaultKind::Overflow);
    }
    return result;
}

}  // namespace quandrel
