#pragma once

#include <cmath>
#include <cstddef>

#include "model/field_lanes.h"

// The AVX2 steps of the vector field, compiled for that instruction set
// function by function (so that nothing of them reaches the rest of the
// program, which runs on any x86-64): call them only where
// VectorFieldAvailable(). Each marks in needsPlain[k] the samples whose field
// it leaves to the plain kernel (1) and those it formed (0).
#if defined(__x86_64__) && defined(__GLIBC__)
#define QUANDREL_VECTOR_FIELD 1
#define QUANDREL_AVX2 __attribute__((target("avx2,fma")))

namespace quandrel::fast::avx2 {

// The ground's factors of real ground at every sample, from its angle columns.
QUANDREL_AVX2 void GroundOfColumns(double eps, double epsIm, SampleColumns& samples);

QUANDREL_AVX2 void FieldsOfColumns(const Vibrator& vibrator, const SampleColumns& samples,
                                   double* fields, unsigned char* needsPlain);

QUANDREL_AVX2 void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t count,
                                  double* fields, unsigned char* needsPlain);

}  // namespace quandrel::fast::avx2
#endif
