#include "studies/ordered_rows.h"

#include <utility>

namespace quandrel {

OrderedRows::OrderedRows(std::size_t capacity, const StudyRowSink& sink)
    : sink_(sink), slots_(capacity), filled_(capacity, 0) {}

void OrderedRows::WaitForRoom(std::size_t index) {
    std::unique_lock<std::mutex> lock(mutex_);
    room_.wait(lock, [&] { return stopped_ || index < next_ + slots_.size(); });
    if (stopped_) throw StudyOutputStopped();
}

void OrderedRows::Put(std::size_t index, StudyRow row) {
    std::unique_lock<std::mutex> lock(mutex_);
    slots_[Slot(index)] = std::move(row);
    filled_[Slot(index)] = 1;
    // The worker already handing rows on takes this one too when it is next.
    if (delivering_ || index != next_) return;
    delivering_ = true;
    while (filled_[Slot(next_)] != 0) {
        StudyRow next = std::move(slots_[Slot(next_)]);
        filled_[Slot(next_)] = 0;
        lock.unlock();
        const bool taken = sink_(std::move(next));
        lock.lock();
        if (!taken) {
            stopped_ = true;
            delivering_ = false;
            room_.notify_all();
            throw StudyOutputStopped();
        }
        ++next_;
        room_.notify_all();
    }
    delivering_ = false;
}

std::size_t OrderedRows::Delivered() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return next_;
}

}  // namespace quandrel
