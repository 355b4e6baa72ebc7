#pragma once

namespace quandrel {

// Pi, defined once. ExtendedPi is held at the precision of the intermediate
// arithmetic, for the quantities formed in extended precision and then stored
// as doubles (the plot's angles, the resistance, the searches' length). Typed
// values enter their unit factors in quadruple precision instead
// (platform/scaled_number.h). Pi is the same constant rounded to a double
// (3.141592653589793), for the trapezoid sums, which run in doubles.
constexpr long double ExtendedPi = 3.141592653589793238462643383279502884L;
constexpr double Pi = static_cast<double>(ExtendedPi);

// The program's own angles in degrees (the pattern's samples, the takeoff
// refinement's points) to radians, through extended precision.
inline double DegreesToRadians(double degrees) {
    return static_cast<double>(degrees * ExtendedPi / 180);
}

}  // namespace quandrel
