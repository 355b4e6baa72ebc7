#pragma once

#include <cstddef>
#include <vector>

#include "model/field_kernel.h"

// The far field at many angles at once, for the parameter studies: the
// kernel's own steps (field_kernel.h) instantiated for four lanes, where the
// processor runs them (VectorFieldAvailable), and for a double, the plain
// kernel itself, elsewhere. The lanes take their sine and cosine from a
// polynomial of their own (model/lane_functions.h), which rounds differently
// from the C library's, so a field may differ from the plain kernel's in its
// last bits (within 1e-13 relative); the studies' fast path checks its
// decisions against the plain kernel where that could matter. Nothing here
// checks faults: the caller watches the flags over the whole computation.
namespace quandrel::fast {

// Whether the fields here are the four-lane instantiation: on x86-64 where
// the processor has AVX2 and FMA (compiled once more for the AVX-512
// extensions, taken where it has them too: the same bits, faster), on every
// other processor always (the compiler's own vector instructions). The environment variable
// QUANDREL_VECTOR_FIELD=off asks for the double instantiation everywhere, so
// that the tests can run both on one machine; read once.
bool VectorFieldAvailable();

// The field's phases grow with kL + kH times sin(theta), so an error of one
// unit in the last place of the sine grows that many times over. Beyond this
// size the lanes take the sine and cosine of an angle from the C library, the
// plain kernel's own bits, so that the polynomial's few units stay below
// 1e-14 of the field.
constexpr double LongPhases = 64;

// How far a field here may lie from the plain kernel's, as a share of the
// largest plain field of its pattern (the lanes' tests hold every field to
// it, over wires from the shortest to the longest and highest).
constexpr double FieldBound = 1e-13;

// One vibrator over one ground, as every field of it needs it.
struct Vibrator {
    bool ideal = false;
    double kL = 0;
    double kH = 0;
    double eps = 0;
    double epsIm = 0;
    unchecked::LengthTerms length{};
};

Vibrator VibratorOf(bool ideal, double kL, double kH, double eps, double sigma, double f);

// Sample angles with their terms in columns, as the plain tables form them
// (AngleTermsAt): s, c, 1 + s, 1 - s, 1 / (1 + s), 1 / (1 - s).
class AngleColumns {
  public:
    enum Column { S, C, OnePlusS, OneMinusS, OverOnePlusS, OverOneMinusS, ColumnCount };

    // Replaces the angles (radians).
    void Set(const std::vector<double>& thetas);
    // Replaces them by angles whose terms are formed already.
    void SetTerms(const std::vector<unchecked::AngleTerms>& terms);

    std::size_t Size() const { return columns_[S].size(); }
    const double* Data(Column column) const { return columns_[column].data(); }
    double Cosine(std::size_t k) const { return columns_[C][k]; }

  private:
    std::vector<double> columns_[ColumnCount];
};

// Real ground's factors (GroundFactorsAt) at the samples of some AngleColumns:
// 1 + Gamma and j (1 - Gamma), real and imaginary parts.
class GroundColumns {
  public:
    enum Column { PlusRe, PlusIm, JMinusRe, JMinusIm, ColumnCount };

    // Forms the factors of the ground eps, epsIm (PermittivityImag) at every
    // sample of `angles`.
    void Set(const AngleColumns& angles, double eps, double epsIm);

    const double* Data(Column column) const { return columns_[column].data(); }
    double* Data(Column column) { return columns_[column].data(); }
    void Resize(std::size_t size);

  private:
    std::vector<double> columns_[ColumnCount];
};

// fields[k] receives the field of `vibrator` at sample k of `angles`, over
// `ground` formed at the same samples for the vibrator's ground (not read over
// ideal ground), with the zones' values `zones` says (unchecked::Zones).
void FieldsOfColumns(const Vibrator& vibrator, const AngleColumns& angles,
                     const GroundColumns& ground, unchecked::Zones zones, double* fields);

// fields[k] receives the field at the elevation theta[k] (radians), every term
// formed afresh.
void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t count,
                    double* fields);

}  // namespace quandrel::fast
