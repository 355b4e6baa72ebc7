#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/field_pattern.h"
#include "model/integration_steps.h"
#include "model/length_objectives.h"
#include "model/power_integrals.h"
#include "platform/extended_pi.h"
#include "platform/fp_fault.h"

namespace quandrel {
namespace {

// The main window's initial inputs.
constexpr double kL = 2 * Pi * 0.25;
constexpr double kH = 2 * Pi * 0.3;
constexpr double Theta = 13 * Pi / 180;
constexpr double SectorTop = 20 * Pi / 180;
constexpr double Eps = 13;
constexpr double Sigma = 0.005;
constexpr double Frequency = 14;

// Sets IntegrationSteps from the benchmark's argument for its run.
class Steps {
  public:
    explicit Steps(const benchmark::State& state) : saved_(IntegrationSteps) {
        IntegrationSteps = static_cast<std::uint32_t>(state.range(0));
    }
    ~Steps() { IntegrationSteps = saved_; }
    std::uint32_t Count() const { return IntegrationSteps; }

  private:
    std::uint32_t saved_;
};

// Lengths step through a small range so that no call repeats the last one.
double NextLength(double& kLength) {
    kLength = kLength < 2.5 ? kLength + 1e-4 : 1.2;
    return kLength;
}

// The price of the fault check that every public routine pays once: the full
// watch of long double code and the model's watch of double code.
template <class Watch>
void BM_FpFaultWatch(benchmark::State& state) {
    double x = 1;
    for (auto _ : state) {
        const Watch watch;
        benchmark::DoNotOptimize(watch.Check(x * 1.000001));
        x = x < 2 ? x * 1.000001 : 1;
    }
}
BENCHMARK_TEMPLATE(BM_FpFaultWatch, FpFaultWatch);
BENCHMARK_TEMPLATE(BM_FpFaultWatch, DoubleFpFaultWatch);

// Steps theta from thetaFrom by thetaStep up to thetaTo, then starts again, so
// that no call repeats the last one.
void RunFieldPattern(benchmark::State& state, double kLength, double thetaFrom, double thetaTo,
                     double thetaStep) {
    const bool ideal = state.range(0) != 0;
    double theta = thetaFrom;
    for (auto _ : state) {
        theta = theta < thetaTo ? theta + thetaStep : thetaFrom;
        benchmark::DoNotOptimize(FieldPattern(ideal, theta, kLength, kH, Eps, Sigma, Frequency));
    }
}

void BM_FieldPattern(benchmark::State& state) {
    RunFieldPattern(state, kL, 0, 1.5, 1e-3);
}
BENCHMARK(BM_FieldPattern)->ArgName("ideal")->Arg(1)->Arg(0);

// A vibrator of 1E-5 wavelengths, where the sine integral is summed as a
// series, and elevations within 0.1 degree of the zenith, where 1 - sin(theta)
// is formed from the cosine: the forms that keep their digits where the
// closed forms cancel.
void BM_FieldPatternShortWire(benchmark::State& state) {
    RunFieldPattern(state, 2 * Pi * 1e-5, 0, 1.5, 1e-3);
}
BENCHMARK(BM_FieldPatternShortWire)->ArgName("ideal")->Arg(1)->Arg(0);

void BM_FieldPatternNearTheZenith(benchmark::State& state) {
    RunFieldPattern(state, kL, Pi / 2 - 1.7e-3, Pi / 2 - 1e-6, 1e-6);
}
BENCHMARK(BM_FieldPatternNearTheZenith)->ArgName("ideal")->Arg(1)->Arg(0);

void BM_RadiatedPower(benchmark::State& state) {
    const Steps steps(state);
    double kLength = 1.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RadiatedPower(NextLength(kLength), kH, Eps, Sigma, Frequency));
    }
}
BENCHMARK(BM_RadiatedPower)->ArgName("N")->Arg(180)->Arg(1440);

void BM_Gain(benchmark::State& state) {
    const Steps steps(state);
    double kLength = 1.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Gain(false, Theta, NextLength(kLength), kH, Eps, Sigma, Frequency));
    }
}
BENCHMARK(BM_Gain)->ArgName("N")->Arg(180)->Arg(1440);

void BM_SectorEfficiency(benchmark::State& state) {
    const Steps steps(state);
    double kLength = 1.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            SectorEfficiency(false, NextLength(kLength), kH, Eps, Sigma, Frequency, 0, SectorTop));
    }
}
BENCHMARK(BM_SectorEfficiency)->ArgName("N")->Arg(180)->Arg(1440);

void BM_GainObjective(benchmark::State& state) {
    const Steps steps(state);
    const GainObjective objective(false, Theta, kH, Eps, Sigma, Frequency);
    double kLength = 1.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(objective(NextLength(kLength), steps.Count()));
    }
}
BENCHMARK(BM_GainObjective)->ArgName("N")->Arg(180)->Arg(1440);

void BM_SectorEfficiencyObjective(benchmark::State& state) {
    const Steps steps(state);
    const SectorEfficiencyObjective objective(false, kH, Eps, Sigma, Frequency, 0, SectorTop);
    double kLength = 1.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(objective(NextLength(kLength), steps.Count()));
    }
}
BENCHMARK(BM_SectorEfficiencyObjective)->ArgName("N")->Arg(180)->Arg(1440);

// What a length search pays before its first call.
void BM_SectorEfficiencyObjectiveConstruction(benchmark::State& state) {
    const Steps steps(state);
    for (auto _ : state) {
        const SectorEfficiencyObjective objective(false, kH, Eps, Sigma, Frequency, 0, SectorTop);
        benchmark::DoNotOptimize(&objective);
    }
}
BENCHMARK(BM_SectorEfficiencyObjectiveConstruction)->ArgName("N")->Arg(180)->Arg(1440);

}  // namespace
}  // namespace quandrel
