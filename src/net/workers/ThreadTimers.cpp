/*
 * Keeps periodic timers in a small vector that is scanned linearly. Set replaces any timer with
 * the same id, TakeDue picks the most overdue timer and moves it ahead, and NextDue gives the
 * earliest due time to sleep until.
 */
#include "net/workers/ThreadTimers.h"

#include <algorithm>

namespace velmora {

void CThreadTimers::Set(int id, std::int64_t periodMs, std::int64_t nowMs) {
    // A timer that never waits would starve the worker's queue.
    periodMs = std::max<std::int64_t>(periodMs, 1);
    Kill(id);
    timers_.push_back({id, periodMs, nowMs + periodMs});
}

void CThreadTimers::Kill(int id) {
    std::erase_if(timers_, [id](const CTimer& timer) { return timer.id == id; });
}

bool CThreadTimers::Has(int id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [id](const CTimer& timer) { return timer.id == id; });
}

std::optional<int> CThreadTimers::TakeDue(std::int64_t nowMs) {
    CTimer* earliest = nullptr;
    for (CTimer& timer : timers_) {
        // The strict comparison keeps the first timer found among equal due times.
        if (timer.dueMs <= nowMs && (earliest == nullptr || timer.dueMs < earliest->dueMs)) {
            earliest = &timer;
        }
    }
    if (earliest == nullptr) {
        return std::nullopt;
    }
    // Example: period 100, due at 1000, now 1350: missed is 3, so the timer is next due at 1400,
    // and the four lapsed ticks give one tick.
    const std::int64_t missed = (nowMs - earliest->dueMs) / earliest->periodMs;
    earliest->dueMs += (missed + 1) * earliest->periodMs;
    return earliest->id;
}

std::optional<std::int64_t> CThreadTimers::NextDue() const {
    std::optional<std::int64_t> next;
    for (const CTimer& timer : timers_) {
        if (!next || timer.dueMs < *next) {
            next = timer.dueMs;
        }
    }
    return next;
}

} // namespace velmora
