#pragma once

#include "core/time/Clock.h"

#include <array>
#include <cstdint>
#include <string>

#include "ReplayRandom.h"

namespace velmora::replay {

class CGuildRoster;

// One match of the week, moving as a real one does: captures and
// recaptures, guild claims and released claims, ruins and the bloodlust they
// bring, a score tick every 15 minutes and kill points in between. The state
// at a time depends only on the seed, the start and that time.
class CMatchSimulation {
public:
    static constexpr TimeSec kStepSeconds = 10;
    static constexpr TimeSec kTickSeconds = 15 * 60;
    static constexpr TimeSec kProtectionSeconds = 5 * 60;

    // worlds: red, blue, green.
    CMatchSimulation(std::string id, std::array<int, 3> worlds, TimeSec start, TimeSec end,
                     std::uint64_t seed, const CGuildRoster& guilds);

    // Runs the match forward to time (never past its end; never backwards).
    void AdvanceTo(TimeSec time);
    std::string DetailsDocument() const;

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
        bool claimWanted = false;
    };

    void Step();
    void ScoreTick();
    void AddKillPoints();
    void Capture();
    void ClaimAndRelease();
    void UpdateBloodlust(int map);
    int WorldOfTeam(int team) const;

    std::string id_;
    std::array<int, 3> worlds_;
    TimeSec start_;
    TimeSec end_;
    TimeSec now_;
    const CGuildRoster& guilds_;
    CReplayRandom random_;
    std::array<CHolding, 77> holdings_{};
    // [map code 1..4][team code 1..3]
    std::array<std::array<std::int64_t, 4>, 5> scores_{};
    std::array<int, 5> bloodlust_{}; // holder per map code
};

} // namespace velmora::replay
