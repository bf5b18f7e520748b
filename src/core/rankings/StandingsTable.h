#pragma once

#include "core/messages/MessageCodes.h"
#include "core/rankings/TeamStanding.h"

#include <string_view>
#include <vector>

namespace velmora {

// The match standings of the rankings command on the current web service
// and what a finished download of "/v2/wvw/matches?ids=all" does to them and
// to the status icon.
class CStandingsTable {
public:
    static constexpr int kWorkingIcon = icon::kWorking;
    static constexpr int kDoneIcon = icon::kDone;
    static constexpr int kFailedIcon = icon::kFailed;

    // On a 2xx answer that reads as a list of matches the standings are
    // replaced (the rankings window opens then); a failed download or a
    // document that does not read leaves the last standings and gives the
    // failed icon. Returns the status icon to show.
    int ApplyDownload(int result, std::u16string_view text);

    const std::vector<CTeamStanding>& Standings() const { return standings_; }

private:
    std::vector<CTeamStanding> standings_;
};

} // namespace velmora
