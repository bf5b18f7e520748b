// Feeds arbitrary bytes through the document decoding (in chunks of a size
// the input chooses), the match details document check and the reader.
#include "FuzzText.h"

#include "core/model/MatchDetailsReader.h"

#include <cstddef>
#include <cstdint>

namespace {

struct CCheckingResolver : velmora::IGuildResolver {
    std::size_t documentSize = 0;
    velmora::CResolvedGuild ResolveGuild(std::u16string_view id) override {
        velmora::fuzz::Require(id.size() <= documentSize); // ids come out of the document
        return {};
    }
};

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

    velmora::CMatchDetailsReader::IsMatchDetails(text, u"1-5");
    CCheckingResolver guilds;
    guilds.documentSize = text.size();
    const auto snapshot = velmora::CMatchDetailsReader::ReadDocument(std::move(text), 1, guilds);
    Require(snapshot != nullptr);
    return 0;
}
