#pragma once

// The fault checks read the floating-point status flags and test results for
// infinities and NaNs; -ffast-math lets the compiler assume neither occurs and
// reorder across the flag reads, which would silently disable every check.
#ifdef __FAST_MATH__
#error "Quandrel's floating-point fault detection cannot work with -ffast-math"
#endif

#include <cmath>
#include <stdexcept>

#include "platform/fp_status.h"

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

// The fault that `raised` (fault flags) and `result` show, the cause before
// its echo.
[[noreturn]] void ThrowFloatingPointFault(int raised, double result);

// Watches the floating-point status flags over one computation: construction
// saves the caller's flags and clears them; Check(result) throws
// FloatingPointFault when the computation that produced `result` raised
// division by zero, invalid or overflow (underflow and inexact are no faults),
// or when `result` is not finite; destruction gives the caller its flags back,
// so watches nest.
//
// The model's routines each run one watch, so its ordinary path (nothing
// raised before, nothing raised during) is inline and only reads the status
// registers; clearing, restoring and throwing are out of line. A passed Check
// ends the watched computation: when the caller had nothing raised, the flags
// are then known to be clear and destruction reads nothing (a fault raised
// after that Check is left raised, for an enclosing watch to see).
template <fp_status::Units units>
class BasicFpFaultWatch {
  public:
    BasicFpFaultWatch() : savedFlags_(fp_status::RaisedFaultFlags<units>()) {
        if (savedFlags_ != 0) fp_status::ClearFaultFlags(savedFlags_);
    }
    ~BasicFpFaultWatch() {
        if (passedWithNothingSaved_) return;
        const int raisedHere = fp_status::RaisedFaultFlags<units>();
        if (raisedHere != savedFlags_) fp_status::GiveBackFaultFlags(raisedHere, savedFlags_);
    }
    BasicFpFaultWatch(const BasicFpFaultWatch&) = delete;
    BasicFpFaultWatch& operator=(const BasicFpFaultWatch&) = delete;

    double Check(double result) const {
        fp_status::CompletedBeforeFlagTest(result);
        const int raised = fp_status::RaisedFaultFlags<units>();
        if (raised != 0 || !std::isfinite(result)) ThrowFloatingPointFault(raised, result);
        passedWithNothingSaved_ = savedFlags_ == 0;
        return result;
    }

    // Whether a fault flag is raised now (the computation so far raised one),
    // without throwing.
    bool Raised() const { return fp_status::RaisedFaultFlags<units>() != 0; }
    // Clears the fault flags the watched computation raised so far, so that
    // it can start again (the caller's flags were cleared at construction).
    void ClearRaised() const { fp_status::ClearFaultFlags(fp_status::FaultFlags); }

  private:
    int savedFlags_;
    mutable bool passedWithNothingSaved_ = false;
};

// The watch for computations with long double steps (both status registers).
using FpFaultWatch = BasicFpFaultWatch<fp_status::Units::WithLongDouble>;
// The watch for computations in double arithmetic alone (the SSE register):
// the model's routines.
using DoubleFpFaultWatch = BasicFpFaultWatch<fp_status::Units::DoubleOnly>;

}  // namespace quandrel
