#include "core/emblems/GuildRegistry.h"

#include "core/messages/MessageCodes.h"

namespace velmora {

namespace {
constexpr TimeSec kSecondsPerHour = 3600;
constexpr TimeSec kFreshHours = 24;
} // namespace

CGuildRegistry::CGuildRegistry(IDocumentFetcher& fetcher, IReportSink* sink, const IClock& clock,
                               CGuildFolders folders, std::string apiHost)
    : fetcher_(fetcher), sink_(sink), clock_(clock), folders_(std::move(folders)),
      endpoints_(std::move(apiHost), "", "") {}

bool CGuildRegistry::IsStale(TimeSec lastUpdate, TimeSec now) {
    const TimeSec age = now - lastUpdate;
    return age >= 0 && age / kSecondsPerHour > kFreshHours;
}

std::shared_ptr<CGuild> CGuildRegistry::Find(std::u16string_view guildId) const {
    const auto found = entries_.find(guildId);
    return found == entries_.end() ? nullptr : found->second;
}

void CGuildRegistry::PostStatusIcon(int icon) {
    if (sink_ != nullptr) {
        sink_->Post(CReport::Value(report::kStatusIcon, icon));
    }
}

CResolvedGuild CGuildRegistry::ResolveGuild(std::u16string_view guildId) {
    CGuild working;
    std::shared_ptr<CGuild> entry = Find(guildId);
    if (entry) {
        working.CopyFrom(*entry);
    } else {
        working.id.assign(guildId);
        working.LoadFromCache(folders_.guilds);
        entry = std::make_shared<CGuild>(working);
        entries_.emplace(std::u16string(guildId), entry);
        entry->LoadEmblem(folders_.emblems);
    }

    // An id not of the service's form is shown as it is, never downloaded.
    const bool refresh = CGuild::IsStorableId(guildId) &&
                         (working.name.empty() || IsStale(working.lastUpdate, clock_.Now()));
    if (refresh) {
        PostStatusIcon(icon::kWorking);
        std::u16string body;
        const int result = fetcher_.Fetch(endpoints_.GuildDetails(guildId), body);
        if (!IsFetchFailure(result)) {
            working.ParseDetails(body, folders_, clock_.Now());
            entry->LoadEmblem(folders_.emblems);
            if (!working.name.empty()) {
                entry->CopyFrom(working);
            }
            PostStatusIcon(icon::kWorking);
        }
    }
    return {entry, working.name, working.tag};
}

} // namespace velmora
