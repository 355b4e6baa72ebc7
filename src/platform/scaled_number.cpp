#include "platform/scaled_number.h"

#include <cstddef>

namespace quandrel {

namespace {

// Quadruple precision (113-bit significand), in software where the hardware
// has none: enough for the product to round to the right double.
using Quad = __float128;

// Pi as the sum of three doubles, 159 bits, summed to 113.
Quad QuadPi() {
    const Quad high = 3.141592653589793116;
    const Quad low = 1.2246467991473532e-16;
    const Quad lower = -2.9947698097183397e-33;
    return high + low + lower;
}

// 10^n by repeated squaring: exact up to 10^48, within a few units of the
// 113th bit beyond.
Quad PowerOfTen(long n) {
    Quad result = 1;
    Quad base = 10;
    for (; n > 0; n >>= 1) {
        if (n & 1) result *= base;
        base *= base;
    }
    return result;
}

}  // namespace

double TimesPi(const TypedNumber& typed, int multiplier, int divisor) {
    // 34 digits fit the significand exactly; those beyond change the value by
    // less than 1e-33 of it.
    constexpr std::size_t kExactDigits = 34;
    const std::size_t used =
        typed.digits.size() < kExactDigits ? typed.digits.size() : kExactDigits;
    unsigned __int128 mantissa = 0;
    for (std::size_t i = 0; i < used; ++i) {
        mantissa = mantissa * 10 + static_cast<unsigned>(typed.digits[i] - '0');
    }
    // The value is a finite double, so this exponent lies within a few
    // hundred of zero.
    const long exponent = typed.exponent + static_cast<long>(typed.digits.size() - used);
    Quad value = static_cast<Quad>(mantissa);
    value = exponent >= 0 ? value * PowerOfTen(exponent) : value / PowerOfTen(-exponent);
    value = value * QuadPi() * multiplier / divisor;
    return static_cast<double>(typed.negative ? -value : value);
}

}  // namespace quandrel
