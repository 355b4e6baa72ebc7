#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "studies/study.h"

namespace quandrel {

// Thrown on the workers of a streamed study once its sink has refused a row:
// it stops the run over the points (RunPointsInParallel rethrows it).
class StudyOutputStopped : public std::runtime_error {
  public:
    StudyOutputStopped() : std::runtime_error("the study's output stopped") {}
};

// Rows computed on several threads in any order, handed to a sink one at a
// time in grid order as soon as every row before them is there. At most
// `capacity` finished rows wait at once: a point more than that beyond the
// next row to hand on waits before it is computed, so the memory held does
// not grow with the study. The sink is called by whichever worker completes
// the row it waits for, never by two at once, and outside the lock.
class OrderedRows {
  public:
    OrderedRows(std::size_t capacity, const StudyRowSink& sink);

    // Blocks until the row of `index` has room; throws StudyOutputStopped
    // where the sink has refused a row.
    void WaitForRoom(std::size_t index);
    // Takes the row of `index` (which has room) and hands on every row that
    // is now next; throws StudyOutputStopped where the sink refuses one.
    void Put(std::size_t index, StudyRow row);

    // The rows handed on so far.
    std::size_t Delivered() const;

  private:
    std::size_t Slot(std::size_t index) const { return index % slots_.size(); }

    const StudyRowSink& sink_;
    std::vector<StudyRow> slots_;
    std::vector<char> filled_;
    std::size_t next_ = 0;     // the row the sink waits for
    bool delivering_ = false;  // a worker is handing rows on
    bool stopped_ = false;     // the sink has refused a row
    mutable std::mutex mutex_;
    std::condition_variable room_;
};

}  // namespace quandrel
