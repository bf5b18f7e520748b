#pragma once

#include "core/tracking/MatchStatistics.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One entry of the display's protection timer list: "mm:ss - name tag" and the
// objective's owner as a team code, negated when the row marks a capture by
// the team after the previous owner (see CCountdownRules).
struct CDisplayTimerEntry {
    std::u16string text;
    int signedTeam = 0;
};

// The keyboard display pages.
class IKeyboardDisplayView {
public:
    virtual ~IKeyboardDisplayView() = default;
    // The event line: gain true when the home side took the objective.
    virtual void ShowEventLine(bool gain, std::u16string_view objectiveName) = 0;
    virtual void BlankEventLine() = 0;
    virtual void RefreshScorePage(const CMatchStatistics& statistics) = 0;
    virtual void RefreshCountsPage(const CountBlock& counts) = 0;
    // At most 11 entries, in claims-list order.
    virtual void SetTimerList(const std::vector<CDisplayTimerEntry>& entries) = 0;
};

} // namespace velmora
