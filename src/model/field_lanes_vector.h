#pragma once

#include <cstddef>
#include <vector>

#include "model/field_lanes.h"

// The four-lane instantiation of the vector field's loops (field_lanes_steps.h),
// compiled apart (field_lanes_vector.cpp) for each instruction set the
// processor may give them: the same steps, the same operations lane by lane,
// so every set gives the same bits, and the choice among them is one of speed
// alone. Call the entries of a set only where its `runs` says the processor
// runs it.
namespace quandrel::fast::vector {

struct Entries {
    const char* name;
    bool (*runs)();
    void (*setGround)(const AngleColumns& angles, double eps, double epsIm, GroundColumns& ground);
    void (*fieldsOfColumns)(const Vibrator& vibrator, const AngleColumns& angles,
                            const GroundColumns& ground, unchecked::Zones zones, double* fields);
    void (*fieldsAtAngles)(const Vibrator& vibrator, const double* theta, std::size_t count,
                           double* fields);
};

// Every set the loops are compiled for, the fastest last.
const std::vector<Entries>& CompiledEntries();

}  // namespace quandrel::fast::vector
