#include "model/vector_power_integrals.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "model/power_kernel.h"
#include "model/total_power_samples.h"

namespace quandrel::fast {

namespace {

// The fields at the samples, in a buffer of the thread.
const std::vector<double>& FieldsAt(const Vibrator& vibrator, const AngleColumns& angles,
                                    const GroundColumns& ground) {
    thread_local std::vector<double> fields;
    fields.resize(angles.Size());
    FieldsOfColumns(vibrator, angles, ground, unchecked::Zones::ExactIntegrals, fields.data());
    return fields;
}

double LargestOf(const std::vector<double>& fields) {
    double largest = 0;
    for (double field : fields) largest = std::fmax(largest, std::fabs(field));
    return largest;
}

// Each field lies within FieldBound of the pattern's largest field from the
// plain one; the bound takes twice that share e of twice `largest` (the
// pattern's largest may lie between the samples). A square F^2 then lies
// within (2 |F| + e) e of the plain square, and the integral's sum of those,
// `sum` with (2 |F| + e) e in place of each square, bounds the two
// integrals' difference before rounding. Both integrals round once per sample
// and a few times after, each by at most half a unit of the last place of the
// sum: twice that many units of it bound what the roundings add, and as many
// the rounding of the bound's own sum.
template <class Sum>
BoundedPower Bounded(const std::vector<double>& fields, double largest, Sum sum) {
    const double power = sum([&](std::size_t i) { return fields[i]; });
    const double share = 2 * FieldBound * (2 * largest);
    const double squares =
        sum([&](std::size_t i) { return std::sqrt(share * (2 * std::fabs(fields[i]) + share)); });
    const double roundings = (fields.size() + 8.0) * DBL_EPSILON;
    return {power, std::fabs(squares) * (1 + roundings) + roundings * std::fabs(power)};
}

}  // namespace

// The fields of the total power's samples and their sum.
struct TotalPowerFields {
    TotalPowerFields(double kL, double kH, const unchecked::LengthTerms& length,
                     std::uint32_t steps)
        : n(steps), angles(unchecked::TotalPowerSamplesAt(steps).columns) {
        Vibrator overIdeal;
        overIdeal.ideal = true;
        overIdeal.kL = kL;
        overIdeal.kH = kH;
        overIdeal.length = length;
        static const GroundColumns noGround;
        fields = &FieldsAt(overIdeal, angles, noGround);
    }
    template <class FieldAt>
    double Sum(FieldAt fieldAt) const {
        return unchecked::RadiatedPowerSum(n, [&](std::uint32_t i) {
            return unchecked::FieldSample{fieldAt(i), angles.Cosine(i)};
        });
    }
    double Power() const {
        return Sum([this](std::size_t i) { return (*fields)[i]; });
    }

    std::uint32_t n;
    const AngleColumns& angles;
    const std::vector<double>* fields;
};

// The fields of a sector's samples and their sum.
struct SectorFields {
    SectorFields(const Vibrator& vibrator, const SectorColumns& sector)
        : columns(sector), fields(FieldsAt(vibrator, sector.angles, sector.ground)) {}
    template <class FieldAt>
    double Sum(FieldAt fieldAt) const {
        return unchecked::SectorPowerSum(
            columns.n, columns.theta0, columns.theta1, [&](std::uint32_t k) {
                return unchecked::FieldSample{fieldAt(k), columns.angles.Cosine(k)};
            });
    }
    double Power() const {
        return Sum([this](std::size_t k) { return fields[k]; });
    }

    const SectorColumns& columns;
    const std::vector<double>& fields;
};

BoundedPower BoundedTotalPowerOf(double kL, double kH, const unchecked::LengthTerms& length,
                                 std::uint32_t steps) {
    const TotalPowerFields total(kL, kH, length, steps);
    return Bounded(*total.fields, LargestOf(*total.fields),
                   [&](auto fieldAt) { return total.Sum(fieldAt); });
}

double TotalPowerOf(double kL, double kH, const unchecked::LengthTerms& length,
                    std::uint32_t steps) {
    return TotalPowerFields(kL, kH, length, steps).Power();
}

BoundedPower BoundedSectorPowerOf(const Vibrator& vibrator, const SectorColumns& columns,
                                  double largestField) {
    const SectorFields sector(vibrator, columns);
    return Bounded(sector.fields, std::fmax(largestField, LargestOf(sector.fields)),
                   [&](auto fieldAt) { return sector.Sum(fieldAt); });
}

double SectorPowerOf(const Vibrator& vibrator, const SectorColumns& columns) {
    return SectorFields(vibrator, columns).Power();
}

double LargestFieldOf(const Vibrator& vibrator, const AngleColumns& angles,
                      const GroundColumns& ground) {
    return LargestOf(FieldsAt(vibrator, angles, ground));
}

}  // namespace quandrel::fast
