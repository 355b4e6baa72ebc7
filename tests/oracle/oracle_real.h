#pragma once

// The oracle's 50-digit number and the few MPFR calls it makes directly.

#include <boost/multiprecision/mpfr.hpp>

namespace quandrel::oracle {

// 50 decimal digits over MPFR, whose every operation and elementary function
// rounds correctly: the number's limbs kept inside it (no allocation for a
// temporary), without expression templates (plain values, as auto and the
// conditional operator expect).
using Real = boost::multiprecision::number<
    boost::multiprecision::mpfr_float_backend<50, boost::multiprecision::allocate_stack>,
    boost::multiprecision::et_off>;

// The MPFR value inside a Real, for the calls Boost does not wrap.
inline mpfr_ptr Raw(Real& x) {
    return x.backend().data();
}
inline mpfr_srcptr Raw(const Real& x) {
    return x.backend().data();
}

// The sine and cosine of x in one call; each the correctly rounded value, as
// separate calls give it.
inline void SinCos(const Real& x, Real& sine, Real& cosine) {
    mpfr_sin_cos(Raw(sine), Raw(cosine), Raw(x), MPFR_RNDN);
}

// MPFR keeps caches (pi, log 2) per thread; a thread that used it frees its
// own before it ends, or they would be lost with it.
inline void FreeThreadCaches() {
    mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
}

inline const Real& Pi() {
    static const Real pi = boost::math::constants::pi<Real>();
    return pi;
}

}  // namespace quandrel::oracle
