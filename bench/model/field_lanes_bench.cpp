// The vector field of the studies' fast path against the plain kernel, per
// call: a search step of one or four angles from scratch, and a table of 181
// tabulated samples, over real ground at the main window's initial inputs;
// and one step of the maximum-gain search, its gain through the lanes.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/field_kernel.h"
#include "model/field_lanes.h"
#include "model/length_objectives.h"
#include "platform/extended_pi.h"

namespace quandrel {
namespace {

constexpr double kL = 2 * Pi * 0.25;
constexpr double kH = 2 * Pi * 0.3;
constexpr double Eps = 13;
constexpr double Sigma = 0.005;
constexpr double Frequency = 14;

// `count` angles per call from scratch; the angles move on by a small step
// each call so that no call repeats the last one.
void BM_FieldsAtAngles(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const fast::Vibrator vibrator = fast::VibratorOf(false, kL, kH, Eps, Sigma, Frequency);
    std::vector<double> theta(count);
    std::vector<double> fields(count);
    double start = 0.1;
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) theta[i] = start + 0.01 * i;
        fast::FieldsAtAngles(vibrator, theta.data(), count, fields.data());
        benchmark::DoNotOptimize(fields.data());
        start = start < 1.4 ? start + 1e-4 : 0.1;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_FieldsAtAngles)->Arg(1)->Arg(4);

// The plain kernel's field at one angle from scratch, as the searches form it.
void BM_PlainFieldAtAngle(benchmark::State& state) {
    double theta = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            unchecked::FieldPatternOf(false, theta, kL, kH, Eps, Sigma, Frequency));
        theta = theta < 1.4 ? theta + 1e-4 : 0.1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainFieldAtAngle);

// The 181 whole degrees of a pattern table, their terms and ground tabulated.
void BM_FieldsOfColumns(benchmark::State& state) {
    fast::AngleColumns angles;
    std::vector<double> thetas;
    for (int i = 0; i <= 180; ++i) thetas.push_back(DegreesToRadians(i));
    angles.Set(thetas);
    const fast::Vibrator vibrator = fast::VibratorOf(false, kL, kH, Eps, Sigma, Frequency);
    fast::GroundColumns ground;
    ground.Set(angles, vibrator.eps, vibrator.epsIm);
    std::vector<double> fields(thetas.size());
    for (auto _ : state) {
        fast::FieldsOfColumns(vibrator, angles, ground, unchecked::Zones::SpecialForms,
                              fields.data());
        benchmark::DoNotOptimize(fields.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(thetas.size()));
}
BENCHMARK(BM_FieldsOfColumns);

// The gain estimate at the count of intervals given, near the half wave the
// main window's search ends at, where the wire's counts rise to 720 and 1440;
// the length moves on each call, as the search's does.
void BM_GainEstimate(benchmark::State& state) {
    const auto steps = static_cast<std::uint32_t>(state.range(0));
    const GainObjective gain(false, DegreesToRadians(13), kH, Eps, Sigma, Frequency, steps);
    double wireKL = 2 * Pi * 0.49;
    for (auto _ : state) {
        wireKL = wireKL < 2 * Pi * 0.51 ? wireKL + 1e-3 : 2 * Pi * 0.49;
        benchmark::DoNotOptimize(gain.Estimate(wireKL, steps));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(steps));
}
BENCHMARK(BM_GainEstimate)->Arg(180)->Arg(720)->Arg(1440);

}  // namespace
}  // namespace quandrel
