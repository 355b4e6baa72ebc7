#include "model/field_pattern.h"

#include <cmath>
#include <cstdint>

#include "model/field_kernel.h"
#include "model/last_built.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

// Callers step the angle at one length (a pattern, a scan), so each thread
// keeps the terms of the last length it was given. Only finite lengths are
// kept: forming their terms raises no fault flag, so taking them from memory
// changes neither a value nor a flag. The length is compared bit for bit, so
// that -0 and +0 stay apart. (LastBuilt keeps values the same way, but its
// general key and kept value measured about 10 ns more per field here.)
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
    const std::uint64_t bits = unchecked::BitsOf(kL);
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
    const unchecked::LengthTerms& length = LengthTermsFor(kL);
    // The permittivity's division after the angle's sine and cosine: the C
    // library's functions read the status register as they start, which waits
    // for the floating-point work still in flight.
    const unchecked::AngleTerms angle = unchecked::AngleTermsAt(theta);
    return watch.Check(unchecked::FieldAtAngleTerms(
        Ideal, angle, kL, kH, eps, unchecked::PermittivityImag(Ideal, sigma, f), length));
}

}  // namespace quandrel
