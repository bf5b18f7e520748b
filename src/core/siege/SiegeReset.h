#pragma once

#include "core/time/Clock.h"

#include <string_view>

namespace velmora {

// The countdown of one siege place: when its siege was last refreshed, the
// siege kinds standing there and the last warning given. The place itself
// (name, position, map) is the catalogue's CSiegePlace of the same id.
struct CSiegeReset {
    // Ten siege kinds, one bit each (arrow cart, ballista, catapult,
    // trebuchet, golem, then their second variants).
    static constexpr int kSiegeKindCount = 10;
    static constexpr int kAllSiegeKinds = (1 << kSiegeKindCount) - 1;

    // Warning stages: none given yet, then the 15, 10 and 5 minute warnings.
    static constexpr int kNoWarning = 0;
    static constexpr int kFirstWarning = 1;
    static constexpr int kSecondWarning = 2;
    static constexpr int kLastWarning = 3;

    TimeSec resetTime = 0;
    int active = 0;
    int siegeKinds = 0;
    int warningStage = kNoWarning;

    // "1st Warning", "2nd Warning", "Last Warning" for stages 1..3, else empty.
    std::u16string_view WarningText() const;
};

} // namespace velmora
