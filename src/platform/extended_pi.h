#pragma once

namespace quandrel {

// Pi at the precision of the intermediate arithmetic, for the quantities formed
// in extended precision and then stored as doubles (the plot's angles, the
// resistance, the searches' length). Typed values enter their unit factors in
// quadruple precision instead (platform/scaled_number.h).
constexpr long double ExtendedPi = 3.141592653589793238462643383279502884L;

}  // namespace quandrel
