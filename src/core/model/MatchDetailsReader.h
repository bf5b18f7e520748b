#pragma once

#include "core/model/GuildResolver.h"
#include "core/model/MatchDetailsQuickCheck.h"
#include "core/model/WvWMatch.h"

#include <memory>
#include <string>

namespace velmora {

// Reads the match details document of the game's web service into a new
// snapshot. The document is walked token by token in the service's member
// order, an objective's members in any order; anything unknown is skipped,
// nothing is rejected.
class CMatchDetailsReader {
public:
    // Whether an answer is the whole match details document of the match
    // asked for: one complete JSON object whose first member is that match's
    // id, with one or more maps, each with its type and objectives, and at
    // least one objective. Only such a document becomes a snapshot.
    // A good answer is parsed once by simdjson (CMatchDetailsQuickCheck);
    // any text it cannot decide for certain gets the grammar check. A caller
    // that checks document after document keeps one quick check for them all.
    static bool IsMatchDetails(std::u16string_view text, std::u16string_view matchId);
    static bool IsMatchDetails(std::u16string_view text, std::u16string_view matchId,
                               CMatchDetailsQuickCheck& quick);
    // The same decision from the grammar check alone: a text is walked
    // several times, so it is kept for the texts simdjson cannot decide.
    static bool IsMatchDetailsByGrammar(std::u16string_view text, std::u16string_view matchId);

    static std::unique_ptr<CWvWMatch> ReadDocument(std::u16string text, TimeSec snapshotTime,
                                                   IGuildResolver& guilds);
};

} // namespace velmora
