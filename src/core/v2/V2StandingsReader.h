#pragma once

#include "core/rankings/TeamStanding.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// The standings of every match from "/v2/wvw/matches?ids=all": per match its
// three teams with victory points, score, kills and deaths, and their places.
class CV2StandingsReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 32u << 20;
    static constexpr std::size_t kMaxMatches = 64;

    // Three standings per match (green, blue, red), matches in document
    // order; nothing when the document is not an array of matches that each
    // have an id "R-T" and the four side triples. Matches past kMaxMatches are
    // dropped.
    static std::optional<std::vector<CTeamStanding>> ReadDocument(std::string_view utf8);

    // Places within one match: by victory points, then score, higher first;
    // equal teams share the better place.
    static void AssignPlaces(CTeamStanding* teams, std::size_t count);
};

} // namespace velmora
