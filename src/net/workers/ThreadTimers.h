#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// The timers of one worker thread, on a millisecond tick count. A timer that
// falls due several times before its tick is handled gives one tick: late
// ticks merge, and the next one is due a whole period after the last missed one.
class CThreadTimers {
public:
    // Starts (or restarts) timer id; the first tick is due periodMs from now.
    void Set(int id, std::int64_t periodMs, std::int64_t nowMs);
    void Kill(int id);
    bool Has(int id) const;

    // The id of a timer due at nowMs (the earliest), rescheduled past nowMs.
    std::optional<int> TakeDue(std::int64_t nowMs);
    // When the next timer falls due, if any timer runs.
    std::optional<std::int64_t> NextDue() const;

private:
    struct CTimer {
        int id;
        std::int64_t periodMs;
        std::int64_t dueMs;
    };
    std::vector<CTimer> timers_;
};

} // namespace velmora
