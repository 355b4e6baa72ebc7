#pragma once

#include <cmath>

#include "commands/input_rules.h"

namespace quandrel::fuzz {

// Inputs where the model's double figures are known to keep their digits
// (the README's limits, and grounds far from where their arithmetic
// overflows): there they are judged against the 50-digit model, and the
// vectorised figures against the plain ones. Beyond, a rounding of sin(theta)
// that a huge permittivity multiplies moves even the plain figures (the
// pattern's two halves differ by 0.015 dB at a conductivity of 1E30 S/m and
// 1E-5 MHz).
inline bool KeepsItsDigits(const ValidatedInputs& in) {
    return in.kL >= 2 * M_PI * 1e-9 && in.eps <= 1e6 && in.sigma <= 1e3 && in.f >= 1e-3;
}

}  // namespace quandrel::fuzz
