// The match list and world names documents: the document checks and the
// positional readers with their table limits.
#include "FuzzText.h"

#include "core/selection/MatchListReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::CMatchListReader;
    using velmora::fuzz::Require;
    const std::u16string text = velmora::fuzz::DecodedText(data, size);
    // Both document checks run only to catch crashes on arbitrary text. Their answers are ignored,
    // and the readers below run whatever they say.
    CMatchListReader::IsMatchList(text);
    CMatchListReader::IsWorldNames(text);
    const auto worlds = CMatchListReader::ReadWorldNames(text);
    // However many entries the text holds, the readers must stop at their table limits.
    Require(worlds.size() <= static_cast<std::size_t>(CMatchListReader::kMaxWorlds));
    const auto matches = CMatchListReader::ReadMatchList(text);
    Require(matches.size() <= static_cast<std::size_t>(CMatchListReader::kMaxMatches));
    for (const auto& world : worlds) {
        // Each world name is taken out of the decoded text, so it can never be longer than the
        // text.
        Require(world.name.size() <= text.size());
    }
    for (const auto& match : matches) {
        Require(match.matchId.size() <= text.size());
        // Only exercised on every start text. The seconds it returns are not checked.
        CMatchListReader::ServiceTimeToSeconds(match.startText);
    }
    return 0;
}
