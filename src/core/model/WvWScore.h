#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// One score record: the whole match (index 0) or one map (index = map code).
// Triples are in the order red, blue, green.
class CWvWScore {
public:
    std::int32_t redScore = 0;
    std::int32_t blueScore = 0;
    std::int32_t greenScore = 0;
    // Points per tick credited at the last detected tick.
    std::int32_t redTickPpt = 0;
    std::int32_t blueTickPpt = 0;
    std::int32_t greenTickPpt = 0;
    // Score gained since the previous snapshot beyond the points per tick.
    std::int32_t redKillPoints = 0;
    std::int32_t blueKillPoints = 0;
    std::int32_t greenKillPoints = 0;
    // Points per tick of the objectives currently held.
    std::int32_t redPpt = 0;
    std::int32_t bluePpt = 0;
    std::int32_t greenPpt = 0;
    std::int32_t redRuins = 0;
    std::int32_t blueRuins = 0;
    std::int32_t greenRuins = 0;
    // Team code holding this map's bloodlust bonus (0 none).
    std::int32_t bloodlustHolder = 0;

    std::u16string RedScoreText() const;
    std::u16string BlueScoreText() const;
    std::u16string GreenScoreText() const;

    // Field access by team code (1 green, 2 blue, 3 red); other codes give a
    // scratch slot so callers need no range checks on hot paths.
    std::int32_t& Score(int team);
    std::int32_t Score(int team) const;
    std::int32_t& TickPpt(int team);
    std::int32_t& KillPoints(int team);
    std::int32_t KillPoints(int team) const;
    std::int32_t& Ppt(int team);
    std::int32_t Ppt(int team) const;
    std::int32_t& Ruins(int team);

private:
    using Field = std::int32_t CWvWScore::*;
    static Field Pick(int team, Field red, Field blue, Field green);
    std::int32_t& Slot(Field field);
    std::int32_t Value(Field field) const { return field ? this->*field : 0; }

    std::int32_t scratch_ = 0;
};

} // namespace velmora
