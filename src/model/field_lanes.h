#pragma once

#include <cstddef>
#include <vector>

#include "model/field_kernel.h"

// The far field evaluated four angles at a time in the processor's vector
// registers, with a four-lane sine and cosine of its own (inline, within
// about a unit in the last place).
// For the parameter studies only: the vector sine and cosine round
// differently from the scalar ones, so a field may differ from the plain kernel's in its last
// bits (within 1e-13 relative), and the studies' fast path checks its
// decisions against the plain kernel where that could matter. Samples the
// plain kernel treats by special forms (the zones around s = +-1, a field
// over ideal ground too small or large for |2C| to be exact) go through the
// plain kernel itself. Nothing here checks faults: the caller watches the
// flags over the whole computation.
namespace quandrel::fast {

// Whether this processor and C library run the vector field: x86-64 with AVX2
// and FMA under glibc. Elsewhere the studies keep the plain routines.
bool VectorFieldAvailable();

// The field's phases grow with kL + kH times sin(theta), so an error of one
// unit in the last place of the sine grows that many times over. Beyond this
// size the vector steps take the sine and cosine of an angle from the scalar
// functions, the plain kernel's own bits, so that the vector sine's few
// units stay below 1e-14 of the field.
constexpr double LongPhases = 64;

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

// Sample angles with their terms in columns, four of which fill one vector
// register: the angle terms as the plain tables form them (AngleTermsAt), the
// ground's factors in the vector steps (one ground at a time, formed again
// only when the ground changes).
class SampleColumns {
  public:
    // Replaces the angles (radians); the ground is formed afresh on the next
    // SetGround.
    void SetAngles(const std::vector<double>& thetas);
    // Forms the ground's factors at every angle, unless they are those of this
    // very ground already.
    void SetGround(bool ideal, double eps, double epsIm);

    std::size_t Size() const { return angles_.size(); }
    const unchecked::AngleTerms& Angle(std::size_t k) const { return angles_[k]; }

    // The columns: s, c, 1 + s, 1 - s, 1 / (1 + s), 1 / (1 - s), then the
    // ground's 1 + Gamma and j (1 - Gamma), real and imaginary parts.
    enum Column {
        S,
        C,
        OnePlusS,
        OneMinusS,
        OverOnePlusS,
        OverOneMinusS,
        PlusRe,
        PlusIm,
        JMinusRe,
        JMinusIm,
        ColumnCount
    };
    const double* Data(Column column) const { return columns_[column].data(); }
    double* Data(Column column) { return columns_[column].data(); }

  private:
    std::vector<unchecked::AngleTerms> angles_;
    std::vector<double> columns_[ColumnCount];
    bool haveGround_ = false;
    bool ideal_ = false;
    double eps_ = 0;
    double epsIm_ = 0;
};

// fields[k] receives the field of `vibrator` at sample k, over the ground the
// samples were last given (which must be the vibrator's).
void FieldsOfColumns(const Vibrator& vibrator, const SampleColumns& samples, double* fields);

// fields[k] receives the field at the elevation theta[k] (radians), every term
// formed in the vector steps.
void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t count,
                    double* fields);

}  // namespace quandrel::fast
