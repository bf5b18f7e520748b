#pragma once

#include "DocumentSource.h"
#include "DyeCatalogue.h"
#include "GuildRoster.h"
#include "RegionWeek.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace velmora::replay {

// A living week of the game's service, the ratings site and an update host,
// invented from a seed.
class CSimulatedService final : public IDocumentSource {
public:
    CSimulatedService(std::uint64_t seed, TimeSec start, std::string announcedVersion = "1.7.5.0");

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

private:
    CDocumentReply Dispatch(const CDocumentRequest& request, TimeSec now) const;

    std::mutex mutex_;
    CDyeCatalogue dyes_;
    CGuildRoster guilds_;
    CRegionWeek northAmerica_;
    CRegionWeek europe_;
    int buildId_;
    std::string colours_;
    std::string announcedVersion_;
};

} // namespace velmora::replay
