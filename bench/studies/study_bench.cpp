// The two studies whose speed users meet: a 201 x 201 map of length by height
// with every figure, at every thread count from 1 to one per CPU the process
// may run on (the speed-up is the time at 1 thread over the time at n; the
// machine's load average beside each, since other work on the CPUs lowers
// it), and a 1001-point curve over
// height 0 to 25 wavelengths, where the step count grows to 1440; the map
// through the vector field (quandrel-cli study --fast), and one of its points
// plain and fast. The studies on threads also give the CPU time per point;
// the field kernel alone on as many threads shows the machine's own share of
// its growth.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "model/field_kernel.h"
#include "studies/allowed_cpus.h"
#include "studies/study.h"

namespace quandrel {
namespace {

// The CPU time of the whole process, every thread's, in microseconds.
double ProcessCpuMicroseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

// Besides the wall time, the CPU time per point over all threads: where it
// grows with the threads, they slow each other down.
void RunStudyWithThreads(benchmark::State& state, const Study& study) {
    ParallelControl control;
    control.threads = static_cast<unsigned>(state.range(0));
    const double cpuBefore = ProcessCpuMicroseconds();
    for (auto _ : state) {
        const StudyResult result = RunStudy(study, '.', control);
        benchmark::DoNotOptimize(result.rows.data());
    }
    const double points = static_cast<double>(StudyPointCount(study));
    state.counters["points"] = points;
    state.counters["cpu_us_per_point"] =
        (ProcessCpuMicroseconds() - cpuBefore) / (points * static_cast<double>(state.iterations()));
    double load = 0;
    if (getloadavg(&load, 1) == 1) state.counters["load_1min"] = load;
}

void BM_LengthByHeightMap(benchmark::State& state) {
    Study study;
    study.axes = {{StudyInput::Length, 0.05, 1.0, 201}, {StudyInput::Height, 0, 2, 201}};
    RunStudyWithThreads(state, study);
}

// The same map through the vector field.
void BM_LengthByHeightMapFast(benchmark::State& state) {
    Study study;
    study.axes = {{StudyInput::Length, 0.05, 1.0, 201}, {StudyInput::Height, 0, 2, 201}};
    study.evaluation = StudyEvaluation::Vectorised;
    RunStudyWithThreads(state, study);
}

// One point of the map at a time, plain (0) or through the vector field (1),
// on one thread: the points are visited with a stride prime to their count,
// so that any run of iterations samples the whole map.
void BM_StudyPoint(benchmark::State& state) {
    Study study;
    study.axes = {{StudyInput::Length, 0.05, 1.0, 201}, {StudyInput::Height, 0, 2, 201}};
    study.evaluation = state.range(0) != 0 ? StudyEvaluation::Vectorised : StudyEvaluation::Plain;
    const std::size_t count = StudyPointCount(study);
    std::size_t index = 0;
    for (auto _ : state) {
        const StudyRow row = ComputeStudyPoint(study, index, '.');
        benchmark::DoNotOptimize(row.figures);
        index = (index + 7919) % count;
    }
}

// The control for the CPU time per point on threads: the plain field kernel
// alone, each thread over its own angles, sharing no data and allocating
// nothing. Where its CPU time per evaluation grows with the threads, the
// machine itself (its clock under load, its other tenants) slows each core.
void BM_KernelOnThreads(benchmark::State& state) {
    constexpr int EvaluationsPerThread = 200000;
    const int threads = static_cast<int>(state.range(0));
    const double cpuBefore = ProcessCpuMicroseconds();
    for (auto _ : state) {
        std::vector<std::thread> workers;
        std::vector<double> sums(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([t, &sums] {
                double sum = 0;
                for (int i = 0; i < EvaluationsPerThread; ++i) {
                    sum += unchecked::FieldPatternOf(false, 1e-5 * i, 1.6 + 1e-3 * t, 1.9, 13, 5e-3,
                                                     14);
                }
                sums[static_cast<std::size_t>(t)] = sum;
            });
        }
        for (std::thread& worker : workers) worker.join();
        benchmark::DoNotOptimize(sums.data());
    }
    state.counters["cpu_ns_per_evaluation"] =
        1e3 * (ProcessCpuMicroseconds() - cpuBefore) /
        (double{EvaluationsPerThread} * threads * static_cast<double>(state.iterations()));
    double load = 0;
    if (getloadavg(&load, 1) == 1) state.counters["load_1min"] = load;
}

void BM_HeightCurve(benchmark::State& state) {
    Study study;
    study.axes = {{StudyInput::Height, 0, 25, 1001}};
    RunStudyWithThreads(state, study);
}

void ThreadCounts(benchmark::internal::Benchmark* benchmark) {
    const int allowed = static_cast<int>(AllowedCpuCount());
    for (int threads : {1, 2, 4, 8}) {
        if (threads < allowed) benchmark->Arg(threads);
    }
    benchmark->Arg(allowed);
}

void EveryThreadCount(benchmark::internal::Benchmark* benchmark) {
    for (int threads = 1; threads <= static_cast<int>(AllowedCpuCount()); ++threads)
        benchmark->Arg(threads);
}

BENCHMARK(BM_LengthByHeightMap)
    ->Apply(EveryThreadCount)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LengthByHeightMapFast)
    ->Apply(ThreadCounts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StudyPoint)->ArgName("fast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KernelOnThreads)->Apply(ThreadCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeightCurve)->Apply(ThreadCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quandrel
