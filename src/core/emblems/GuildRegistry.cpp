#include "core/emblems/GuildRegistry.h"

#include "core/messages/MessageCodes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2GuildReader.h"

#include <algorithm>

namespace velmora {

namespace {
constexpr TimeSec kSecondsPerHour = 3600;
constexpr TimeSec kFreshHours = 24;
} // namespace

CGuildRegistry::CGuildRegistry(IDocumentFetcher& fetcher, IReportSink* sink, const IClock& clock,
                               CGuildFolders folders, std::string apiHost,
                               EServiceProtocol protocol)
    : fetcher_(fetcher), sink_(sink), clock_(clock), folders_(std::move(folders)),
      endpoints_(apiHost, "", ""), protocol_(protocol),
      layerDownloads_(fetcher, apiHost,
                      protocol == EServiceProtocol::V2 ? folders_.downloadedLayers
                                                       : std::filesystem::path()) {}

// Only this guild's document is read: an error page, an empty answer or
// another guild's record never touches the cache or the registry.
bool CGuildRegistry::Refresh(std::u16string_view guildId, CGuild& working) {
    std::u16string body;
    if (protocol_ == EServiceProtocol::V1) {
        const int result = fetcher_.Fetch(
            {endpoints_.GuildDetails(guildId), doclimit::kGuildDetails, nullptr, kLookupDeadline},
            body);
        if (!IsFetchSuccess(result, body) || !CGuild::IsGuildDetails(body, guildId)) {
            return false;
        }
        working.ParseDetails(body, folders_, clock_.Now());
        return true;
    }
    const int result = fetcher_.Fetch(
        {endpoints_.V2Guild(guildId), doclimit::kV2Guild, nullptr, kLookupDeadline}, body);
    if (!IsFetchSuccess(result, body) ||
        CV2GuildReader::Read(ToUtf8(body), guildId, working) != CV2GuildReader::EResult::kRead) {
        return false;
    }
    working.SaveToCache(folders_.guilds, clock_.Now());
    layerDownloads_.Download({working.backgroundId}, {working.foregroundId}, clock_.Now());
    working.ComposeEmblem(folders_.emblems, folders_.colours, folders_.layers,
                          folders_.downloadedLayers);
    return true;
}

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
    std::shared_ptr<CGuild> entry = Find(guildId);
    if (!entry) {
        entry = std::make_shared<CGuild>();
        entry->id.assign(guildId);
        entry->LoadFromCache(folders_.guilds);
        entries_.emplace(std::u16string(guildId), entry);
        entry->LoadEmblem(folders_.emblems);
    }
    return {entry, entry->name, entry->tag};
}

bool CGuildRegistry::IsResting(std::u16string_view guildId) const {
    const auto rest = resting_.find(guildId);
    return rest != resting_.end() && clock_.Now() < rest->second.until;
}

void CGuildRegistry::LookUpDue(const std::vector<std::u16string>& guildIds) {
    for (const std::u16string& id : guildIds) {
        LookUp(id);
    }
}

CResolvedGuild CGuildRegistry::LookUp(std::u16string_view guildId) {
    CResolvedGuild resolved = ResolveGuild(guildId);
    CGuild working(*resolved.record);
    // An id not of the service's form is shown as it is, never downloaded.
    const bool due = CGuild::IsStorableId(guildId) &&
                     (working.name.empty() || IsStale(working.lastUpdate, clock_.Now()));
    if (!due || IsResting(guildId)) {
        return resolved;
    }
    PostStatusIcon(icon::kWorking);
    if (!Refresh(guildId, working)) {
        const auto rest = resting_.find(guildId);
        const TimeSec length =
            rest == resting_.end() ? kFirstRest : std::min(rest->second.length * 2, kLongestRest);
        resting_[std::u16string(guildId)] = {length, clock_.Now() + length};
        return resolved;
    }
    resting_.erase(std::u16string(guildId));
    resolved.record->LoadEmblem(folders_.emblems);
    if (!working.name.empty()) {
        resolved.record->CopyFrom(working);
    }
    PostStatusIcon(icon::kWorking);
    return {resolved.record, working.name, working.tag};
}

} // namespace velmora
