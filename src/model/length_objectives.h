#pragma once

#include <memory>

namespace quandrel {

// The two objectives of the length searches, as functions of the electrical
// length kL alone. Everything that does not depend on kL (sample angles, their
// sines and cosines, the ground's reflection coefficient) is computed once at
// construction; each call gives, bit for bit, what Gain / SectorEfficiency give
// for the same arguments. IntegrationSteps is read at construction.
class GainObjective {
  public:
    GainObjective(bool Ideal, double theta, double kH, double eps, double sigma, double f);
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
                              double theta0, double theta1);
    ~SectorEfficiencyObjective();
    SectorEfficiencyObjective(const SectorEfficiencyObjective&) = delete;
    SectorEfficiencyObjective& operator=(const SectorEfficiencyObjective&) = delete;
    double operator()(double kL) const;

  private:
    struct Samples;
    std::unique_ptr<Samples> samples_;
};

}  // namespace quandrel
