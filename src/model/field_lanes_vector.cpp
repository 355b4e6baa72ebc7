#include "model/field_lanes_vector.h"

#if defined(__x86_64__) && defined(__GLIBC__)
// The header is written for C: clang's C++ knows no _Bool.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#endif

#include "model/field_lanes_steps.h"
#include "model/lane_functions.h"

namespace quandrel::fast::vector {

namespace {

// Whether the processor has these features, with the operating system keeping
// their registers. The C library finds the processor's features as every
// program starts, and its record of them is read here. The compiler's
// __builtin_cpu_supports would link a start-up routine of its own that asks
// the processor for every feature it knows at every start of every program:
// on a virtual machine, where each question traps (about 11 us here), that is
// a tenth of what a quandrel-cli call costs.
#if defined(__x86_64__) && defined(__GLIBC__)
#define QUANDREL_PROCESSOR_HAS(feature, name) CPU_FEATURE_ACTIVE(feature)
#elif defined(__x86_64__)
#define QUANDREL_PROCESSOR_HAS(feature, name) (__builtin_cpu_supports(name) != 0)
#endif

// The entries of one instruction set, each flattened: every step of the
// formulas beneath it is inlined into it, so that all of them are compiled for
// the instructions its target names, and none of them is left as a separate
// function that passes lanes by value.
#define QUANDREL_LANES_ENTRIES(Set, ...)                                                        \
    namespace Set {                                                                             \
    [[gnu::flatten]] __VA_ARGS__ void SetGround(const AngleColumns& angles, double eps,         \
                                                double epsIm, GroundColumns& ground) {          \
        steps::SetGround<lanes::Lanes>(angles, eps, epsIm, ground);                             \
    }                                                                                           \
    [[gnu::flatten]] __VA_ARGS__ void FieldsOfColumns(const Vibrator& vibrator,                 \
                                                      const AngleColumns& angles,               \
                                                      const GroundColumns& ground,              \
                                                      unchecked::Zones zones, double* fields) { \
        steps::FieldsOfColumns<lanes::Lanes>(vibrator, angles, ground, zones, fields);          \
    }                                                                                           \
    [[gnu::flatten]] __VA_ARGS__ void FieldsAtAngles(const Vibrator& vibrator,                  \
                                                     const double* theta, std::size_t count,    \
                                                     double* fields) {                          \
        steps::FieldsAtAngles<lanes::Lanes>(vibrator, theta, count, fields);                    \
    }                                                                                           \
    }

#if defined(__x86_64__)
// AVX2 and FMA (QUANDREL_LANES_TARGET); and the same four lanes with the
// AVX-512 extensions, whose 32 registers keep the kernel's many terms out of
// memory (a search about a tenth faster).
QUANDREL_LANES_ENTRIES(avx2, QUANDREL_LANES_TARGET)
QUANDREL_LANES_ENTRIES(avx512, __attribute__((target("avx2,fma,avx512f,avx512vl,avx512dq"))))

bool RunsAvx2() {
    return QUANDREL_PROCESSOR_HAS(AVX2, "avx2") && QUANDREL_PROCESSOR_HAS(FMA, "fma");
}
bool RunsAvx512() {
    return RunsAvx2() && QUANDREL_PROCESSOR_HAS(AVX512F, "avx512f") &&
           QUANDREL_PROCESSOR_HAS(AVX512VL, "avx512vl") &&
           QUANDREL_PROCESSOR_HAS(AVX512DQ, "avx512dq");
}
#else
// The compiler's own vector instructions, on every processor.
QUANDREL_LANES_ENTRIES(portable, )

bool RunsEverywhere() {
    return true;
}
#endif

}  // namespace

const std::vector<Entries>& CompiledEntries() {
#if defined(__x86_64__)
    static const std::vector<Entries> entries = {
        {"AVX2", &RunsAvx2, &avx2::SetGround, &avx2::FieldsOfColumns, &avx2::FieldsAtAngles},
        {"AVX-512", &RunsAvx512, &avx512::SetGround, &avx512::FieldsOfColumns,
         &avx512::FieldsAtAngles}};
#else
    static const std::vector<Entries> entries = {{"portable", &RunsEverywhere, &portable::SetGround,
                                                  &portable::FieldsOfColumns,
                                                  &portable::FieldsAtAngles}};
#endif
    return entries;
}

}  // namespace quandrel::fast::vector
