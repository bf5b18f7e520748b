/*
 * Classifies data as absent, current or stale by the seconds since the last update.
 */
#include "core/tracking/DataAge.h"

#include <algorithm>

namespace velmora {

EDataAge CDataAge::Age(TimeSec now, int pollSeconds) const {
    if (!last_) {
        return EDataAge::NoData;
    }
    // Stale after kStalePollPeriods poll periods; a period below 1 s counts as 1 s.
    const TimeSec limit = static_cast<TimeSec>(kStalePollPeriods) * std::max(pollSeconds, 1);
    return SecondsSince(now) > limit ? EDataAge::Stale : EDataAge::Current;
}

TimeSec CDataAge::SecondsSince(TimeSec now) const {
    return last_ ? std::max<TimeSec>(now - *last_, 0) : 0;
}

} // namespace velmora
