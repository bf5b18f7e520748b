#pragma once

#include "core/selection/MatchListReader.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// The current web service's world names "/v2/worlds?ids=all&lang=xx": the
// legacy worlds, which still name the sides of older matches and stand in
// each team's "all_worlds".
class CV2WorldsReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 1u << 20;
    static constexpr std::size_t kMaxWorlds = 100;

    // At most kMaxWorlds worlds (id above 0, name) in document order, the rest
    // dropped; nothing when the document is not an array of world records.
    static std::optional<std::vector<CWorldEntry>> ReadDocument(std::string_view utf8);
    // Whether an answer is a world list at all: a document ReadDocument reads,
    // with one world or more.
    static bool IsWorlds(std::string_view utf8);
};

} // namespace velmora
