#include "platform/fp_fault.h"

#include <cfenv>
#include <cmath>

namespace quandrel {

namespace {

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

}  // namespace

namespace fp_status {

void ClearFaultFlags(int flags) {
    std::feclearexcept(flags);
}

// Only the three fault flags are saved, cleared and given back; underflow and
// inexact raised by the watched computation stay raised, as they would without
// a watch.
void GiveBackFaultFlags(int raisedHere, int savedFlags) {
    std::feclearexcept(raisedHere & ~savedFlags);
    std::feraiseexcept(savedFlags & ~raisedHere);
}

}  // namespace fp_status

FloatingPointFault::FloatingPointFault(FloatingPointFaultKind kind)
    : std::runtime_error(FaultText(kind)), kind_(kind) {}

void ThrowFloatingPointFault(int raised, double result) {
    // An overflow or a division by zero leaves an infinity behind, which is what
    // usually makes a later operation invalid: report the cause, not the echo.
    if (raised & FE_OVERFLOW) {
        throw FloatingPointFault(FloatingPointFaultKind::Overflow);
    }
    if (raised & FE_DIVBYZERO) {
        throw FloatingPointFault(FloatingPointFaultKind::DivisionByZero);
    }
    if (raised & FE_INVALID || std::isnan(result)) {
        throw FloatingPointFault(FloatingPointFaultKind::InvalidOperation);
    }
    throw FloatingPointFault(FloatingPointFaultKind::Overflow);
}

}  // namespace quandrel
