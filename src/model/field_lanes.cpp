#include "model/field_lanes.h"

#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) && defined(__GLIBC__)
// The header is written for C: clang's C++ knows no _Bool.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#endif

#include "model/field_lanes_steps.h"
#include "model/field_lanes_vector.h"

namespace quandrel::fast {

namespace {

// AVX2 and FMA, with the operating system keeping the vector registers. The
// C library finds the processor's features as every program starts, and its
// record of them is read here. The compiler's __builtin_cpu_supports would
// link a start-up routine of its own that asks the processor for every
// feature it knows at every start of every program: on a virtual machine,
// where each question traps (about 11 us here), that is a tenth of what a
// quandrel-cli call costs.
bool ProcessorRunsTheLanes() {
#if defined(__x86_64__) && defined(__GLIBC__)
    return CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(FMA);
#elif defined(__x86_64__)
    return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("fma") != 0;
#else
    return true;
#endif
}

bool ScalarDispatchAsked() {
    const char* setting = std::getenv("QUANDREL_VECTOR_FIELD");
    return setting != nullptr && std::strcmp(setting, "off") == 0;
}

}  // namespace

bool VectorFieldAvailable() {
    static const bool available = ProcessorRunsTheLanes() && !ScalarDispatchAsked();
    return available;
}

Vibrator VibratorOf(bool ideal, double kL, double kH, double eps, double sigma, double f) {
    Vibrator vibrator;
    vibrator.ideal = ideal;
    vibrator.kL = kL;
    vibrator.kH = kH;
    vibrator.eps = eps;
    vibrator.epsIm = unchecked::PermittivityImag(ideal, sigma, f);
    vibrator.length = unchecked::LengthTermsOf(kL);
    return vibrator;
}

void AngleColumns::Set(const std::vector<double>& thetas) {
    std::vector<unchecked::AngleTerms> terms;
    terms.reserve(thetas.size());
    for (double theta : thetas) terms.push_back(unchecked::AngleTermsAt(theta));
    SetTerms(terms);
}

void AngleColumns::SetTerms(const std::vector<unchecked::AngleTerms>& terms) {
    for (std::vector<double>& column : columns_) {
        column.clear();
        column.reserve(terms.size());
    }
    for (const unchecked::AngleTerms& a : terms) {
        columns_[S].push_back(a.s);
        columns_[C].push_back(a.c);
        columns_[OnePlusS].push_back(a.onePlusS);
        columns_[OneMinusS].push_back(a.oneMinusS);
        columns_[OverOnePlusS].push_back(a.overOnePlusS);
        columns_[OverOneMinusS].push_back(a.overOneMinusS);
    }
}

void GroundColumns::Resize(std::size_t size) {
    for (std::vector<double>& column : columns_) column.resize(size);
}

void GroundColumns::Set(const AngleColumns& angles, double eps, double epsIm) {
    if (VectorFieldAvailable()) {
        vector::SetGround(angles, eps, epsIm, *this);
    } else {
        steps::SetGround<double>(angles, eps, epsIm, *this);
    }
}

void FieldsOfColumns(const Vibrator& vibrator, const AngleColumns& angles,
                     const GroundColumns& ground, unchecked::Zones zones, double* fields) {
    if (VectorFieldAvailable()) {
        vector::FieldsOfColumns(vibrator, angles, ground, zones, fields);
    } else {
        steps::FieldsOfColumns<double>(vibrator, angles, ground, zones, fields);
    }
}

void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t count,
                    double* fields) {
    if (VectorFieldAvailable()) {
        vector::FieldsAtAngles(vibrator, theta, count, fields);
    } else {
        steps::FieldsAtAngles<double>(vibrator, theta, count, fields);
    }
}

}  // namespace quandrel::fast
