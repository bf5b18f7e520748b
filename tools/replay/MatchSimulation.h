#pragma once

#include "core/time/Clock.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ReplayRandom.h"

namespace velmora::replay {

class CGuildRoster;
class CJsonText;
class CV2Layout;

// The worlds behind each side of a match of the current service, red, blue,
// green: the team first, then its legacy worlds (the side's "all_worlds").
using SideWorlds = std::array<std::vector<int>, 3>;

// One match of the week, moving as a real one does: captures and
// recaptures, guild claims and released claims, ruins and the bloodlust they
// bring, a score tick every 15 minutes and kill points in between. The state
// at a time depends only on the seed, the start and that time.
class CMatchSimulation {
public:
    static constexpr TimeSec kStepSeconds = 10;
    static constexpr TimeSec kTickSeconds = 15 * 60;
    static constexpr TimeSec kProtectionSeconds = 5 * 60;
    static constexpr TimeSec kSkirmishSeconds = 2 * 3600;

    // worlds: red, blue, green (worlds or, on the current service, teams).
    // guildWorlds: the worlds whose guilds claim for each side (default: worlds).
    CMatchSimulation(std::string id, std::array<int, 3> worlds, TimeSec start, TimeSec end,
                     std::uint64_t seed, const CGuildRoster& guilds,
                     std::array<int, 3> guildWorlds = {});

    // Runs the match forward to time (never past its end; never backwards).
    void AdvanceTo(TimeSec time);
    // The original service's match details document.
    std::string DetailsDocument() const;
    // The current service's match document "/v2/wvw/matches/{id}": the
    // objectives by the layout's ids, with their flip and claim times,
    // spawns, kills and deaths, skirmishes and victory points.
    std::string CurrentDocument(const CV2Layout& layout, const SideWorlds& sides) const;

    const std::string& Id() const { return id_; }
    int RedWorld() const { return worlds_[0]; }
    int BlueWorld() const { return worlds_[1]; }
    int GreenWorld() const { return worlds_[2]; }
    TimeSec Start() const { return start_; }
    TimeSec End() const { return end_; }
    TimeSec Now() const { return now_; }

private:
    struct CHolding {
        int owner = 0; // team code
        std::string guild;
        TimeSec since = 0;
        TimeSec claimedAt = 0;
        bool claimWanted = false;
    };
    using TeamCounts = std::array<std::int64_t, 4>; // by team code
    using MapCounts = std::array<TeamCounts, 5>;    // by map code

    void Step();
    void ScoreTick();
    void AddKillPoints();
    void Capture();
    void ClaimAndRelease();
    void UpdateBloodlust(int map);
    // Points for a team on a map, in the whole match and the running skirmish.
    void AddScore(int map, int team, std::int64_t points);
    void WriteObjective(CJsonText& json, const CV2Layout& layout, int slot) const;
    int WorldOfTeam(int team) const;

    std::string id_;
    std::array<int, 3> worlds_;
    std::array<int, 3> guildWorlds_;
    TimeSec start_;
    TimeSec end_;
    TimeSec now_;
    const CGuildRoster& guilds_;
    CReplayRandom random_;
    std::array<CHolding, 77> holdings_{};
    // [map code 1..4][team code 1..3]
    std::array<std::array<std::int64_t, 4>, 5> scores_{};
    std::array<int, 5> bloodlust_{}; // holder per map code
    // Kills and deaths per map code and team.
    std::array<TeamCounts, 5> kills_{};
    std::array<TeamCounts, 5> deaths_{};
    // Points scored in each skirmish so far, by map and team.
    std::vector<MapCounts> skirmishes_;
};

} // namespace velmora::replay
