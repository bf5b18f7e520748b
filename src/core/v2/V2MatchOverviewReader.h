#pragma once

#include "core/selection/MatchListReader.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// The current web service's match list "/v2/wvw/matches/overview?ids=all".
// Each side of a match is named by its team: the first team id of the side's
// "all_worlds", or, before teams existed, the side's world from "worlds".
class CV2MatchOverviewReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 1u << 20;
    static constexpr std::size_t kMaxIdsPerSide = 16;
    // Team ids start here; world ids are below.
    static constexpr int kFirstTeamId = 10000;

    // At most CMatchListReader::kMaxMatches matches in document order (the
    // rest are dropped); nothing when the document is not an array of match
    // records (an id, sides as "worlds" and/or "all_worlds", start and end
    // times).
    static std::optional<std::vector<CMatchEntry>> ReadDocument(std::string_view utf8);
    // Whether an answer is a match list at all: a document ReadDocument reads,
    // with one match or more. Anything else is a failed load.
    static bool IsOverview(std::string_view utf8);
    // At least one match, and every match has three sides.
    static bool IsComplete(const std::vector<CMatchEntry>& matches);
    static bool IsTeamId(int id) { return id >= kFirstTeamId; }
    // Who a side is: the first team id of its "all_worlds", else its world,
    // else the first id it lists (0 when none).
    static int SideId(const std::vector<int>& allWorlds, int world);
};

} // namespace velmora
