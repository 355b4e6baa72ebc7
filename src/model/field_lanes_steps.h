#pragma once

#include <algorithm>
#include <cstddef>

#include "model/field_kernel.h"
#include "model/field_lanes.h"
#include "model/number_ops.h"

// The loops of the vector field over its samples, written once over the
// kernel's number type T: field_lanes.cpp instantiates them for a double (the
// plain kernel, sample by sample), field_lanes_vector.cpp for lanes.
namespace quandrel::fast::steps {

// The double forms; those of lanes come with their type.
using unchecked::LibrarySinCos;
using unchecked::SinCos;
using unchecked::Store;

template <class T>
unchecked::BasicAngleTerms<T> AngleTermsOfColumns(const AngleColumns& angles, std::size_t k,
                                                  std::size_t count) {
    using unchecked::Load;
    return {Load<T>(angles.Data(AngleColumns::S) + k, count),
            Load<T>(angles.Data(AngleColumns::C) + k, count),
            Load<T>(angles.Data(AngleColumns::OnePlusS) + k, count),
            Load<T>(angles.Data(AngleColumns::OneMinusS) + k, count),
            Load<T>(angles.Data(AngleColumns::OverOnePlusS) + k, count),
            Load<T>(angles.Data(AngleColumns::OverOneMinusS) + k, count)};
}

template <class T>
unchecked::BasicGroundFactors<T> GroundOfColumns(const GroundColumns& ground, std::size_t k,
                                                 std::size_t count) {
    using unchecked::Load;
    return {Load<T>(ground.Data(GroundColumns::PlusRe) + k, count),
            Load<T>(ground.Data(GroundColumns::PlusIm) + k, count),
            Load<T>(ground.Data(GroundColumns::JMinusRe) + k, count),
            Load<T>(ground.Data(GroundColumns::JMinusIm) + k, count)};
}

// Calls step(k, count) for every group of samples one T holds.
template <class T, class Step>
void ForEachGroup(std::size_t size, Step step) {
    constexpr std::size_t Width = unchecked::LaneCountOf<T>;
    for (std::size_t k = 0; k < size; k += Width) step(k, std::min(Width, size - k));
}

template <class T>
void SetGround(const AngleColumns& angles, double eps, double epsIm, GroundColumns& ground) {
    ground.Resize(angles.Size());
    ForEachGroup<T>(angles.Size(), [&](std::size_t k, std::size_t count) {
        const unchecked::BasicGroundFactors<T> g =
            unchecked::RealGroundFactors(AngleTermsOfColumns<T>(angles, k, count), eps, epsIm);
        Store(ground.Data(GroundColumns::PlusRe) + k, g.plusRe, count);
        Store(ground.Data(GroundColumns::PlusIm) + k, g.plusIm, count);
        Store(ground.Data(GroundColumns::JMinusRe) + k, g.jMinusRe, count);
        Store(ground.Data(GroundColumns::JMinusIm) + k, g.jMinusIm, count);
    });
}

// The loop over the samples for one ground and one choice of the zones' values,
// both fixed here, so that the loop holds only the steps they take.
template <class T, bool Ideal, unchecked::Zones ZonesTaken>
void FieldsOfColumnsWith(const Vibrator& vibrator, const AngleColumns& angles,
                         const GroundColumns& ground, double* fields) {
    ForEachGroup<T>(angles.Size(), [&](std::size_t k, std::size_t count) {
        const unchecked::BasicGroundFactors<T> g =
            Ideal ? unchecked::IdealGroundFactors<T>() : GroundOfColumns<T>(ground, k, count);
        Store(fields + k,
              unchecked::FieldKernel(Ideal, AngleTermsOfColumns<T>(angles, k, count), g,
                                     vibrator.kL, vibrator.kH, vibrator.length, ZonesTaken),
              count);
    });
}

template <class T>
void FieldsOfColumns(const Vibrator& vibrator, const AngleColumns& angles,
                     const GroundColumns& ground, unchecked::Zones zones, double* fields) {
    using unchecked::Zones;
    const bool exact = zones == Zones::ExactIntegrals;
    if (vibrator.ideal) {
        exact
            ? FieldsOfColumnsWith<T, true, Zones::ExactIntegrals>(vibrator, angles, ground, fields)
            : FieldsOfColumnsWith<T, true, Zones::SpecialForms>(vibrator, angles, ground, fields);
    } else {
        exact
            ? FieldsOfColumnsWith<T, false, Zones::ExactIntegrals>(vibrator, angles, ground, fields)
            : FieldsOfColumnsWith<T, false, Zones::SpecialForms>(vibrator, angles, ground, fields);
    }
}

// Beyond LongPhases the angles' sines and cosines are the C library's.
template <class T>
void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t size,
                    double* fields) {
    ForEachGroup<T>(size, [&](std::size_t k, std::size_t count) {
        const T angle = unchecked::Load<T>(theta + k, count);
        T s;
        T c;
        if (vibrator.kL + vibrator.kH <= LongPhases) {
            SinCos(angle, s, c);
        } else {
            LibrarySinCos(angle, s, c);
        }
        Store(fields + k,
              unchecked::FieldAtAngleTerms(vibrator.ideal, unchecked::AngleTermsOfSines(s, c),
                                           vibrator.kL, vibrator.kH, vibrator.eps, vibrator.epsIm,
                                           vibrator.length),
              count);
    });
}

}  // namespace quandrel::fast::steps
