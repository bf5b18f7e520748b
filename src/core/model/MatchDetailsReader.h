#pragma once

#include "core/model/GuildResolver.h"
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
    static std::unique_ptr<CWvWMatch> ReadDocument(std::u16string text, TimeSec snapshotTime,
                                                   IGuildResolver& guilds);
};

} // namespace velmora
