#pragma once

#include "core/emblems/Guild.h"
#include "core/emblems/GuildFolders.h"
#include "core/fetch/DocumentFetcher.h"
#include "core/fetch/Endpoints.h"
#include "core/messages/Report.h"
#include "core/model/GuildResolver.h"
#include "core/time/Clock.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velmora {

// The guilds the match-details worker has met, by id. A guild is taken from
// its cache file, and downloaded again (cache file and emblem rewritten) when
// it has no name or is at least 25 whole hours old.
class CGuildRegistry final : public IGuildResolver {
public:
    // sink may be null; apiHost is the web service's address, e.g.
    // "https://api.guildwars2.com".
    CGuildRegistry(IDocumentFetcher& fetcher, IReportSink* sink, const IClock& clock,
                   CGuildFolders folders, std::string apiHost);

    CResolvedGuild ResolveGuild(std::u16string_view guildId) override;

    std::shared_ptr<CGuild> Find(std::u16string_view guildId) const;
    std::size_t Size() const { return entries_.size(); }

    // Whole hours since the record was stamped above 24; a record stamped in
    // the future is never stale.
    static bool IsStale(TimeSec lastUpdate, TimeSec now);

private:
    void PostStatusIcon(int icon);

    IDocumentFetcher& fetcher_;
    IReportSink* sink_;
    const IClock& clock_;
    CGuildFolders folders_;
    CEndpoints endpoints_;
    std::map<std::u16string, std::shared_ptr<CGuild>, std::less<>> entries_;
};

} // namespace velmora
