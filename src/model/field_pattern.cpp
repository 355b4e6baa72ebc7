#include "model/field_pattern.h"

#include "model/field_kernel.h"
#include "model/per_thread_cache.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

// Callers step the angle at one length (a pattern, a scan), so each thread
// keeps the terms of the last length it was given.
const unchecked::LengthTerms& LengthTermsFor(double kL) {
    thread_local unchecked::PerThreadCache<unchecked::LengthTerms, 1> kept;
    return kept.Get(unchecked::KeyOf(kL),
                    [kL](unchecked::LengthTerms& terms) { terms = unchecked::LengthTermsOf(kL); });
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
