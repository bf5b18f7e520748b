#pragma once

#include <cstdint>

namespace velmora {

// Seconds since 1970-01-01 UTC.
using TimeSec = std::int64_t;

// Source of the current time. Rules take the time as a parameter or ask a
// clock handed to them; tests use CManualClock.
class IClock {
public:
    virtual ~IClock() = default;
    virtual TimeSec Now() const = 0;
    // Milliseconds from an arbitrary start; only differences are meaningful.
    virtual std::int64_t TickMs() const = 0;
};

class CSystemClock final : public IClock {
public:
    TimeSec Now() const override;
    std::int64_t TickMs() const override;
};

class CManualClock final : public IClock {
public:
    explicit CManualClock(TimeSec now = 0) : now_(now) {}
    TimeSec Now() const override { return now_; }
    std::int64_t TickMs() const override { return tickMs_; }
    void Set(TimeSec now) { now_ = now; }
    void Advance(TimeSec seconds) {
        now_ += seconds;
        tickMs_ += seconds * 1000;
    }
    // Moves the millisecond tick on; the seconds follow once whole ones add up.
    void AdvanceMs(std::int64_t milliseconds) {
        tickMs_ += milliseconds;
        partMs_ += milliseconds;
        now_ += partMs_ / 1000;
        partMs_ %= 1000;
    }

private:
    TimeSec now_;
    std::int64_t tickMs_ = 0;
    std::int64_t partMs_ = 0;
};

} // namespace velmora
