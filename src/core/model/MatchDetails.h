#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"
#include "core/model/GuildResolver.h"
#include "core/model/MatchAnswerRule.h"
#include "core/model/MatchDetailsQuickCheck.h"
#include "core/settings/Options.h"
#include "core/time/Clock.h"
#include "core/v2/V2MatchReader.h"
#include "core/v2/V2ObjectiveCatalogue.h"

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// What the match-details worker keeps between reads: the match it follows,
// the guild resolver, the current web service's reader and catalogue, and the
// read of one snapshot from the service the settings name.
class CMatchDetails {
public:
    // Result codes of ReadMatchDetails besides the fetch's own failing result.
    static constexpr int kOk = 0;
    static constexpr int kNoSettingsOrText = -1;
    static constexpr int kNoMatchId = -2;
    // The answer was not the whole match document of the match asked for
    // (or no reader was given for the current web service): no snapshot.
    static constexpr int kUnreadable = -3;
    // A whole document of this match that would only raise false alarms: an
    // older copy of what was read before, or a map with every objective
    // neutral (CMatchAnswerRule). No snapshot either.
    static constexpr int kFalseAlarm = -4;

    explicit CMatchDetails(std::unique_ptr<IGuildResolver> guilds = nullptr);

    void SetMatchId(std::u16string matchId);
    const std::u16string& MatchId() const { return matchId_; }
    void SetGuildResolver(std::unique_ptr<IGuildResolver> guilds);
    // The reader of the current web service's match documents (one per worker).
    void SetV2Reader(std::unique_ptr<CV2MatchReader> reader) { v2Reader_ = std::move(reader); }
    // The service's objective catalogue for slots on other battle maps; may be null.
    void SetV2Catalogue(std::unique_ptr<const CV2ObjectiveCatalogue> catalogue) {
        v2Catalogue_ = std::move(catalogue);
    }
    const CV2ObjectiveCatalogue* V2Catalogue() const { return v2Catalogue_.get(); }
    // The documents refused as false alarms so far.
    int FalseAlarms() const { return answers_.Refused(); }

    // Fetches the match details and posts the new snapshot (code 4) to the
    // owner, with status icons 132 and 138 along the way. No owner: nothing is
    // posted and the snapshot is dropped. A failed fetch, an empty answer or
    // one that is not the whole document of this match, from either service,
    // posts icon 138 and no snapshot, so the window keeps the previous one.
    // The result: kOk, the fetch's failing result or one of the codes above.
    int ReadMatchDetails(const COptions* settings, IDocumentFetcher& fetcher, IReportSink* owner,
                         const IClock& clock);

private:
    int ReadV1(const COptions& settings, IDocumentFetcher& fetcher, IReportSink* owner,
               const IClock& clock);
    int ReadV2(const COptions& settings, IDocumentFetcher& fetcher, IReportSink* owner,
               const IClock& clock);

    // Judges a read document and posts it when accepted; the result.
    int Deliver(std::unique_ptr<CWvWMatch> snapshot, CMatchAnswerRule::CMatchTimes times,
                IReportSink* owner);

    std::u16string matchId_;
    // Kept from poll to poll with its parser and buffers.
    CMatchDetailsQuickCheck quickCheck_;
    std::unique_ptr<IGuildResolver> guilds_;
    CMatchAnswerRule answers_;
    std::unique_ptr<CV2MatchReader> v2Reader_;
    std::unique_ptr<const CV2ObjectiveCatalogue> v2Catalogue_;
};

} // namespace velmora
