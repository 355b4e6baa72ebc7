#include "model/field_lanes_avx2.h"

#if QUANDREL_VECTOR_FIELD

#include <immintrin.h>

#include <cmath>

#include "model/near_zero_threshold.h"

namespace {
// Four doubles in one AVX register, and a mask of four lanes (all bits set in
// a lane where a comparison holds).
using V4 = double __attribute__((vector_size(32)));
using M4 = long long __attribute__((vector_size(32)));
}  // namespace

namespace quandrel::fast::avx2 {

namespace {

constexpr std::size_t Lanes = 4;
constexpr int AllLanes = (1 << Lanes) - 1;

QUANDREL_AVX2 inline V4 Splat(double x) {
    return V4{x, x, x, x};
}

// The `count` (1 to 4) values at p, the last repeated into the lanes beyond so
// that they compute something ordinary.
QUANDREL_AVX2 inline V4 Load(const double* p, std::size_t count) {
    if (count == Lanes) return (V4)_mm256_loadu_pd(p);
    double lanes[Lanes];
    for (std::size_t i = 0; i < Lanes; ++i) lanes[i] = p[i < count ? i : count - 1];
    return (V4)_mm256_loadu_pd(lanes);
}

QUANDREL_AVX2 inline void Store(double* p, V4 v, std::size_t count) {
    if (count == Lanes) {
        _mm256_storeu_pd(p, (__m256d)v);
        return;
    }
    double lanes[Lanes];
    _mm256_storeu_pd(lanes, (__m256d)v);
    for (std::size_t i = 0; i < count; ++i) p[i] = lanes[i];
}

QUANDREL_AVX2 inline V4 Abs(V4 x) {
    return (V4)((M4)x & ~(M4)Splat(-0.0));
}

QUANDREL_AVX2 inline V4 Select(M4 mask, V4 yes, V4 no) {
    return (V4)((mask & (M4)yes) | (~mask & (M4)no));
}

QUANDREL_AVX2 inline V4 Sqrt(V4 x) {
    return (V4)_mm256_sqrt_pd((__m256d)x);
}

// Bit i set where lane i of the mask is.
QUANDREL_AVX2 inline int Bits(M4 mask) {
    return _mm256_movemask_pd((__m256d)mask);
}

// The sine and cosine of four angles, written here rather than called from
// the C library's vector functions: inline, the steps of several of them and
// of the field around them overlap, and nothing is spilled around a call.
// The angle is reduced by its nearest multiple n of pi/2 in three parts
// to a remainder r (|r| <= pi/4) and the rounding error left in it; sine and
// cosine of the remainder come from their Taylor series up to r^17 and r^16,
// whose omitted terms are below 1e-19, their small parts summed before the
// last rounding, so that they round within about half a unit in the last
// place more than the scalar functions; n's two lowest bits choose which of
// them, and its sign, each result takes.
// Beyond SinCosRange the reduction is no longer exact: such lanes (and those
// not a number) take the scalar functions.
constexpr double SinCosRange = 1 << 20;

struct SinCosLanes {
    V4 sin, cos;
};

QUANDREL_AVX2 inline V4 MultiplyAdd(V4 a, V4 b, V4 c) {
    return (V4)_mm256_fmadd_pd((__m256d)a, (__m256d)b, (__m256d)c);
}

// The Taylor coefficients beyond the leading terms, highest power first: sin r
// = r + r^3 (SinTail in r^2), cos r = 1 - r^2 / 2 + r^4 (CosTail in r^2).
constexpr double SinTail[] = {
    1.0 / 355687428096000.0, -1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0,
    1.0 / 362880.0,          -1.0 / 5040.0,          1.0 / 120.0,        -1.0 / 6.0};
constexpr double CosTail[] = {
    1.0 / 20922789888000.0, -1.0 / 87178291200.0, 1.0 / 479001600.0, -1.0 / 3628800.0,
    1.0 / 40320.0,          -1.0 / 720.0,         1.0 / 24.0};

// The polynomial with these coefficients (highest power first) at x, by
// Horner's rule.
template <std::size_t Count>
QUANDREL_AVX2 inline V4 Polynomial(V4 x, const double (&coefficients)[Count]) {
    V4 sum = Splat(coefficients[0]);
    for (std::size_t i = 1; i < Count; ++i) sum = MultiplyAdd(sum, x, Splat(coefficients[i]));
    return sum;
}

QUANDREL_AVX2 inline SinCosLanes SinCosOf(V4 x) {
    constexpr double PiOver2High = 1.5707963267948966;
    constexpr double PiOver2Middle = 6.123233995736766e-17;
    constexpr double PiOver2Low = -1.4973849048591698e-33;
    constexpr double TwoOverPi = 0.6366197723675814;
    const V4 n = (V4)_mm256_round_pd((__m256d)(x * TwoOverPi),
                                     _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    // r + rLow = x - n pi/2: the first product taken off exactly, the second
    // with its rounding error kept (TwoSum), the third below both.
    const V4 r1 = MultiplyAdd(-n, Splat(PiOver2High), x);
    const V4 product = n * PiOver2Middle;
    const V4 productError = MultiplyAdd(n, Splat(PiOver2Middle), -product);
    const V4 r = r1 - product;
    const V4 back = r - r1;
    const V4 sumError = (r1 - (r - back)) + (-product - back);
    const V4 rLow = sumError - productError - n * PiOver2Low;
    const V4 r2 = r * r;
    const V4 sinTail = Polynomial(r2, SinTail);
    // sin(r + rLow) = r + r^3 sinTail + rLow cos r, the small parts summed
    // before the one rounding that adds them to r.
    const V4 sinR = r + MultiplyAdd(r * r2, sinTail, rLow * MultiplyAdd(Splat(-0.5), r2, Splat(1)));
    const V4 cosTail = Polynomial(r2, CosTail);
    // cos(r + rLow) = 1 - r^2 / 2 + r^4 cosTail - r rLow, with 1 - r^2 / 2
    // split into its rounded value and the exact errors of both steps.
    const V4 halfR = r * 0.5;
    const V4 half = halfR * r;
    const V4 halfError = MultiplyAdd(halfR, r, -half);
    const V4 oneLessHalf = 1.0 - half;
    const V4 differenceError = (1.0 - oneLessHalf) - half;
    const V4 cosR =
        oneLessHalf + (MultiplyAdd(r2 * r2, cosTail, differenceError - halfError) - r * rLow);
    // Quarter turn q: sin x = sin r, cos r, -sin r, -cos r for q = 0, 1, 2, 3,
    // and cos x the same a quarter turn later. Lanes beyond the range (or not
    // a number) convert a zero, so that the conversion raises no flag.
    const M4 far = ~(M4)(Abs(x) <= SinCosRange);
    const M4 quarter =
        (M4)_mm256_cvtepi32_epi64(_mm256_cvtpd_epi32((__m256d)Select(far, Splat(0), n)));
    const M4 signBit = (M4)Splat(-0.0);
    const M4 swapped = (quarter & 1) != 0;
    const M4 sinSign = ((quarter & 2) != 0) & signBit;
    const M4 cosSign = (((quarter + 1) & 2) != 0) & signBit;
    SinCosLanes result{(V4)((M4)Select(swapped, cosR, sinR) ^ sinSign),
                       (V4)((M4)Select(swapped, sinR, cosR) ^ cosSign)};
    const int farBits = Bits(far);
    if (farBits != 0) {
        for (std::size_t i = 0; i < Lanes; ++i) {
            if ((farBits >> i) & 1) {
                result.sin[i] = std::sin(x[i]);
                result.cos[i] = std::cos(x[i]);
            }
        }
    }
    return result;
}

// AngleTerms, four at a time.
struct AngleLanes {
    V4 s, c, onePlusS, oneMinusS, overOnePlusS, overOneMinusS;
};

// GroundFactors, four at a time.
struct GroundLanes {
    V4 plusRe, plusIm, jMinusRe, jMinusIm;
};

// AngleTermsAt's steps from the sine and cosine: of 1 + s and 1 - s the one
// far from 0 directly, the other as c^2 over it (each within an ulp of
// AngleTermsAt's).
[[gnu::always_inline]] QUANDREL_AVX2 inline AngleLanes AngleLanesOf(V4 s, V4 c) {
    AngleLanes a;
    a.s = s;
    a.c = c;
    const V4 cSquared = c * c;
    const M4 upper = (M4)(s >= 0);
    const V4 direct = Select(upper, 1.0 + s, 1.0 - s);
    const V4 overDirect = 1.0 / direct;
    const V4 other = cSquared * overDirect;
    // Divided directly rather than inverting `other`: the two divisions then
    // run side by side.
    const V4 overOther = direct / cSquared;
    a.onePlusS = Select(upper, direct, other);
    a.overOnePlusS = Select(upper, overDirect, overOther);
    a.oneMinusS = Select(upper, other, direct);
    a.overOneMinusS = Select(upper, overOther, overDirect);
    return a;
}

// Beyond LongPhases the angle's sine and cosine are the scalar functions'.
[[gnu::always_inline]] QUANDREL_AVX2 inline AngleLanes AngleLanesAt(V4 theta,
                                                                    const Vibrator& vibrator) {
    if (vibrator.kL + vibrator.kH <= LongPhases) {
        const SinCosLanes angle = SinCosOf(theta);
        return AngleLanesOf(angle.sin, angle.cos);
    }
    V4 s;
    V4 c;
    for (std::size_t i = 0; i < Lanes; ++i) {
        double sine = 0;
        double cosine = 0;
        unchecked::SinCos(theta[i], sine, cosine);
        s[i] = sine;
        c[i] = cosine;
    }
    return AngleLanesOf(s, c);
}

QUANDREL_AVX2 AngleLanes AngleLanesOfColumns(const SampleColumns& samples, std::size_t k,
                                             std::size_t count) {
    using Column = SampleColumns::Column;
    return {Load(samples.Data(Column::S) + k, count),
            Load(samples.Data(Column::C) + k, count),
            Load(samples.Data(Column::OnePlusS) + k, count),
            Load(samples.Data(Column::OneMinusS) + k, count),
            Load(samples.Data(Column::OverOnePlusS) + k, count),
            Load(samples.Data(Column::OverOneMinusS) + k, count)};
}

QUANDREL_AVX2 GroundLanes GroundLanesOf(const SampleColumns& samples, std::size_t k,
                                        std::size_t count) {
    using Column = SampleColumns::Column;
    return {Load(samples.Data(Column::PlusRe) + k, count),
            Load(samples.Data(Column::PlusIm) + k, count),
            Load(samples.Data(Column::JMinusRe) + k, count),
            Load(samples.Data(Column::JMinusIm) + k, count)};
}

// The Fresnel coefficient Gamma of real ground and the factors 1 + Gamma and
// j (1 - Gamma), in RealGroundReflection's steps. The principal square root
// of z = (eps - 1) + s^2 + j epsIm, which CSqrt forms in polar form, is taken
// in the algebraic form t = sqrt((|z| + |Re z|) / 2), the other part
// Im z / 2t: the same root within a few units in the last place, without the
// arctangent, sine and cosine.
[[gnu::always_inline]] QUANDREL_AVX2 inline GroundLanes RealGroundLanes(V4 s, double eps,
                                                                        double epsIm) {
    const V4 a = Abs(s);
    const V4 zRe = (eps - 1) + s * s;
    const V4 zIm = Splat(epsIm);
    const V4 t = Sqrt((Sqrt(zRe * zRe + zIm * zIm) + Abs(zRe)) / 2);
    const V4 other = zIm / (2 * t);
    const M4 rightHalf = (M4)(zRe >= 0);
    const V4 rootRe = Select(rightHalf, t, Abs(other));
    const V4 rootIm = Select(rightHalf, other, (V4)((M4)t | ((M4)zIm & (M4)Splat(-0.0))));
    const V4 sumRe = eps * a + rootRe;
    const V4 sumIm = epsIm * a + rootIm;
    const V4 differenceRe = eps * a - rootRe;
    const V4 differenceIm = epsIm * a - rootIm;
    const V4 overD = 1.0 / (sumRe * sumRe + sumIm * sumIm);
    const V4 gammaRe = (differenceRe * sumRe + differenceIm * sumIm) * overD;
    const V4 gammaIm = (differenceIm * sumRe - differenceRe * sumIm) * overD;
    return {1.0 + gammaRe, gammaIm, gammaIm, 1.0 - gammaRe};
}

// The field at four samples in the plain kernel's steps (WireTrigOf,
// ExactIntegralsOfTrig, FieldOfIntegrals); `plainBits` receives the lanes the
// plain kernel must form instead: those in the zones, and over ideal ground
// those where |2C| is not exact.
[[gnu::always_inline]] QUANDREL_AVX2 inline V4 FieldLanes(const Vibrator& vibrator,
                                                          const AngleLanes& a, const GroundLanes& g,
                                                          int& plainBits) {
    const double kL = vibrator.kL;
    const unchecked::LengthTerms& length = vibrator.length;
    const V4 p = a.onePlusS * kL / 2;
    const V4 q = a.oneMinusS * kL / 2;
    const M4 shortWire = (M4)(Abs(p) <= 0.5) & (M4)(Abs(q) <= 0.5);
    const M4 viaHalf = ~shortWire & (M4)(a.oneMinusS >= 1.0 / 64);
    const int halfBits = Bits(viaHalf);
    V4 sinP{}, cosP{}, sinQ{}, cosQ{};
    if (halfBits != 0) {
        const V4 v = a.s * kL / 2;
        const SinCosLanes half = SinCosOf(v);
        const V4 sinV = half.sin;
        const V4 cosV = half.cos;
        sinP = length.sinHalf * cosV + length.cosHalf * sinV;
        cosP = length.cosHalf * cosV - length.sinHalf * sinV;
        sinQ = length.sinHalf * cosV - length.cosHalf * sinV;
        cosQ = length.cosHalf * cosV + length.sinHalf * sinV;
    }
    if (halfBits != AllLanes) {
        const SinCosLanes ofP = SinCosOf(p);
        const SinCosLanes ofQ = SinCosOf(q);
        sinP = Select(viaHalf, sinP, ofP.sin);
        cosP = Select(viaHalf, cosP, ofP.cos);
        sinQ = Select(viaHalf, sinQ, ofQ.sin);
        cosQ = Select(viaHalf, cosQ, ofQ.cos);
    }
    const V4 phase = a.s * (kL + vibrator.kH);
    const SinCosLanes ofPhase = SinCosOf(phase);
    const V4 sinT = ofPhase.sin;
    const V4 cosT = ofPhase.cos;
    const V4 ic = sinP * sinP * a.overOnePlusS + sinQ * sinQ * a.overOneMinusS;
    V4 is = sinQ * cosQ * a.overOneMinusS - sinP * cosP * a.overOnePlusS;
    const int shortBits = Bits(shortWire);
    for (std::size_t i = 0; i < Lanes; ++i) {
        if ((shortBits >> i) & 1) {
            is[i] =
                kL / 2 * unchecked::SmallSincDifference(2 * q[i], 2 * p[i], -4 * a.s[i] * kL * kL);
        }
    }
    const V4 cosIntegral = cosT * ic + sinT * is;
    V4 magnitude;
    plainBits = 0;
    if (vibrator.ideal) {
        magnitude = Abs(cosIntegral * 2);
        const M4 exact = (M4)(magnitude >= unchecked::ExactMagnitudeLow) &
                         (M4)(magnitude <= unchecked::ExactMagnitudeHigh);
        plainBits = ~Bits(exact) & AllLanes;
    } else {
        const V4 sinIntegral = sinT * ic - cosT * is;
        const V4 re = cosIntegral * g.plusRe + sinIntegral * g.jMinusRe;
        const V4 im = cosIntegral * g.plusIm + sinIntegral * g.jMinusIm;
        magnitude = Sqrt(re * re + im * im);
    }
    const M4 awayFromZones =
        (M4)(Abs(a.s - 1.0) > NearZeroThreshold) & (M4)(Abs(a.s + 1.0) > NearZeroThreshold);
    plainBits |= ~Bits(awayFromZones) & AllLanes;
    return magnitude * a.c * (1 / length.divisor);
}

QUANDREL_AVX2 void MarkPlain(int plainBits, unsigned char* needsPlain, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) needsPlain[i] = (plainBits >> i) & 1;
}

}  // namespace

void GroundOfColumns(double eps, double epsIm, SampleColumns& samples) {
    using Column = SampleColumns::Column;
    const std::size_t size = samples.Size();
    for (std::size_t k = 0; k < size; k += Lanes) {
        const std::size_t count = size - k < Lanes ? size - k : Lanes;
        const GroundLanes g = RealGroundLanes(Load(samples.Data(Column::S) + k, count), eps, epsIm);
        Store(samples.Data(Column::PlusRe) + k, g.plusRe, count);
        Store(samples.Data(Column::PlusIm) + k, g.plusIm, count);
        Store(samples.Data(Column::JMinusRe) + k, g.jMinusRe, count);
        Store(samples.Data(Column::JMinusIm) + k, g.jMinusIm, count);
    }
}

void FieldsOfColumns(const Vibrator& vibrator, const SampleColumns& samples, double* fields,
                     unsigned char* needsPlain) {
    const std::size_t size = samples.Size();
    for (std::size_t k = 0; k < size; k += Lanes) {
        const std::size_t count = size - k < Lanes ? size - k : Lanes;
        const AngleLanes a = AngleLanesOfColumns(samples, k, count);
        const GroundLanes g = vibrator.ideal ? GroundLanes{} : GroundLanesOf(samples, k, count);
        int plainBits = 0;
        Store(fields + k, FieldLanes(vibrator, a, g, plainBits), count);
        MarkPlain(plainBits, needsPlain + k, count);
    }
}

void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t count,
                    double* fields, unsigned char* needsPlain) {
    for (std::size_t k = 0; k < count; k += Lanes) {
        const std::size_t lanes = count - k < Lanes ? count - k : Lanes;
        const AngleLanes a = AngleLanesAt(Load(theta + k, lanes), vibrator);
        const GroundLanes g =
            vibrator.ideal ? GroundLanes{} : RealGroundLanes(a.s, vibrator.eps, vibrator.epsIm);
        int plainBits = 0;
        Store(fields + k, FieldLanes(vibrator, a, g, plainBits), lanes);
        MarkPlain(plainBits, needsPlain + k, lanes);
    }
}

}  // namespace quandrel::fast::avx2

#endif
