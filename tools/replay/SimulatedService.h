#pragma once

#include "DocumentSource.h"
#include "DyeCatalogue.h"
#include "GuildRoster.h"
#include "RegionWeek.h"
#include "TeamWeek.h"
#include "V2Layout.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmora::replay {

// A living week of the game's service, the ratings site and an update host,
// invented from a seed. The original service (v1) has 17 matches of worlds;
// with a layout the current one (v2) answers too, with 9 matches of teams,
// its guilds, dye colours and emblem parts, whose layer pictures it serves
// itself from layerFolder (Velmora's own generated "GM" and "GMb" layers).
class CSimulatedService final : public IDocumentSource {
public:
    // The service answers at most this many ids of emblem parts at once.
    static constexpr std::size_t kMaxEmblemIds = 200;

    // The update list announces the given version; by default the running
    // one, so a demo shows no update notice unless asked to.
    CSimulatedService(std::uint64_t seed, TimeSec start,
                      std::string announcedVersion = RunningVersion(),
                      std::optional<CV2Layout> current = std::nullopt,
                      std::filesystem::path layerFolder = {});

    // The product version of this build, written as the program compares it.
    static std::string RunningVersion();

    CDocumentReply Answer(const CDocumentRequest& request, TimeSec now) override;

    // The documents at the time the service was last advanced to.
    void AdvanceTo(TimeSec now);
    std::string MatchList() const;
    std::string WorldNames(int language) const;
    std::optional<std::string> MatchDetails(const std::string& matchId) const;
    std::optional<std::string> GuildDetails(const std::string& guildId) const;
    std::string Build() const;
    const std::string& Colours() const { return colours_; }
    std::string Ratings(TimeSec now) const;
    std::string UpdateList() const;

    // The current service's documents (a layout was given).
    bool SpeaksCurrent() const { return current_.has_value(); }
    std::string CurrentOverview(const CIdsQuery& ids) const;
    std::optional<std::string> CurrentMatch(const std::string& matchId) const;
    std::string CurrentWorlds(const CIdsQuery& ids, int language) const;
    std::string CurrentObjectives(const CIdsQuery& ids, int language) const;
    std::string CurrentMaps(const CIdsQuery& ids) const;
    std::string CurrentBuild() const;
    std::optional<std::string> CurrentGuild(const std::string& guildId) const;
    std::string CurrentColours(const CIdsQuery& ids) const;

private:
    CDocumentReply Dispatch(const CDocumentRequest& request, TimeSec now) const;
    CDocumentReply DispatchCurrent(ERoute route, const CDocumentRequest& request) const;
    std::vector<const CTeamWeek::CTeamMatch*> CurrentMatches() const;
    CDocumentReply EmblemParts(bool backgrounds, const CDocumentRequest& request) const;
    CDocumentReply EmblemLayer(const std::string& path) const;

    std::mutex mutex_;
    CDyeCatalogue dyes_;
    CGuildRoster guilds_;
    CRegionWeek northAmerica_;
    CRegionWeek europe_;
    std::optional<CV2Layout> current_;
    std::optional<CTeamWeek> northAmericaTeams_;
    std::optional<CTeamWeek> europeTeams_;
    int buildId_;
    std::string colours_;
    std::string announcedVersion_;
    std::filesystem::path layerFolder_;
};

} // namespace velmora::replay
