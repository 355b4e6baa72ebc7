#pragma once

#include <cstdint>
#include <memory>

namespace quandrel {

// The two objectives of the length searches, as functions of the electrical
// length kL and the count of trapezoid intervals. Everything that does not
// depend on kL (sample angles, their sines and cosines, the ground's
// reflection coefficient) is formed once, at construction or at the first
// evaluation over a count; each evaluation gives, bit for bit, what Gain /
// SectorEfficiency give for the same arguments and count. StepsAt(kL) is the
// count an evaluation at kL takes on its own, IntegrationStepsFor(least, kL,
// kH) (model/wire_steps.h), with `least` given at construction; the
// constructors without it (the windows' and the CLI's, hidden from threaded
// work as in power_integrals.h) take the program-wide IntegrationSteps at
// that moment. An objective is used by one thread.
class GainObjective {
  public:
    GainObjective(bool Ideal, double theta, double kH, double eps, double sigma, double f,
                  std::uint32_t leastSteps);
#ifndef QUANDREL_THREADED_WORK
    GainObjective(bool Ideal, double theta, double kH, double eps, double sigma, double f);
#endif
    ~GainObjective();
    GainObjective(const GainObjective&) = delete;
    GainObjective& operator=(const GainObjective&) = delete;
    std::uint32_t StepsAt(double kL) const;
    double operator()(double kL, std::uint32_t steps) const;

  private:
    struct Samples;
    std::unique_ptr<Samples> samples_;
};

class SectorEfficiencyObjective {
  public:
    SectorEfficiencyObjective(bool Ideal, double kH, double eps, double sigma, double f,
                              double theta0, double theta1, std::uint32_t leastSteps);
#ifndef QUANDREL_THREADED_WORK
    SectorEfficiencyObjective(bool Ideal, double kH, double eps, double sigma, double f,
                              double theta0, double theta1);
#endif
    ~SectorEfficiencyObjective();
    SectorEfficiencyObjective(const SectorEfficiencyObjective&) = delete;
    SectorEfficiencyObjective& operator=(const SectorEfficiencyObjective&) = delete;
    std::uint32_t StepsAt(double kL) const;
    double operator()(double kL, std::uint32_t steps) const;

  private:
    struct Samples;
    std::unique_ptr<Samples> samples_;
};

}  // namespace quandrel
