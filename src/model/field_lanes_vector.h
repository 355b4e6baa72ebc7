#pragma once

#include <cstddef>

#include "model/field_lanes.h"

// The four-lane instantiation of the vector field's loops (field_lanes_steps.h),
// compiled apart (field_lanes_vector.cpp): call these only where
// VectorFieldAvailable().
namespace quandrel::fast::vector {

void SetGround(const AngleColumns& angles, double eps, double epsIm, GroundColumns& ground);

void FieldsOfColumns(const Vibrator& vibrator, const AngleColumns& angles,
                     const GroundColumns& ground, unchecked::Zones zones, double* fields);

void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t count,
                    double* fields);

}  // namespace quandrel::fast::vector
