#include "core/emblems/GuildRegistry.h"

#include "core/messages/MessageCodes.h"
#include "core/text/TextOps.h"

namespace velmora {

namespace {
constexpr TimeSec kSecondsPerHour = 3600;
constexpr TimeSec kFreshHours = 24;

std::string PercentEncode(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                                (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.' ||
                                u == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[u >> 4]);
            encoded.push_back(kHex[u & 15]);
        }
    }
    return encoded;
}
} // namespace

CGuildRegistry::CGuildRegistry(IDocumentFetcher& fetcher, IReportSink* sink, const IClock& clock,
                               CGuildFolders folders, std::string apiHost)
    : fetcher_(fetcher), sink_(sink), clock_(clock), folders_(std::move(folders)),
      apiHost_(std::move(apiHost)) {}

std::string CGuildRegistry::DetailsUrl(const std::string& apiHost, std::u16string_view guildId) {
    return apiHost + "/v1/guild_details.json?guild_id=" + PercentEncode(ToUtf8(guildId));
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
        const int result = fetcher_.Fetch(DetailsUrl(apiHost_, guildId), body);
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
