#pragma once

#include <cstdint>
#include <memory>
#include <optional>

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
//
// Estimate(kL, steps) gives the value through the vector field
// (field_lanes.h) with a bound on its distance from the plain value, for a
// search that decides on it where two values lie further apart than their
// bounds; none where the vector field raised a fault flag or gave a value
// that is not finite (the plain evaluation then gives the value or its
// fault).
struct EstimatedValue {
    double value;
    double bound;
};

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
    std::optional<EstimatedValue> Estimate(double kL, std::uint32_t steps) const;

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
    std::optional<EstimatedValue> Estimate(double kL, std::uint32_t steps) const;

  private:
    struct Samples;
    std::unique_ptr<Samples> samples_;
};

}  // namespace quandrel
