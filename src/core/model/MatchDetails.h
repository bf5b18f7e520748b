#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"
#include "core/model/GuildResolver.h"
#include "core/settings/Options.h"
#include "core/time/Clock.h"

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// What the match-details worker keeps between reads: the match it follows and
// the guild resolver, and the read of one snapshot.
class CMatchDetails {
public:
    // Result codes of ReadMatchDetails besides the fetch's own failing result.
    static constexpr int kOk = 0;
    static constexpr int kNoSettingsOrText = -1;
    static constexpr int kNoMatchId = -2;

    explicit CMatchDetails(std::unique_ptr<IGuildResolver> guilds = nullptr);

    void SetMatchId(std::u16string matchId) { matchId_ = std::move(matchId); }
    const std::u16string& MatchId() const { return matchId_; }
    void SetGuildResolver(std::unique_ptr<IGuildResolver> guilds);

    // Fetches the match details and posts the new snapshot (code 4) to the
    // owner, with status icons 132 and 138 along the way. No owner: nothing is
    // posted and the snapshot is dropped.
    int ReadMatchDetails(const COptions* settings, IDocumentFetcher& fetcher, IReportSink* owner,
                         const IClock& clock);

private:
    std::u16string matchId_;
    std::unique_ptr<IGuildResolver> guilds_;
};

} // namespace velmora
