#pragma once

namespace quandrel {

// Pi, defined once. ExtendedPi is held at the precision of the intermediate
// arithmetic: unit factors (2π per wavelength, π/180 per degree) are applied in
// extended precision and the product is then stored as a double. Pi is the same
// constant rounded to a double (3.141592653589793), for the trapezoid sums,
// which run in doubles.
constexpr long double ExtendedPi = 3.141592653589793238462643383279502884L;
constexpr double Pi = static_cast<double>(ExtendedPi);

inline double DegreesToRadians(double degrees) {
    return static_cast<double>(degrees * ExtendedPi / 180);
}

}  // namespace quandrel
