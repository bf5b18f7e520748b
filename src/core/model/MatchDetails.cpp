#include "core/model/MatchDetails.h"

#include "core/fetch/Endpoints.h"
#include "core/messages/MessageCodes.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/TextOps.h"

#include <algorithm>

namespace velmora {

namespace {

void PostIcon(IReportSink* owner, int iconId) {
    if (owner != nullptr) {
        owner->Post(CReport::Value(report::kStatusIcon, iconId));
    }
}

// The failure icon with why the read failed, for the status line. The next
// poll is the retry.
void PostFailure(IReportSink* owner, const COptions& settings, std::string_view url, int result,
                 bool answered) {
    if (owner == nullptr) {
        return;
    }
    const int retrySeconds = std::max(settings.queryTime, 1);
    CLoadProblem problem = CLoadProblem::FromFetch(url, result, retrySeconds);
    if (!problem.IsProblem() || answered) {
        problem = CLoadProblem::Unreadable(url, retrySeconds);
    }
    CReport report = CReport::Value(report::kStatusIcon, icon::kFailed);
    report.problem = std::make_unique<CLoadProblem>(std::move(problem));
    owner->Post(std::move(report));
}

void PostSnapshot(IReportSink* owner, std::unique_ptr<CWvWMatch> snapshot) {
    if (owner != nullptr) {
        CReport report;
        report.code = report::kSnapshot;
        report.snapshot = std::move(snapshot);
        owner->Post(std::move(report));
    }
}

// Gives each claimed objective what is known of its guild; the guild ids,
// each once.
std::vector<std::u16string> NameGuilds(CWvWMatch& snapshot, IGuildResolver& guilds) {
    std::vector<std::u16string> ids;
    for (CWvWObjective& objective : snapshot.objectives) {
        if (objective.guildId.empty()) {
            continue;
        }
        CResolvedGuild guild = guilds.ResolveGuild(objective.guildId);
        objective.guild = std::move(guild.record);
        objective.guildName = std::move(guild.name);
        objective.guildTag = std::move(guild.tag);
        if (std::find(ids.begin(), ids.end(), objective.guildId) == ids.end()) {
            ids.push_back(objective.guildId);
        }
    }
    return ids;
}

} // namespace

CMatchDetails::CMatchDetails(std::unique_ptr<IGuildResolver> guilds) {
    SetGuildResolver(std::move(guilds));
}

void CMatchDetails::SetMatchId(std::u16string matchId) {
    if (matchId != matchId_) {
        answers_.Reset();
    }
    matchId_ = std::move(matchId);
}

int CMatchDetails::Deliver(std::unique_ptr<CWvWMatch> snapshot, CMatchAnswerRule::CMatchTimes times,
                           IReportSink* owner) {
    if (answers_.Judge(*snapshot, matchId_, times) != CMatchAnswerRule::EVerdict::kAccepted) {
        PostIcon(owner, icon::kFailed);
        return kFalseAlarm;
    }
    // Before the snapshot, so the window stops following the ended match first.
    if (times.start == 0 && answers_.CountsAfresh() && owner != nullptr) {
        owner->Post(CReport::Value(report::kMatchEnded, 0));
    }
    const std::vector<std::u16string> guildIds = NameGuilds(*snapshot, *guilds_);
    PostSnapshot(owner, std::move(snapshot));
    // The window has the snapshot with the names known; now the missing ones.
    guilds_->LookUpDue(guildIds);
    return kOk;
}

void CMatchDetails::SetGuildResolver(std::unique_ptr<IGuildResolver> guilds) {
    guilds_ = guilds ? std::move(guilds) : std::make_unique<CIdOnlyGuildResolver>();
}

int CMatchDetails::ReadMatchDetails(const COptions* settings, IDocumentFetcher& fetcher,
                                    IReportSink* owner, const IClock& clock) {
    if (settings == nullptr) {
        return kNoSettingsOrText;
    }
    if (matchId_.empty()) {
        return kNoMatchId;
    }
    return settings->protocol == EServiceProtocol::V2 ? ReadV2(*settings, fetcher, owner, clock)
                                                      : ReadV1(*settings, fetcher, owner, clock);
}

int CMatchDetails::ReadV1(const COptions& settings, IDocumentFetcher& fetcher, IReportSink* owner,
                          const IClock& clock) {
    PostIcon(owner, icon::kWorking);

    std::u16string text;
    const std::string url = CEndpoints(settings).MatchDetails(matchId_);
    const int result = fetcher.Fetch({url, doclimit::kMatchDetails}, text);
    if (IsFetchFailure(result)) {
        PostFailure(owner, settings, url, result, false);
        return result;
    }
    PostIcon(owner, icon::kWorking);
    if (text.empty()) {
        // No answer at all comes as result 0 without a body.
        PostFailure(owner, settings, url, result, result != 0);
        return kNoSettingsOrText;
    }
    // An error page, another match or a cut answer never becomes a snapshot:
    // the window keeps the last one.
    if (!CMatchDetailsReader::IsMatchDetails(text, matchId_, quickCheck_)) {
        PostFailure(owner, settings, url, result, true);
        return kUnreadable;
    }

    // Guilds are named only once the document is accepted for this match.
    CIdOnlyGuildResolver idsOnly;
    return Deliver(CMatchDetailsReader::ReadDocument(std::move(text), clock.Now(), idsOnly), {},
                   owner);
}

int CMatchDetails::ReadV2(const COptions& settings, IDocumentFetcher& fetcher, IReportSink* owner,
                          const IClock& clock) {
    PostIcon(owner, icon::kWorking);

    std::u16string text;
    const std::string url = CEndpoints(settings).V2Match(matchId_);
    const int result = fetcher.Fetch({url, doclimit::kV2Match}, text);
    if (IsFetchFailure(result)) {
        PostFailure(owner, settings, url, result, false);
        return result;
    }
    PostIcon(owner, icon::kWorking);
    if (text.empty() || !v2Reader_) {
        PostFailure(owner, settings, url, result, result != 0);
        return text.empty() ? kNoSettingsOrText : kUnreadable;
    }
    CIdOnlyGuildResolver idsOnly;
    CV2MatchReader::CResult read =
        v2Reader_->ReadDocument(text, clock.Now(), idsOnly, v2Catalogue_.get());
    // Another match, or one without objectives, is no snapshot of this one.
    if (!read.snapshot || read.matchId != ToUtf8(matchId_) || read.objectives == 0) {
        PostFailure(owner, settings, url, result, true);
        return kUnreadable;
    }
    return Deliver(std::move(read.snapshot), {read.startTime, read.endTime}, owner);
}

} // namespace velmora
