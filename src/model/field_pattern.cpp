#include "model/field_pattern.h"

#include <cmath>

#include "model/field_kernel.h"
#include "platform/fp_fault.h"

namespace quandrel {

double RadIntegralCos(double theta, double kL, double kH) {
    DoubleFpFaultWatch watch;
    return watch.Check(unchecked::RadIntegralCosOf(std::sin(theta), kL, kH));
}

double RadIntegralSin(double theta, double kL, double kH) {
    DoubleFpFaultWatch watch;
    return watch.Check(unchecked::RadIntegralSinOf(std::sin(theta), kL, kH));
}

double FieldPattern(bool Ideal, double theta, double kL, double kH, double eps, double sigma,
                    double f) {
    DoubleFpFaultWatch watch;
    return watch.Check(unchecked::FieldPatternOf(Ideal, theta, kL, kH, eps, sigma, f));
}

}  // namespace quandrel
