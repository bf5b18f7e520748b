#pragma once

namespace velmora {

// Team codes.
inline constexpr int kTeamNone = 0;
inline constexpr int kTeamGreen = 1;
inline constexpr int kTeamBlue = 2;
inline constexpr int kTeamRed = 3;

// Map codes; also the score index of that map (0 is the whole match).
inline constexpr int kMapUnknown = -1;
inline constexpr int kMapGreen = 1;
inline constexpr int kMapBlue = 2;
inline constexpr int kMapRed = 3;
inline constexpr int kMapCenter = 4;

// Objective ids 1..76; tables indexed by id have 77 slots (slot 0 unused).
inline constexpr int kFirstObjectiveId = 1;
inline constexpr int kLastObjectiveId = 76;
inline constexpr int kObjectiveSlots = 77;
inline constexpr int kScoreRecords = 5;
inline constexpr int kActivityRecords = 12;

// Objective types.
inline constexpr int kTypeNone = 0;
inline constexpr int kTypeCamp = 1;
inline constexpr int kTypeTower = 2;
inline constexpr int kTypeKeep = 3;
inline constexpr int kTypeCastle = 4;
inline constexpr int kTypeFirstRuin = 5;
inline constexpr int kTypeLastRuin = 9;

inline constexpr bool IsObjectiveId(int id) {
    return id >= kFirstObjectiveId && id <= kLastObjectiveId;
}
inline constexpr bool IsTeam(int team) {
    return team >= kTeamGreen && team <= kTeamRed;
}

} // namespace velmora
