#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace quandrel {

// How a run over independent points is carried out and watched.
struct ParallelControl {
    unsigned threads =
        0;  // worker threads; 0: one per CPU the process may run on (AllowedCpuCount)
    // When set, no further run of points is claimed (those claimed complete).
    const std::atomic<bool>* cancel = nullptr;
    // Called as points complete with the count done so far and the total: never
    // two calls at once, the counts never decrease, at most about a thousand
    // calls per run, and the last call of a run that was not cancelled reports
    // total of total. Runs on a worker thread.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

// Calls computePoint(i) once for each i in [0, total), spread over worker
// threads that each take the next unclaimed run of up to 32 consecutive
// indices (shorter where the points are few). Points must not depend on
// each other. A point that has started always completes, so the points done are
// exactly the indices below the returned count: total, or fewer when `cancel`
// was raised. An exception from computePoint stops the run and is rethrown here
// after every worker has ended.
std::size_t RunPointsInParallel(std::size_t total,
                                const std::function<void(std::size_t)>& computePoint,
                                const ParallelControl& control);

}  // namespace quandrel
