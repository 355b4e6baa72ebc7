#include "model/field_lanes_vector.h"

#include "model/field_lanes_steps.h"
#include "model/lane_functions.h"

// Each entry is flattened: every step of the formulas beneath it is inlined
// into it, so that on x86-64 all of them are compiled for the AVX2 and FMA
// its attribute names, and none of them is left as a separate function that
// passes lanes by value.
#define QUANDREL_LANES_ENTRY [[gnu::flatten]] QUANDREL_LANES_TARGET

namespace quandrel::fast::vector {

QUANDREL_LANES_ENTRY void SetGround(const AngleColumns& angles, double eps, double epsIm,
                                    GroundColumns& ground) {
    steps::SetGround<lanes::Lanes>(angles, eps, epsIm, ground);
}

QUANDREL_LANES_ENTRY void FieldsOfColumns(const Vibrator& vibrator, const AngleColumns& angles,
                                          const GroundColumns& ground, unchecked::Zones zones,
                                          double* fields) {
    steps::FieldsOfColumns<lanes::Lanes>(vibrator, angles, ground, zones, fields);
}

QUANDREL_LANES_ENTRY void FieldsAtAngles(const Vibrator& vibrator, const double* theta,
                                         std::size_t count, double* fields) {
    steps::FieldsAtAngles<lanes::Lanes>(vibrator, theta, count, fields);
}

}  // namespace quandrel::fast::vector
