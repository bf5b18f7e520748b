// Feeds arbitrary bytes through the document decoding (in chunks of a size
// the input chooses), the match details document check (both ways) and the reader.
#include "FuzzText.h"

#include "core/model/MatchDetailsReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct CCheckingResolver : velmora::IGuildResolver {
    std::size_t documentSize = 0;
    velmora::CResolvedGuild ResolveGuild(std::u16string_view id) override {
        velmora::fuzz::Require(id.size() <= documentSize); // ids come out of the document
        return {};
    }
};

bool SameReading(const velmora::CWvWMatch& a, const velmora::CWvWMatch& b) {
    for (std::size_t i = 0; i < a.scores.size(); ++i) {
        const auto& x = a.scores[i];
        const auto& y = b.scores[i];
        if (x.redScore != y.redScore || x.blueScore != y.blueScore ||
            x.greenScore != y.greenScore || x.bloodlustHolder != y.bloodlustHolder) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.objectives.size(); ++i) {
        const auto& x = a.objectives[i];
        const auto& y = b.objectives[i];
        if (x.map != y.map || x.owner != y.owner || x.guildId != y.guildId) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::fuzz::Require;
    if (size == 0) {
        return 0;
    }
    const std::size_t chunk = 1 + data[0] % 64;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;

    velmora::CUtf8Decoder decoder;
    std::u16string text;
    for (std::size_t offset = 0; offset < length; offset += chunk) {
        decoder.Feed(bytes + offset, std::min(chunk, length - offset), text);
    }
    decoder.Finish(text);
    Require(text.size() <= length * 2);

    CCheckingResolver guilds;
    guilds.documentSize = text.size() + 1;
    // A leading space is layout: the reading and the document check must not
    // change, although the reader now meets every part of the text at another
    // block alignment.
    const std::u16string shifted = u" " + text;
    const bool accepted = velmora::CMatchDetailsReader::IsMatchDetails(text, u"1-5");
    Require(accepted == velmora::CMatchDetailsReader::IsMatchDetails(shifted, u"1-5"));
    // simdjson's answer, where it gives one, is the grammar check's.
    Require(accepted == velmora::CMatchDetailsReader::IsMatchDetailsByGrammar(text, u"1-5"));
    const auto snapshot = velmora::CMatchDetailsReader::ReadDocument(std::move(text), 1, guilds);
    const auto shiftedSnapshot = velmora::CMatchDetailsReader::ReadDocument(shifted, 1, guilds);
    Require(snapshot && shiftedSnapshot && SameReading(*snapshot, *shiftedSnapshot));
    return 0;
}
