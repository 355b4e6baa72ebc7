#pragma once

namespace quandrel {

// Complex helpers of the field pattern. Operands come as (re, im) pairs, first
// operand first; results go to the output variables, real part first.
void CAdd(double aRe, double aIm, double bRe, double bIm, double& re, double& im);
void CMul(double aRe, double aIm, double bRe, double bIm, double& re, double& im);
void CDiv(double aRe, double aIm, double bRe, double bIm, double& re, double& im);
void CSqrt(double zRe, double zIm, double& re, double& im);
void CAbs(double zRe, double zIm, double& abs);

}  // namespace quandrel
