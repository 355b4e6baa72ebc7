#include "model/field_pattern.h"

#include <cmath>

#include "model/field_kernel.h"
#include "platform/fp_fault.h"

namespace quandrel {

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
    return watch.Check(unchecked::FieldPatternOf(Ideal, theta, kL, kH, eps, sigma, f));
}

}  // namespace quandrel
