#pragma once

#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "model/number_ops.h"

// Four doubles in lanes, the second number type of the model's formulas
// (number_ops.h gives the first, a double): the same operations, lane by
// lane, over the compiler's vector extensions. On x86-64 the steps that need
// them take AVX2 and FMA instructions, marked function by function
// (QUANDREL_LANES_TARGET), so that nothing of them reaches the rest of the
// program, which runs on any x86-64; the lanes run only where the processor
// has both (fast::VectorFieldAvailable). Elsewhere the compiler chooses the
// instructions for the whole vector type. Include this header only where the
// formulas are instantiated for lanes (field_lanes_vector.cpp, and the test
// that compares them with the double ones).
#if defined(__x86_64__)
#define QUANDREL_LANES_TARGET __attribute__((target("avx2,fma")))
#else
#define QUANDREL_LANES_TARGET
#endif

namespace quandrel::lanes {

constexpr std::size_t LaneCount = 4;

using Vector = double __attribute__((vector_size(LaneCount * sizeof(double))));
using MaskVector = long long __attribute__((vector_size(LaneCount * sizeof(long long))));

// A mask of four lanes: all bits set in a lane where a comparison holds.
struct LaneMask {
    MaskVector bits;
};

inline LaneMask operator&&(LaneMask a, LaneMask b) {
    return {a.bits & b.bits};
}
inline LaneMask operator||(LaneMask a, LaneMask b) {
    return {a.bits | b.bits};
}
inline LaneMask operator!(LaneMask a) {
    return {~a.bits};
}

// Four doubles; a double converts to four copies of itself (NOLINT: a
// double is every lane's value), on x86-64 by one broadcast (the compiler
// would otherwise build it from two halves, at every constant of the
// polynomials).
struct Lanes {
    Vector v;

    Lanes() = default;
#if defined(__x86_64__)
    QUANDREL_LANES_TARGET Lanes(double x) : v((Vector)_mm256_set1_pd(x)) {}  // NOLINT
#else
    Lanes(double x) : v{x, x, x, x} {}  // NOLINT
#endif
    explicit Lanes(Vector lanes) : v(lanes) {}
};

inline Lanes operator+(Lanes a, Lanes b) {
    return Lanes(a.v + b.v);
}
inline Lanes operator-(Lanes a, Lanes b) {
    return Lanes(a.v - b.v);
}
inline Lanes operator*(Lanes a, Lanes b) {
    return Lanes(a.v * b.v);
}
inline Lanes operator/(Lanes a, Lanes b) {
    return Lanes(a.v / b.v);
}
inline Lanes operator-(Lanes a) {
    return Lanes(-a.v);
}
inline Lanes& operator+=(Lanes& a, Lanes b) {
    return a = a + b;
}
inline Lanes& operator*=(Lanes& a, Lanes b) {
    return a = a * b;
}

inline LaneMask operator<(Lanes a, Lanes b) {
    return {a.v < b.v};
}
inline LaneMask operator<=(Lanes a, Lanes b) {
    return {a.v <= b.v};
}
inline LaneMask operator>(Lanes a, Lanes b) {
    return {a.v > b.v};
}
inline LaneMask operator>=(Lanes a, Lanes b) {
    return {a.v >= b.v};
}

inline Lanes Select(LaneMask mask, Lanes yes, Lanes no) {
    return Lanes((Vector)((mask.bits & (MaskVector)yes.v) | (~mask.bits & (MaskVector)no.v)));
}

inline void ExchangeWhere(LaneMask mask, Lanes& a, Lanes& b) {
    const Lanes first = a;
    a = Select(mask, b, a);
    b = Select(mask, first, b);
}

inline Lanes Abs(Lanes x) {
    return Lanes((Vector)((MaskVector)x.v & ~(MaskVector)Lanes(-0.0).v));
}

// Bit i set where lane i of the mask is.
QUANDREL_LANES_TARGET inline int LaneBits(LaneMask mask) {
#if defined(__x86_64__)
    return _mm256_movemask_pd((__m256d)mask.bits);
#else
    int bits = 0;
    for (std::size_t i = 0; i < LaneCount; ++i) bits |= (mask.bits[i] != 0 ? 1 : 0) << i;
    return bits;
#endif
}

inline bool AnyLane(LaneMask mask) {
    return LaneBits(mask) != 0;
}
inline bool AllLanes(LaneMask mask) {
    return LaneBits(mask) == (1 << LaneCount) - 1;
}

// (The steps with instructions of their own write the lanes' vector in place:
// a vector passed by value between them and the rest would change its
// calling convention.)
QUANDREL_LANES_TARGET inline Lanes Sqrt(Lanes x) {
#if defined(__x86_64__)
    x.v = (Vector)_mm256_sqrt_pd((__m256d)x.v);
    return x;
#else
    for (std::size_t i = 0; i < LaneCount; ++i) x.v[i] = std::sqrt(x.v[i]);
    return x;
#endif
}

// a b + c with one rounding.
QUANDREL_LANES_TARGET inline Lanes MultiplyAdd(Lanes a, Lanes b, Lanes c) {
#if defined(__x86_64__)
    a.v = (Vector)_mm256_fmadd_pd((__m256d)a.v, (__m256d)b.v, (__m256d)c.v);
    return a;
#else
    for (std::size_t i = 0; i < LaneCount; ++i) a.v[i] = std::fma(a.v[i], b.v[i], c.v[i]);
    return a;
#endif
}

// Each lane rounded to the nearest whole number, halves to even.
QUANDREL_LANES_TARGET inline Lanes NearestInteger(Lanes x) {
#if defined(__x86_64__)
    x.v = (Vector)_mm256_round_pd((__m256d)x.v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    return x;
#else
    for (std::size_t i = 0; i < LaneCount; ++i) x.v[i] = std::nearbyint(x.v[i]);
    return x;
#endif
}

// Whole numbers of at most 31 bits, each as the integer of its lane.
struct LaneIntegers {
    MaskVector values;
};

QUANDREL_LANES_TARGET inline LaneIntegers IntegersOf(Lanes wholeNumbers) {
    LaneIntegers integers;
#if defined(__x86_64__)
    integers.values =
        (MaskVector)_mm256_cvtepi32_epi64(_mm256_cvtpd_epi32((__m256d)wholeNumbers.v));
#else
    for (std::size_t i = 0; i < LaneCount; ++i) {
        integers.values[i] = static_cast<long long>(wholeNumbers.v[i]);
    }
#endif
    return integers;
}

// The first `count` (1 to 4) values at p, the last repeated into the lanes
// beyond, so that those compute something ordinary.
inline Lanes LoadLanes(const double* p, std::size_t count) {
    Lanes x;
    if (count == LaneCount) {
        std::memcpy(&x.v, p, sizeof x.v);
        return x;
    }
    for (std::size_t i = 0; i < LaneCount; ++i) x.v[i] = p[i < count ? i : count - 1];
    return x;
}

inline void Store(double* p, Lanes x, std::size_t count) {
    if (count == LaneCount) {
        std::memcpy(p, &x.v, sizeof x.v);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) p[i] = x.v[i];
}

}  // namespace quandrel::lanes

namespace quandrel::unchecked {

template <>
inline constexpr std::size_t LaneCountOf<lanes::Lanes> = lanes::LaneCount;

template <>
inline lanes::Lanes Load<lanes::Lanes>(const double* p, std::size_t count) {
    return lanes::LoadLanes(p, count);
}

}  // namespace quandrel::unchecked
