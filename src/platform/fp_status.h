#pragma once

#include <cfenv>

// Reading the floating-point status flags without a library call. On x86-64
// the flags live in two registers: the SSE unit's MXCSR, which every double
// operation raises, and the x87 status word, which only extended-precision
// (long double) operations raise. Each read costs a few nanoseconds, so code
// that runs double arithmetic alone reads MXCSR alone; code with long double
// steps reads both, as fetestexcept does. Elsewhere fetestexcept itself is
// used. The fault flags have the same bit positions in both registers and in
// the FE_ macros.
namespace quandrel::fp_status {

// Underflow and inexact are ordinary rounding events, not faults.
constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Which arithmetic a watched computation runs: double alone, or long double too.
enum class Units { DoubleOnly, WithLongDouble };

template <Units units>
inline int RaisedFaultFlags() {
#if defined(__x86_64__)
    // Volatile with a memory clobber: no read may move across the computation
    // it brackets.
    unsigned int mxcsr = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
    unsigned int raised = mxcsr;
    if constexpr (units == Units::WithLongDouble) {
        unsigned short x87Status = 0;
        asm volatile("fnstsw %0" : "=am"(x87Status) : : "memory");
        raised |= x87Status;
    }
    return static_cast<int>(raised & FaultFlags);
#else
    return std::fetestexcept(FaultFlags);
#endif
}

// Keeps the computation of `value` ahead of the flag read that follows: the
// compiler must have the value in hand here and may not move memory accesses
// or calls across this point.
inline void CompletedBeforeFlagTest(double value) {
#if defined(__SSE2__)
    asm volatile("" : : "x"(value) : "memory");
#else
    asm volatile("" : : "m"(value) : "memory");
#endif
}

// The rarer steps of a watch, through the C library.
void ClearFaultFlags(int flags);
// Clears what the watched computation raised and raises again what the caller
// had raised before it.
void GiveBackFaultFlags(int raisedHere, int savedFlags);

}  // namespace quandrel::fp_status
