/*
 * Keeps reports in a deque under one mutex. Post appends and wakes waiters, Drain takes all of
 * them at once, and Take hands out the oldest report, waiting for one if needed.
 */
#include "net/workers/PlainReportBridge.h"

namespace velmora {

void CPlainReportBridge::Post(CReport report) {
    {
        std::lock_guard lock(mutex_);
        reports_.push_back(std::move(report));
    }
    posted_.notify_all();
}

std::vector<CReport> CPlainReportBridge::Drain() {
    std::lock_guard lock(mutex_);
    std::vector<CReport> taken(std::make_move_iterator(reports_.begin()),
                               std::make_move_iterator(reports_.end()));
    reports_.clear();
    return taken;
}

std::optional<CReport> CPlainReportBridge::Take(std::chrono::milliseconds maxWait) {
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wakeups; false means maxWait passed while the queue
    // stayed empty.
    if (!posted_.wait_for(lock, maxWait, [this] { return !reports_.empty(); })) {
        return std::nullopt;
    }
    CReport report = std::move(reports_.front());
    reports_.pop_front();
    return report;
}

} // namespace velmora
