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

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velmora {

// The guilds the match-details worker has met, by id. A guild is taken from
// its cache file, and downloaded again (cache file and emblem rewritten) when
// it has no name or is at least 25 whole hours old.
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

    CResolvedGuild ResolveGuild(std::u16string_view guildId) override;

    std::shared_ptr<CGuild> Find(std::u16string_view guildId) const;
    std::size_t Size() const { return entries_.size(); }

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
    std::map<std::u16string, std::shared_ptr<CGuild>, std::less<>> entries_;
};

} // namespace velmora
