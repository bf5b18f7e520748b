#pragma once

#include "core/messages/Report.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

// Reports from any thread, kept in posting order until the owner takes them
// on its own thread. For programs without a window event loop.
class CPlainReportBridge final : public IReportSink {
public:
    void Post(CReport report) override;

    // Every report posted so far.
    std::vector<CReport> Drain();
    // The next report, waiting up to maxWait for one.
    std::optional<CReport> Take(std::chrono::milliseconds maxWait);

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<CReport> reports_;
};

} // namespace velmora
