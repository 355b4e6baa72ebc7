#pragma once

// The fault checks read the floating-point status flags and test results for
// infinities and NaNs; -ffast-math lets the compiler assume neither occurs and
// reorder across the flag reads, which would silently disable every check.
#ifdef __FAST_MATH__
#error "Quandrel's floating-point fault detection cannot work with -ffast-math"
#endif

#include <stdexcept>

namespace quandrel {

enum class FloatingPointFaultKind { DivisionByZero, InvalidOperation, Overflow };

// A division by zero, an invalid operation or an overflow inside a model
// computation. what() is the standard text shown to the user:
// "Floating point division by zero", "Invalid floating point operation",
// "Floating point overflow".
class FloatingPointFault : public std::runtime_error {
  public:
    explicit FloatingPointFault(FloatingPointFaultKind kind);
    FloatingPointFaultKind kind() const { return kind_; }

  private:
    FloatingPointFaultKind kind_;
};

// Watches the floating-point status flags over one computation: construction
// saves the caller's flags and clears them; Check(result) throws
// FloatingPointFault when the computation that produced `result` raised
// division by zero, invalid or overflow (underflow and inexact are no faults),
// or when `result` is not finite; destruction gives the caller its flags back,
// so watches nest.
class FpFaultWatch {
  public:
    FpFaultWatch();
    ~FpFaultWatch();
    FpFaultWatch(const FpFaultWatch&) = delete;
    FpFaultWatch& operator=(const FpFaultWatch&) = delete;
    double Check(double result) const;

  private:
    int savedFlags_;
};

}  // namespace quandrel
