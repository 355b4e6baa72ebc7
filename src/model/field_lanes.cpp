#include "model/field_lanes.h"

#include <algorithm>

#include "model/field_lanes_avx2.h"

namespace quandrel::fast {

bool VectorFieldAvailable() {
#if QUANDREL_VECTOR_FIELD
    static const bool available =
        __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("fma") != 0;
    return available;
#else
    return false;
#endif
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

void SampleColumns::SetAngles(const std::vector<double>& thetas) {
    angles_.clear();
    for (std::vector<double>& column : columns_) column.clear();
    for (double theta : thetas) {
        const unchecked::AngleTerms a = unchecked::AngleTermsAt(theta);
        angles_.push_back(a);
        columns_[S].push_back(a.s);
        columns_[C].push_back(a.c);
        columns_[OnePlusS].push_back(a.onePlusS);
        columns_[OneMinusS].push_back(a.oneMinusS);
        columns_[OverOnePlusS].push_back(a.overOnePlusS);
        columns_[OverOneMinusS].push_back(a.overOneMinusS);
    }
    for (int column = PlusRe; column < ColumnCount; ++column) columns_[column].resize(Size());
    haveGround_ = false;
}

void SampleColumns::SetGround(bool ideal, double eps, double epsIm) {
    if (haveGround_ && ideal == ideal_ && (ideal || (eps == eps_ && epsIm == epsIm_))) return;
    if (ideal) {
        const unchecked::GroundFactors g = unchecked::IdealGroundFactors();
        for (std::size_t k = 0; k < Size(); ++k) {
            columns_[PlusRe][k] = g.plusRe;
            columns_[PlusIm][k] = g.plusIm;
            columns_[JMinusRe][k] = g.jMinusRe;
            columns_[JMinusIm][k] = g.jMinusIm;
        }
    } else if (VectorFieldAvailable()) {
#if QUANDREL_VECTOR_FIELD
        avx2::GroundOfColumns(eps, epsIm, *this);
#endif
    }
    haveGround_ = true;
    ideal_ = ideal;
    eps_ = eps;
    epsIm_ = epsIm;
}

namespace {

// Room for the marks of the samples the vector steps leave to the plain kernel:
// on the stack for the few angles of a search step, in a buffer of the thread
// for a table.
class PlainMarks {
  public:
    explicit PlainMarks(std::size_t count) {
        if (count > sizeof few_) {
            thread_local std::vector<unsigned char> many;
            many.assign(count, 1);
            marks_ = many.data();
        } else {
            std::fill(few_, few_ + count, 1);
            marks_ = few_;
        }
    }
    unsigned char* Data() { return marks_; }

  private:
    unsigned char few_[16];
    unsigned char* marks_;
};

// The plain kernel's field at the samples marked for it.
template <class AngleAt>
void PlainFieldsWhereMarked(const Vibrator& vibrator, AngleAt angleAt, std::size_t count,
                            const unsigned char* needsPlain, double* fields) {
    for (std::size_t k = 0; k < count; ++k) {
        if (needsPlain[k] == 0) continue;
        fields[k] =
            unchecked::FieldAtAngleTerms(vibrator.ideal, angleAt(k), vibrator.kL, vibrator.kH,
                                         vibrator.eps, vibrator.epsIm, vibrator.length);
    }
}

}  // namespace

// Without the vector steps every sample stays marked for the plain kernel.
void FieldsOfColumns(const Vibrator& vibrator, const SampleColumns& samples, double* fields) {
    PlainMarks marks(samples.Size());
    unsigned char* needsPlain = marks.Data();
#if QUANDREL_VECTOR_FIELD
    if (VectorFieldAvailable()) avx2::FieldsOfColumns(vibrator, samples, fields, needsPlain);
#endif
    PlainFieldsWhereMarked(
        vibrator, [&](std::size_t k) { return samples.Angle(k); }, samples.Size(), needsPlain,
        fields);
}

void FieldsAtAngles(const Vibrator& vibrator, const double* theta, std::size_t count,
                    double* fields) {
    PlainMarks marks(count);
    unsigned char* needsPlain = marks.Data();
#if QUANDREL_VECTOR_FIELD
    if (VectorFieldAvailable()) avx2::FieldsAtAngles(vibrator, theta, count, fields, needsPlain);
#endif
    PlainFieldsWhereMarked(
        vibrator, [&](std::size_t k) { return unchecked::AngleTermsAt(theta[k]); }, count,
        needsPlain, fields);
}

}  // namespace quandrel::fast
