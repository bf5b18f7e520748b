#pragma once

#include "core/time/Clock.h"

#include <optional>

namespace velmora {

// How current the dashboard's numbers are.
enum class EDataAge {
    NoData,  // no snapshot since tracking started
    Current, // the last snapshot is at most two poll periods old
    Stale,   // older: the service or the connection stopped delivering
};

// The age of the numbers: the time since the last snapshot that arrived,
// whatever kept the next ones away. The status line shows it, and stale
// numbers are shown greyed.
class CDataAge {
public:
    static constexpr int kStalePollPeriods = 2;

    void Received(TimeSec now) { last_ = now; }
    void Reset() { last_.reset(); }

    EDataAge Age(TimeSec now, int pollSeconds) const;
    // Whole seconds since the last snapshot (never negative); 0 before any.
    TimeSec SecondsSince(TimeSec now) const;

private:
    std::optional<TimeSec> last_;
};

} // namespace velmora
