#include "model/complex_arithmetic.h"

#include "model/complex_kernel.h"
#include "platform/fp_fault.h"

namespace quandrel {

namespace {

// Runs one complex routine under a fault watch and writes its two outputs only
// when neither raised a fault.
template <class Routine>
void CheckedPair(Routine routine, double& re, double& im) {
    DoubleFpFaultWatch watch;
    double resultRe = 0;
    double resultIm = 0;
    routine(resultRe, resultIm);
    watch.Check(resultRe);
    im = watch.Check(resultIm);
    re = resultRe;
}

}  // namespace

void CAdd(double aRe, double aIm, double bRe, double bIm, double& re, double& im) {
    CheckedPair([&](double& r, double& i) { unchecked::CAdd(aRe, aIm, bRe, bIm, r, i); }, re, im);
}

void CMul(double aRe, double aIm, double bRe, double bIm, double& re, double& im) {
    CheckedPair([&](double& r, double& i) { unchecked::CMul(aRe, aIm, bRe, bIm, r, i); }, re, im);
}

void CDiv(double aRe, double aIm, double bRe, double bIm, double& re, double& im) {
    CheckedPair([&](double& r, double& i) { unchecked::CDiv(aRe, aIm, bRe, bIm, r, i); }, re, im);
}

void CSqrt(double zRe, double zIm, double& re, double& im) {
    CheckedPair([&](double& r, double& i) { unchecked::CSqrt(zRe, zIm, r, i); }, re, im);
}

void CAbs(double zRe, double zIm, double& abs) {
    DoubleFpFaultWatch watch;
    double result = 0;
    unchecked::CAbs(zRe, zIm, result);
    abs = watch.Check(result);
}

}  // namespace quandrel
