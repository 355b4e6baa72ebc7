#include "model/sector_samples.h"

#include "model/field_sweep.h"
#include "model/per_thread_cache.h"
#include "model/power_kernel.h"

namespace quandrel::unchecked {

SectorSamples::SectorSamples(bool idealGround, double permittivity, double permittivityImag,
                             double lower, double upper, std::uint32_t steps)
    : ideal(idealGround),
      eps(permittivity),
      epsIm(permittivityImag),
      n(steps),
      theta0(lower),
      theta1(upper) {
    const std::uint32_t count = SectorSampleCount(n);
    angles.reserve(count);
    ground.reserve(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        angles.push_back(AngleTermsAt(SectorSampleAngle(k, n, theta0, theta1)));
        ground.push_back(GroundFactorsAt(ideal, angles.back(), eps, epsIm));
    }
}

double SectorSamples::Power(double kL, double kH, const LengthTerms& length) const {
    thread_local std::vector<double> fields;
    fields.resize(angles.size());
    FieldSweep(
        ideal, angles.data(), angles.size(), [&](std::size_t k) { return ground[k]; }, kL, kH,
        length, Zones::ExactIntegrals, fields.data());
    return SectorPowerSum(n, theta0, theta1, [&](std::uint32_t k) {
        return FieldSample{fields[k], angles[k].c};
    });
}

const fast::AngleColumns& SectorSamples::AngleColumns() const {
    if (!columnsFormed_) {
        angleColumns_.SetTerms(angles);
        if (!ideal) groundColumns_.Set(angleColumns_, eps, epsIm);
        unitFieldPower_ = SectorPowerSum(n, theta0, theta1, [&](std::uint32_t k) {
            return FieldSample{1, angles[k].c};
        });
        columnsFormed_ = true;
    }
    return angleColumns_;
}

double SectorSamples::UnitFieldPower() const {
    AngleColumns();
    return unitFieldPower_;
}

const fast::GroundColumns& SectorSamples::GroundColumns() const {
    AngleColumns();
    return groundColumns_;
}

const SectorSamples& SectorSamplesAt(bool ideal, double eps, double epsIm, double theta0,
                                     double theta1, std::uint32_t steps) {
    thread_local PerThreadCache<SectorSamples, 6> kept;
    return kept.Get(KeyOf(ideal, eps, epsIm, theta0, theta1, steps), [&](SectorSamples& samples) {
        samples = SectorSamples(ideal, eps, epsIm, theta0, theta1, steps);
    });
}

}  // namespace quandrel::unchecked
