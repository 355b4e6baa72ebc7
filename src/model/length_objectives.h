#pragma once

#include <cstdint>
#include <memory>

#include "model/integration_steps.h"

namespace quandrel {

// The two objectives of the length searches, as functions of the electrical
// length kL alone. Everything that does not depend on kL (sample angles, their
// sines and cosines, the ground's reflection coefficient) is computed once at
// construction; each call gives, bit for bit, what Gain / SectorEfficiency give
// for the same arguments and step count. `steps` is taken at construction; its
// default is the program-wide IntegrationSteps at that moment.
class GainObjective {
  public:
    GainObjective(bool Ideal, double theta, double kH, double eps, double sigma, double f,
                  std::uint32_t steps = IntegrationSteps);
    ~GainObjective();
    GainObjective(const GainObjective&) = delete;
    GainObjective& operator=(const GainObjective&) = delete;
    double operator()(double kL) const;

  private:
    struct Samples;
    std::unique_ptr<Samples> samples_;
};

class SectorEfficiencyObjective {
  public:
    SectorEfficiencyObjective(bool Ideal, double kH, double eps, double sigma, double f,
                              double theta0, double theta1, std::uint32_t steps = IntegrationSteps);
    ~SectorEfficiencyObjective();
    SectorEfficiencyObjective(const SectorEfficiencyObjective&) = delete;
    SectorEfficiencyObjective& operator=(const SectorEfficiencyObjective&) = delete;
    double operator()(double kL) const;

  private:
    struct Samples;
    std::unique_ptr<Samples> samples_;
};

}  // namespace quandrel
