#pragma once

namespace quandrel {

// Pi at the precision of the intermediate arithmetic: unit factors (2π per
// wavelength, π/180 per degree) are applied in extended precision and the
// product is then stored as a double.
constexpr long double ExtendedPi = 3.141592653589793238462643383279502884L;

inline double DegreesToRadians(double degrees) {
    return static_cast<double>(degrees * ExtendedPi / 180);
}

}  // namespace quandrel
