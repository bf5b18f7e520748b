/*
 * Keeps the guilds met so far by id, each entry a shared record with a use counter and a rest
 * timer. ResolveGuild builds an entry from the cache file and emblem picture only. LookUp fetches
 * a fresh record into a working copy when it is due and not resting, and copies it back on
 * success. Refresh picks the v1 or v2 document and writes the cache and emblem. Building the
 * registry prunes the cache folders first.
 */
#include "core/emblems/GuildRegistry.h"

#include "core/messages/MessageCodes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2GuildReader.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace velmora {

namespace {
constexpr TimeSec kSecondsPerHour = 3600;
constexpr TimeSec kFreshHours = 24;
} // namespace

// Layer downloads get a folder only with v2; under v1 the path is empty. The cache is pruned once
// here, before any lookup.
CGuildRegistry::CGuildRegistry(IDocumentFetcher& fetcher, IReportSink* sink, const IClock& clock,
                               CGuildFolders folders, std::string apiHost,
                               EServiceProtocol protocol, std::string_view layerHosts)
    : fetcher_(fetcher), sink_(sink), clock_(clock), folders_(std::move(folders)),
      endpoints_(apiHost, "", ""), protocol_(protocol),
      layerDownloads_(fetcher, apiHost,
                      protocol == EServiceProtocol::V2 ? folders_.downloadedLayers
                                                       : std::filesystem::path(),
                      CLayerAddressRule(layerHosts)) {
    PruneCache(folders_, clock_.Now());
}

// Only this guild's document is read: an error page, an empty answer or
// another guild's record never touches the cache or the registry.
bool CGuildRegistry::Refresh(std::u16string_view guildId, CGuild& working) {
    std::u16string body;
    // For v1, ParseDetails does the reading, the saving and the composing itself.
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
    // For v2 the layers are downloaded before composing, so ComposeEmblem can use them ahead of
    // the shipped ones.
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

// Whole hours by integer division: an age of 24 h 59 min gives 24 and is fresh, while 25 h gives
// 25 and is stale. A negative age is never stale.
bool CGuildRegistry::IsStale(TimeSec lastUpdate, TimeSec now) {
    const TimeSec age = now - lastUpdate;
    return age >= 0 && age / kSecondsPerHour > kFreshHours;
}

CGuildRegistry::CEntry* CGuildRegistry::FindEntry(std::u16string_view guildId) {
    const auto found = entries_.find(guildId);
    return found == entries_.end() ? nullptr : &found->second;
}

std::shared_ptr<CGuild> CGuildRegistry::Find(std::u16string_view guildId) const {
    const auto found = entries_.find(guildId);
    return found == entries_.end() ? nullptr : found->second.guild;
}

std::size_t CGuildRegistry::RestingCount() const {
    std::size_t count = 0;
    for (const auto& [id, entry] : entries_) {
        count += entry.restLength > 0 ? 1 : 0;
    }
    return count;
}

// Each pass scans for the smallest lastUse and erases it, until the size drops below kMaxEntries
// so one entry can be added. Callers already holding the shared record keep it alive.
void CGuildRegistry::Evict() {
    while (entries_.size() >= kMaxEntries) {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) {
                oldest = it;
            }
        }
        entries_.erase(oldest);
    }
}

// Records whose time cannot be read or lies before the cutoff go at once; non-.gld entries are
// skipped. An iteration error ends the walk quietly.
void CGuildRegistry::PruneCache(const CGuildFolders& folders, TimeSec now) {
    namespace fs = std::filesystem;
    using std::chrono::seconds;
    const auto cutoff = std::chrono::file_clock::from_sys(
        std::chrono::sys_seconds(seconds(now - kCacheUnusedSeconds)));
    std::vector<std::pair<fs::file_time_type, fs::path>> kept;
    std::error_code error;
    // The emblem picture is removed only when the file stem may name a file.
    const auto remove = [&folders](const fs::path& record) {
        std::error_code ignored;
        fs::remove(record, ignored);
        const std::u16string id = record.stem().u16string();
        if (CGuild::IsStorableId(id)) {
            fs::remove(folders.emblems / (u"Guild-" + id + u".png"), ignored);
        }
    };
    for (fs::directory_iterator it(folders.guilds, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code bad;
        if (it->path().extension() != ".gld" || !it->is_regular_file(bad)) {
            continue;
        }
        const fs::file_time_type used = it->last_write_time(bad);
        if (bad || used < cutoff) {
            remove(it->path());
        } else {
            kept.emplace_back(used, it->path());
        }
    }
    // nth_element moves the oldest excess pairs to the front, ordered by time. With 10005 kept,
    // the 5 oldest records are removed.
    if (kept.size() > kMaxCacheFiles) {
        const auto excess = static_cast<std::ptrdiff_t>(kept.size() - kMaxCacheFiles);
        std::nth_element(kept.begin(), kept.begin() + excess, kept.end());
        for (auto it = kept.begin(); it != kept.begin() + excess; ++it) {
            remove(it->second);
        }
    }
}

void CGuildRegistry::PostStatusIcon(int icon) {
    if (sink_ != nullptr) {
        sink_->Post(CReport::Value(report::kStatusIcon, icon));
    }
}

// A new entry is loaded whatever the cache result was, and eviction runs before it is inserted.
CResolvedGuild CGuildRegistry::ResolveGuild(std::u16string_view guildId) {
    CEntry* entry = FindEntry(guildId);
    if (entry == nullptr) {
        Evict();
        auto guild = std::make_shared<CGuild>();
        guild->id.assign(guildId);
        guild->LoadFromCache(folders_.guilds);
        guild->LoadEmblem(folders_.emblems);
        // A nonzero stamp means a record was read, so its file time is moved to now.
        if (guild->lastUpdate != 0) {
            // Used again: the start-up pruning keeps it.
            std::error_code ignored;
            std::filesystem::last_write_time(guild->CachePath(folders_.guilds),
                                             std::filesystem::file_time_type::clock::now(),
                                             ignored);
        }
        entry = &entries_.emplace(std::u16string(guildId), CEntry{std::move(guild)}).first->second;
    }
    // The counter increases on every resolve, so a lower lastUse means less recent use.
    entry->lastUse = ++uses_;
    return {entry->guild, entry->guild->name, entry->guild->tag};
}

bool CGuildRegistry::IsResting(std::u16string_view guildId) const {
    const auto found = entries_.find(guildId);
    return found != entries_.end() && clock_.Now() < found->second.restUntil;
}

void CGuildRegistry::LookUpDue(const std::vector<std::u16string>& guildIds) {
    for (const std::u16string& id : guildIds) {
        LookUp(id);
    }
}

// The download goes into a copy, so a failed or partial read never changes the shared record.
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
    // Non-null, since ResolveGuild above found or inserted this entry.
    CEntry* entry = FindEntry(guildId);
    if (!Refresh(guildId, working)) {
        // The rest doubles after each failure: 300, 600, 1200, 2400, then 3600 seconds from then
        // on.
        entry->restLength =
            entry->restLength == 0 ? kFirstRest : std::min(entry->restLength * 2, kLongestRest);
        entry->restUntil = clock_.Now() + entry->restLength;
        return resolved;
    }
    entry->restLength = 0;
    entry->restUntil = 0;
    // LoadEmblem makes the icon only once, so a record that already has one keeps it.
    resolved.record->LoadEmblem(folders_.emblems);
    if (!working.name.empty()) {
        resolved.record->CopyFrom(working);
    }
    PostStatusIcon(icon::kWorking);
    // The name and tag come from the fresh working copy.
    return {resolved.record, working.name, working.tag};
}

} // namespace velmora
