#include "studies/parallel_points.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "studies/allowed_cpus.h"

namespace quandrel {

namespace {

constexpr std::size_t ProgressSteps = 1000;

// A worker claims a run of consecutive indices at a time. A study's
// neighbouring points mostly share their step count, and so the sample tables
// each thread keeps from its last point: taking the next index of all, the
// workers would each see points a worker count apart and rebuild those tables
// several times as often as one thread alone. The runs stay short enough that
// the last of them still spread over every worker (and a cancel waits for at
// most one run per worker).
constexpr std::size_t LongestRun = 32;
constexpr std::size_t RunsPerWorker = 16;

std::size_t RunLength(std::size_t total, unsigned workers) {
    return std::clamp<std::size_t>(total / (std::size_t{workers} * RunsPerWorker), 1, LongestRun);
}

// The shared state of one run: the next index to claim, the count done, and
// what the progress reports and the first failure need.
class PointRun {
  public:
    PointRun(std::size_t total, unsigned workers,
             const std::function<void(std::size_t)>& computePoint, const ParallelControl& control)
        : total_(total),
          runLength_(RunLength(total, workers)),
          computePoint_(computePoint),
          control_(control) {}

    void Work() {
        try {
            // Every run claimed is computed to its end (or the total) before
            // the next check, so the points done always form a prefix of the
            // indices.
            while (!Stopped()) {
                const std::size_t first = next_.fetch_add(runLength_);
                if (first >= total_) return;
                const std::size_t end = std::min(total_, first + runLength_);
                for (std::size_t index = first; index < end; ++index) {
                    computePoint_(index);
                    ++done_;
                    Report();
                }
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
            failed_ = true;
        }
    }

    std::size_t Finish() const {
        if (failure_) std::rethrow_exception(failure_);
        return done_.load();
    }

  private:
    bool Stopped() const {
        return failed_ || (control_.cancel != nullptr && control_.cancel->load());
    }

    void Report() {
        if (!control_.progress) return;
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t done = done_.load();
        const std::size_t step = done * ProgressSteps / total_;
        if (done == reported_ || (step == reportedStep_ && done != total_)) return;
        reported_ = done;
        reportedStep_ = step;
        control_.progress(done, total_);
    }

    const std::size_t total_;
    const std::size_t runLength_;
    const std::function<void(std::size_t)>& computePoint_;
    const ParallelControl& control_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> done_{0};
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::size_t reported_ = 0;
    std::size_t reportedStep_ = 0;
    std::exception_ptr failure_;
};

unsigned WorkerCount(unsigned requested, std::size_t total) {
    const unsigned wanted = requested == 0 ? AllowedCpuCount() : requested;
    return static_cast<unsigned>(std::min<std::size_t>(wanted, total));
}

}  // namespace

std::size_t RunPointsInParallel(std::size_t total,
                                const std::function<void(std::size_t)>& computePoint,
                                const ParallelControl& control) {
    if (total == 0) return 0;
    const unsigned count = WorkerCount(control.threads, total);
    PointRun run(total, count, computePoint, control);
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < count; ++i) workers.emplace_back([&run] { run.Work(); });
    run.Work();
    for (std::thread& worker : workers) worker.join();
    return run.Finish();
}

}  // namespace quandrel
