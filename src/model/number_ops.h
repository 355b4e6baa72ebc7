#pragma once

#include <cmath>
#include <cstddef>
#include <utility>

// What the model's formulas (field_kernel.h, complex_kernel.h) take of their
// number type, for a double: the formulas are written once over a type T that
// is a double here or a group of lanes (model/lanes.h, which gives the same
// operations for its own type). A branch is written
//   if (AnyLane(m)) { ... }  if (!AllLanes(m)) { ... }  x = Select(m, a, b);
// so that a double runs exactly one side, as a plain if would, and lanes run
// the sides some lane needs. The elementary functions are the one thing each
// number type chooses for itself; for a double they are the C library's.
namespace quandrel::unchecked {

// How many values one T holds, and loading and storing them: the first
// `count` of an array (count at most LaneCountOf<T>).
template <class T>
inline constexpr std::size_t LaneCountOf = 1;

template <class T>
T Load(const double* p, std::size_t count);

template <>
inline double Load<double>(const double* p, std::size_t /*count*/) {
    return *p;
}
inline void Store(double* p, double x, std::size_t /*count*/) {
    *p = x;
}

inline bool AnyLane(bool mask) {
    return mask;
}
inline bool AllLanes(bool mask) {
    return mask;
}
inline double Select(bool mask, double yes, double no) {
    return mask ? yes : no;
}
// a and b exchanged where the mask holds.
inline void ExchangeWhere(bool mask, double& a, double& b) {
    if (mask) std::swap(a, b);
}

inline double Abs(double x) {
    return std::fabs(x);
}
inline double Sqrt(double x) {
    return std::sqrt(x);
}
inline double Atan(double x) {
    return std::atan(x);
}
inline double Sin(double x) {
    return std::sin(x);
}
inline double Cos(double x) {
    return std::cos(x);
}

// The sine and cosine of one argument, as separate sin and cos calls give
// them: the C library's sincos gives the very same bits at half the price.
inline void SinCos(double x, double& sine, double& cosine) {
#if defined(__GLIBC__)
    ::sincos(x, &sine, &cosine);
#else
    sine = std::sin(x);
    cosine = std::cos(x);
#endif
}

// The C library's sine and cosine whatever the number type: for a double,
// SinCos itself.
inline void LibrarySinCos(double x, double& sine, double& cosine) {
    SinCos(x, sine, cosine);
}

}  // namespace quandrel::unchecked
