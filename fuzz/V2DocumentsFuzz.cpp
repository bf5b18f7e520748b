// Feeds arbitrary bytes to every reader of the current web service's
// documents and to the readers of the data and cache files that go with them.
#include "core/emblems/Guild.h"
#include "core/v2/TeamNames.h"
#include "core/v2/V2BuildReader.h"
#include "core/v2/V2CatalogueCache.h"
#include "core/v2/V2ColoursReader.h"
#include "core/v2/V2EmblemLayersReader.h"
#include "core/v2/V2GuildReader.h"
#include "core/v2/V2MatchOverviewReader.h"
#include "core/v2/V2MatchReader.h"
#include "core/v2/V2StandingsReader.h"
#include "core/v2/V2WorldsReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct CCheckingResolver : velmora::IGuildResolver {
    std::size_t documentSize = 0;
    velmora::CResolvedGuild ResolveGuild(std::u16string_view id) override {
        if (id.empty() || id.size() > documentSize) {
            std::abort(); // a guild id can only come out of the document
        }
        return {};
    }
};

velmora::CV2MatchReader& Reader() {
    static velmora::CV2MatchReader reader(
        *velmora::CObjectiveSlotRule::Load(VELMORA_FUZZ_DATA_DIR "/objectives"));
    return reader;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CCheckingResolver guilds;
    guilds.documentSize = size;
    const auto catalogue = velmora::CV2ObjectiveCatalogue::ReadDocument(bytes);
    const auto result = Reader().ReadDocument(bytes, 1, guilds, catalogue ? &*catalogue : nullptr);
    if (!result.snapshot && result.failure.empty()) {
        std::abort(); // a failure always says why
    }
    if (result.matchId.size() > size || result.objectives > size) {
        std::abort(); // both come out of the document
    }
    if (const auto matches = velmora::CV2MatchOverviewReader::ReadDocument(bytes)) {
        velmora::CV2MatchOverviewReader::IsComplete(*matches);
    }
    velmora::CV2MatchOverviewReader::IsOverview(bytes);
    velmora::CV2WorldsReader::ReadDocument(bytes);
    velmora::CV2WorldsReader::IsWorlds(bytes);
    velmora::CV2MapRects::ReadDocument(bytes);
    velmora::CV2BuildReader::ReadDocument(bytes);
    if (const auto colours = velmora::CV2ColoursReader::ReadDocument(bytes)) {
        if (colours->size() > velmora::CV2ColoursReader::kMaxColours) {
            std::abort();
        }
    }
    if (const auto parts = velmora::CV2EmblemLayersReader::ReadDocument(bytes)) {
        for (const auto& part : *parts) {
            if (part.layers.size() > velmora::CV2EmblemLayersReader::kMaxLayersPerPart) {
                std::abort();
            }
        }
    }
    velmora::CV2StandingsReader::ReadDocument(bytes);
    velmora::CGuild guild;
    velmora::CV2GuildReader::Read(bytes, u"", guild);
    if (guild.name.size() > size || guild.tag.size() > size) {
        std::abort(); // both come out of the document
    }
    velmora::CTeamNames::Parse(bytes);
    velmora::CObjectiveSlotRule::Parse(bytes);
    if (const auto cache = velmora::CV2CatalogueCache::Read(bytes)) {
        // What reads back must write to the same text.
        const std::string written = cache->Write();
        const auto again = velmora::CV2CatalogueCache::Read(written);
        if (!again || again->Write() != written) {
            std::abort();
        }
    }
    return 0;
}
