#include "model/field_lanes_avx2.h"

#if QUANDREL_VECTOR_FIELD

#include <immintrin.h>

#include "model/near_zero_threshold.h"

namespace {
// Four doubles in one AVX register, and a mask of four lanes (all bits set in
// a lane where a comparison holds).
using V4 = double __attribute__((vector_size(32)));
using M4 = long long __attribute__((vector_size(32)));
}  // namespace

// The C library's vector sine and cosine for AVX2 (libmvec's ABI): each lane
// is the function of the same lane, within a few units in the last place.
// They take and give their vectors in AVX registers, so they are declared
// with the AVX2 code that calls them.
extern "C" {
QUANDREL_AVX2 V4 _ZGVdN4v_sin(V4 x);
QUANDREL_AVX2 V4 _ZGVdN4v_cos(V4 x);
}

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

// AngleTerms, four at a time.
struct AngleLanes {
    V4 s, c, onePlusS, oneMinusS, overOnePlusS, overOneMinusS;
};

// GroundFactors, four at a time.
struct GroundLanes {
    V4 plusRe, plusIm, jMinusRe, jMinusIm;
};

// AngleTermsAt's steps from the sine and cosine: of 1 + s and 1 - s the one
// far from 0 directly, the other as c^2 over it.
QUANDREL_AVX2 AngleLanes AngleLanesOf(V4 s, V4 c) {
    AngleLanes a;
    a.s = s;
    a.c = c;
    const V4 cSquared = c * c;
    const M4 upper = (M4)(s >= 0);
    const V4 direct = Select(upper, 1.0 + s, 1.0 - s);
    const V4 overDirect = 1.0 / direct;
    const V4 other = cSquared * overDirect;
    const V4 overOther = 1.0 / other;
    a.onePlusS = Select(upper, direct, other);
    a.overOnePlusS = Select(upper, overDirect, overOther);
    a.oneMinusS = Select(upper, other, direct);
    a.overOneMinusS = Select(upper, overOther, overDirect);
    return a;
}

// Beyond LongPhases the angle's sine and cosine are the scalar functions'.
QUANDREL_AVX2 AngleLanes AngleLanesAt(V4 theta, const Vibrator& vibrator) {
    if (vibrator.kL + vibrator.kH <= LongPhases) {
        return AngleLanesOf(_ZGVdN4v_sin(theta), _ZGVdN4v_cos(theta));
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
QUANDREL_AVX2 GroundLanes RealGroundLanes(V4 s, double eps, double epsIm) {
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
QUANDREL_AVX2 V4 FieldLanes(const Vibrator& vibrator, const AngleLanes& a, const GroundLanes& g,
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
        const V4 sinV = _ZGVdN4v_sin(v);
        const V4 cosV = _ZGVdN4v_cos(v);
        sinP = length.sinHalf * cosV + length.cosHalf * sinV;
        cosP = length.cosHalf * cosV - length.sinHalf * sinV;
        sinQ = length.sinHalf * cosV - length.cosHalf * sinV;
        cosQ = length.cosHalf * cosV + length.sinHalf * sinV;
    }
    if (halfBits != AllLanes) {
        sinP = Select(viaHalf, sinP, _ZGVdN4v_sin(p));
        cosP = Select(viaHalf, cosP, _ZGVdN4v_cos(p));
        sinQ = Select(viaHalf, sinQ, _ZGVdN4v_sin(q));
        cosQ = Select(viaHalf, cosQ, _ZGVdN4v_cos(q));
    }
    const V4 phase = a.s * (kL + vibrator.kH);
    const V4 sinT = _ZGVdN4v_sin(phase);
    const V4 cosT = _ZGVdN4v_cos(phase);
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
