/*
 * Checks running numbered points on several threads: what gets called, what is reported, and how a
 * run ends when it is cancelled or a point throws. The points are lambdas that count or sleep, so
 * the results are read from counters after RunPointsInParallel has returned. Counters touched by
 * the points are atomic or locked, since several workers may call at once.
 */
#include "studies/parallel_points.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "studies/allowed_cpus.h"

namespace quandrel {
namespace {

TEST(ParallelPoints, EveryPointOnceWithOrderlyProgress) {
    // One point with 8 threads leaves workers without work, and a count of 0 names no workers at
    // all, yet the points must still all run.
    const struct {
        std::size_t total;
        unsigned threads;
    } cases[] = {{1, 1}, {1, 8}, {7, 3}, {2000, 1}, {2000, 16}, {2000, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.total << " points, " << row.threads << " threads");
        // Sized once here, because a vector of atomics cannot grow: its elements can be neither
        // copied nor moved.
        std::vector<std::atomic<int>> calls(row.total);
        std::vector<std::size_t> reported;
        std::atomic<bool> reporting{false};
        bool overlapped = false;
        ParallelControl control;
        control.threads = row.threads;
        control.progress = [&](std::size_t done, std::size_t total) {
            // exchange returns the old value, so a report that starts before another has cleared
            // the flag finds true.
            if (reporting.exchange(true)) overlapped = true;
            EXPECT_EQ(total, row.total);
            reported.push_back(done);
            reporting = false;
        };
        const std::size_t done = RunPointsInParallel(
            row.total, [&](std::size_t i) { ++calls[i]; }, control);
        EXPECT_EQ(done, row.total);
        for (std::size_t i = 0; i < row.total; ++i) ASSERT_EQ(calls[i], 1) << "point " << i;
        EXPECT_FALSE(overlapped);
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), row.total);
        // With 2000 points, one report per point would break this bound, so the reports have to be
        // thinned out.
        EXPECT_LE(reported.size(), 1001u);
        for (std::size_t k = 1; k < reported.size(); ++k) EXPECT_LT(reported[k - 1], reported[k]);
    }
}

TEST(ParallelPoints, CancelStopsEarlyLeavingAPrefixDone) {
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        const std::size_t total = 100000;
        std::vector<std::atomic<int>> calls(total);
        std::atomic<bool> cancel{false};
        ParallelControl control;
        control.threads = threads;
        control.cancel = &cancel;
        // The first report already cancels, so far fewer than half of the points should be done.
        control.progress = [&](std::size_t, std::size_t) { cancel = true; };
        const std::size_t done = RunPointsInParallel(
            total, [&](std::size_t i) { ++calls[i]; }, control);
        EXPECT_LT(done, total / 2);
        // The returned count is also a boundary: if it is 37, points 0 to 36 ran once and none
        // from 37 on was started, even with 4 threads.
        for (std::size_t i = 0; i < total; ++i) ASSERT_EQ(calls[i], i < done ? 1 : 0) << i;
    }
}

TEST(ParallelPoints, AFailingPointStopsTheRunAndIsRethrown) {
    ParallelControl control;
    control.threads = 4;
    std::atomic<std::size_t> calls{0};
    // The points take a millisecond each, so that the run's stop shows in
    // the count whatever the scheduler does meanwhile.
    const auto point = [&](std::size_t i) {
        ++calls;
        if (i == 10) throw std::runtime_error("point 10");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    EXPECT_THROW(RunPointsInParallel(100000, point, control), std::runtime_error);
    EXPECT_LT(calls.load(), 10000u);
}

// The default count is one worker per CPU of the affinity mask (which
// taskset and containers set), not per CPU of the machine.
TEST(ParallelPoints, OneWorkerPerCpuOfTheAffinityMask) {
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    EXPECT_EQ(AllowedCpuCount(), static_cast<unsigned>(CPU_COUNT(&saved)));
    // The first one or two CPUs the process may use; new threads inherit them.
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    // Stops at two CPUs: a mask of 3, 5 and 7 gives 3 and 5, and a mask of one CPU gives just that
    // one.
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&fewer) < 2; ++cpu) {
        if (CPU_ISSET(cpu, &saved)) CPU_SET(cpu, &fewer);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
    const unsigned allowed = AllowedCpuCount();
    std::set<std::thread::id> workers;
    std::mutex mutex;
    // Points long enough that every worker takes some.
    RunPointsInParallel(400,
                        [&](std::size_t) {
                            {
                                const std::lock_guard<std::mutex> lock(mutex);
                                workers.insert(std::this_thread::get_id());
                            }
                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        },
                        {});
    // The old mask comes back before the checks, because the test's thread goes on to run whatever
    // tests follow.
    sched_setaffinity(0, sizeof saved, &saved);
    EXPECT_EQ(allowed, static_cast<unsigned>(CPU_COUNT(&fewer)));
    EXPECT_EQ(workers.size(), allowed);
}

}  // namespace
}  // namespace quandrel
