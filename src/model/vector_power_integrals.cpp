#include "model/vector_power_integrals.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "model/power_kernel.h"
#include "model/total_power_samples.h"

namespace quandrel::fast {

namespace {

// The fields at the samples, in a buffer of the thread (until its next call).
const std::vector<double>& FieldsAt(const Vibrator& vibrator, const AngleColumns& angles,
                                    const GroundColumns& ground) {
    thread_local std::vector<double> fields;
    fields.resize(angles.Size());
    FieldsOfColumns(vibrator, angles, ground, unchecked::Zones::ExactIntegrals, fields.data());
    return fields;
}

// The largest |field|, kept in four places side by side so that no comparison
// waits for the one before it; the largest of the four is the same value
// whichever order the fields are compared in. A comparison, not fmax: the
// library's function is a call, and a field that is not a number leaves the
// power not finite anyway.
double LargestOf(const std::vector<double>& fields) {
    constexpr std::size_t Ways = 4;
    double largest[Ways] = {};
    const auto keep = [](double& so, double field) {
        so = std::fabs(field) > so ? std::fabs(field) : so;
    };
    std::size_t k = 0;
    for (; k + Ways <= fields.size(); k += Ways) {
        for (std::size_t way = 0; way < Ways; ++way) keep(largest[way], fields[k + way]);
    }
    for (; k < fields.size(); ++k) keep(largest[0], fields[k]);
    for (std::size_t way = 1; way < Ways; ++way) keep(largest[0], largest[way]);
    return largest[0];
}

// Each field lies within FieldBound of the pattern's largest field from the
// plain one; the bound takes twice that share e of twice `largest` (the
// pattern's largest may lie between the samples). A square F^2 then lies
// within (2 |F| + e) e of the plain square, so the integrals differ by at
// most the integral of those before rounding: 2 e times the integral of |F|,
// at most the square root of the integrals of F^2 and of 1 (Cauchy and
// Schwarz: `power` and `unitPower`), and e^2 times that of 1. Every sum
// rounds once per sample and a few times after, each by at most half a unit
// of the last place of the sum: twice that many units of it bound what the
// roundings add.
BoundedPower Bounded(double power, double unitPower, std::size_t samples, double largest) {
    const double share = 2 * FieldBound * (2 * largest);
    const double roundings = (samples + 8.0) * DBL_EPSILON;
    const double unit = std::fabs(unitPower) * (1 + roundings);
    const double squares =
        2 * share * std::sqrt(unit * std::fabs(power) * (1 + roundings)) + share * share * unit;
    return {power, squares * (1 + roundings) + roundings * std::fabs(power)};
}

// The vibrator over ideal ground.
Vibrator OverIdealGround(double kL, double kH, const unchecked::LengthTerms& length) {
    Vibrator overIdeal;
    overIdeal.ideal = true;
    overIdeal.kL = kL;
    overIdeal.kH = kH;
    overIdeal.length = length;
    return overIdeal;
}

// The fields of the total power's samples (over ideal ground, whose factors
// are not read) and their sum.
struct TotalPowerFields {
    TotalPowerFields(double kL, double kH, const unchecked::LengthTerms& length,
                     std::uint32_t steps)
        : table(unchecked::TotalPowerSamplesAt(steps)),
          fields(FieldsAt(OverIdealGround(kL, kH, length), table.columns, GroundColumns())) {}
    double Power() const {
        return unchecked::RadiatedPowerSum(table.n, [&](std::uint32_t i) {
            return unchecked::FieldSample{fields[i], table.columns.Cosine(i)};
        });
    }

    const unchecked::TotalPowerSamples& table;
    const std::vector<double>& fields;
};

// The fields of a sector's samples and their sum.
struct SectorFields {
    SectorFields(const Vibrator& vibrator, const SectorColumns& sector)
        : columns(sector), fields(FieldsAt(vibrator, sector.angles, sector.ground)) {}
    double Power() const {
        return unchecked::SectorPowerSum(
            columns.n, columns.theta0, columns.theta1, [&](std::uint32_t k) {
                return unchecked::FieldSample{fields[k], columns.angles.Cosine(k)};
            });
    }

    const SectorColumns& columns;
    const std::vector<double>& fields;
};

}  // namespace

BoundedPower BoundedTotalPowerOf(double kL, double kH, const unchecked::LengthTerms& length,
                                 std::uint32_t steps) {
    const TotalPowerFields total(kL, kH, length, steps);
    return Bounded(total.Power(), total.table.unitFieldPower, total.fields.size(),
                   LargestOf(total.fields));
}

double TotalPowerOf(double kL, double kH, const unchecked::LengthTerms& length,
                    std::uint32_t steps) {
    return TotalPowerFields(kL, kH, length, steps).Power();
}

BoundedPower BoundedSectorPowerOf(const Vibrator& vibrator, const SectorColumns& columns,
                                  double unitFieldPower, double largestField) {
    const SectorFields sector(vibrator, columns);
    const double largest = LargestOf(sector.fields);
    return Bounded(sector.Power(), unitFieldPower, sector.fields.size(),
                   largest > largestField ? largest : largestField);
}

double SectorPowerOf(const Vibrator& vibrator, const SectorColumns& columns) {
    return SectorFields(vibrator, columns).Power();
}

double LargestFieldOf(const Vibrator& vibrator, const AngleColumns& angles,
                      const GroundColumns& ground) {
    return LargestOf(FieldsAt(vibrator, angles, ground));
}

}  // namespace quandrel::fast
