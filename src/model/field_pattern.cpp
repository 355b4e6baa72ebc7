#include "model/field_pattern.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/field_kernel.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

// Callers step the angle at one length (a pattern, a scan), so each thread
// keeps the terms of the last length it was given. Only finite lengths are
// kept: forming their terms raises no fault flag, so taking them from memory
// changes neither a value nor a flag. The length is compared bit for bit, so
// that -0 and +0 stay apart.
const unchecked::LengthTerms& LengthTermsFor(double kL) {
    struct Remembered {
        bool valid = false;
        std::uint64_t bits = 0;
        unchecked::LengthTerms terms{};
    };
    thread_local Remembered last;
    thread_local unchecked::LengthTerms fresh{};
    if (!std::isfinite(kL)) {
        fresh = unchecked::LengthTermsOf(kL);
        return fresh;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &kL, sizeof bits);
    if (!last.valid || last.bits != bits) last = {true, bits, unchecked::LengthTermsOf(kL)};
    return last.terms;
}

}  // namespace

double RadIntegralCos(double theta, double kL, double kH) {
    DoubleFpFaultWatch watch;
    return watch.Check(unchecked::CurrentIntegralsOf(unchecked::AngleTermsAt(theta), kL, kH,
                                                     unchecked::LengthTermsOf(kL))
                           .cos);
}

double RadIntegralSin(double theta, double kL, double kH) {
    DoubleFpFaultWatch watch;
    return watch.Check(unchecked::CurrentIntegralsOf(unchecked::AngleTermsAt(theta), kL, kH,
                                                     unchecked::LengthTermsOf(kL))
                           .sin);
}

double FieldPattern(bool Ideal, double theta, double kL, double kH, double eps, double sigma,
                    double f) {
    DoubleFpFaultWatch watch;
    return watch.Check(
        unchecked::FieldPatternOf(Ideal, theta, kL, kH, eps, sigma, f, LengthTermsFor(kL)));
}

}  // namespace quandrel
