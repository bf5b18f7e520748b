#pragma once

#include "core/emblems/EmblemLayerDownloads.h"
#include "core/emblems/Guild.h"
#include "core/emblems/GuildFolders.h"
#include "core/fetch/DocumentFetcher.h"
#include "core/fetch/Endpoints.h"
#include "core/messages/Report.h"
#include "core/model/GuildResolver.h"
#include "core/settings/ServiceProtocol.h"
#include "core/time/Clock.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velmora {

// The guilds the match-details worker has met, by id. A guild is taken from
// its cache file; ResolveGuild never asks the web service, so a snapshot is
// never held by a lookup. LookUp downloads the record again (cache file and
// emblem rewritten) when it has no name or is at least 25 whole hours old;
// each request may take kLookupDeadline. A guild whose lookup failed rests
// (kFirstRest, doubling up to kLongestRest) before it is asked again.
//
// With the current web service (v2) the record comes from "/v2/guild/{id}"
// (a record of another id is refused like a failed download), and before the
// emblem is composed the game's layer pictures of the guild's emblem are
// downloaded into the folders' downloaded layers, once; the shipped layers
// stand in for any that could not be had.
class CGuildRegistry final : public IGuildResolver {
public:
    // sink may be null; apiHost is the web service's address, e.g.
    // "https://api.guildwars2.com"; layerHosts where emblem layers may come
    // from (the rule of CLayerAddressRule).
    CGuildRegistry(IDocumentFetcher& fetcher, IReportSink* sink, const IClock& clock,
                   CGuildFolders folders, std::string apiHost,
                   EServiceProtocol protocol = EServiceProtocol::V1,
                   std::string_view layerHosts = CLayerAddressRule::kDefaultHosts);

    static constexpr std::chrono::milliseconds kLookupDeadline{10000};
    static constexpr TimeSec kFirstRest = 5 * 60;
    static constexpr TimeSec kLongestRest = 60 * 60;
    // Guilds kept in memory; the least recently named go first.
    static constexpr std::size_t kMaxEntries = 2000;
    // Cache files (record and emblem) not used for this long are removed at
    // start, and the oldest beyond kMaxCacheFiles records.
    static constexpr TimeSec kCacheUnusedSeconds = 30 * 24 * 3600;
    static constexpr std::size_t kMaxCacheFiles = 10000;

    // Removes the guild folder's old records with their emblem pictures.
    static void PruneCache(const CGuildFolders& folders, TimeSec now);

    CResolvedGuild ResolveGuild(std::u16string_view guildId) override;
    void LookUpDue(const std::vector<std::u16string>& guildIds) override;
    // Resolves the guild and downloads its record when it is due and not resting.
    CResolvedGuild LookUp(std::u16string_view guildId);
    // Whether a failed lookup keeps the guild from being asked now.
    bool IsResting(std::u16string_view guildId) const;

    std::shared_ptr<CGuild> Find(std::u16string_view guildId) const;
    std::size_t Size() const { return entries_.size(); }
    std::size_t RestingCount() const;

    // Whole hours since the record was stamped above 24; a record stamped in
    // the future is never stale.
    static bool IsStale(TimeSec lastUpdate, TimeSec now);

private:
    void PostStatusIcon(int icon);
    // Downloads and reads the guild's record into working, saves it and
    // composes its emblem. False when nothing usable came.
    bool Refresh(std::u16string_view guildId, CGuild& working);

    IDocumentFetcher& fetcher_;
    IReportSink* sink_;
    const IClock& clock_;
    CGuildFolders folders_;
    CEndpoints endpoints_;
    EServiceProtocol protocol_;
    CEmblemLayerDownloads layerDownloads_;
    struct CEntry {
        std::shared_ptr<CGuild> guild;
        std::uint64_t lastUse = 0;
        // A failed lookup: how long the guild rests and until when.
        TimeSec restLength = 0;
        TimeSec restUntil = 0;
    };
    CEntry* FindEntry(std::u16string_view guildId);
    // Makes room for one more entry by dropping the least recently used.
    void Evict();

    std::map<std::u16string, CEntry, std::less<>> entries_;
    std::uint64_t uses_ = 0;
};

} // namespace velmora
