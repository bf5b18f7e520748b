/*
 * Picks a language's catalogue, trying the cache file first. Load reads the cache, dropping it if
 * its language line differs, then fetches the build. Without a readable build it returns the cache
 * as it is. When the cache matches the build, it is returned without further fetches. Otherwise
 * the objectives are fetched, then the battle maps, and the file is saved only when both arrived.
 * failedFetch holds the code of the last failure seen.
 */
#include "core/v2/V2CatalogueSource.h"

#include "core/catalogue/WordTables.h"
#include "core/fetch/Endpoints.h"
#include "core/text/TextOps.h"
#include "core/v2/V2BuildReader.h"

#include <string>

namespace velmora {

namespace {

// Fetches one document of at most maxBytes; the failing result (or
// kUnreadable for an empty answer) in failed, nothing returned then.
std::optional<std::string> FetchText(IDocumentFetcher& fetcher, const std::string& url,
                                     std::size_t maxBytes, int& failed) {
    std::u16string body;
    // A failure code from Fetch is passed on unchanged. An answer that succeeds but is empty
    // counts as unreadable.
    const int result = fetcher.Fetch({url, maxBytes}, body);
    if (IsFetchFailure(result)) {
        failed = result;
        return std::nullopt;
    }
    if (body.empty()) {
        failed = CV2CatalogueSource::kUnreadable;
        return std::nullopt;
    }
    // The readers take UTF-8, so the UTF-16 body is converted.
    return ToUtf8(body);
}

} // namespace

CV2CatalogueSource::CV2CatalogueSource(std::filesystem::path cacheFolder)
    : folder_(std::move(cacheFolder)) {}

std::filesystem::path CV2CatalogueSource::CacheFile(int language) const {
    return folder_ / CV2CatalogueCache::FileName(LanguageCode(language));
}

CV2CatalogueSource::CResult CV2CatalogueSource::Load(IDocumentFetcher& fetcher,
                                                     const CEndpoints& endpoints,
                                                     int language) const {
    const std::string code(LanguageCode(language));
    CResult result;
    std::optional<CV2CatalogueCache> cached;
    if (!folder_.empty()) {
        cached = CV2CatalogueCache::Load(CacheFile(language));
        // A file whose language line does not match the code asked for is not used.
        if (cached && cached->language != code) {
            cached.reset();
        }
    }

    const auto buildText =
        FetchText(fetcher, endpoints.V2Build(), doclimit::kV2Build, result.failedFetch);
    const auto build = buildText ? CV2BuildReader::ReadDocument(*buildText) : std::nullopt;
    if (!build) {
        // When the fetch itself failed, FetchText already stored its code. Only a body that came
        // but could not be read becomes kUnreadable. An older cache still serves as the result
        // here.
        if (buildText) {
            result.failedFetch = kUnreadable;
        }
        result.catalogue = std::move(cached);
        return result;
    }
    // A cache for this language and build needs no more documents.
    if (cached && cached->IsFor(code, *build)) {
        result.catalogue = std::move(cached);
        return result;
    }

    const auto objectivesText = FetchText(fetcher, endpoints.V2Objectives(language),
                                          doclimit::kV2Objectives, result.failedFetch);
    auto objectives =
        objectivesText ? CV2ObjectiveCatalogue::ReadDocument(*objectivesText) : std::nullopt;
    // An empty list is no catalogue: the one cached stays in use.
    const bool haveObjectives = objectives.has_value() && objectives->Size() > 0;
    if (!haveObjectives) {
        if (objectivesText) {
            result.failedFetch = kUnreadable;
        }
        result.catalogue = std::move(cached);
        return result;
    }
    CV2CatalogueCache fresh;
    fresh.build = *build;
    fresh.language = code;
    fresh.objectives = std::move(*objectives);
    // Set as soon as objectives are read, even if the maps fetch then fails.
    result.fromService = true;

    const auto mapsText =
        FetchText(fetcher, endpoints.V2BattleMaps(), doclimit::kV2BattleMaps, result.failedFetch);
    auto maps = mapsText ? CV2MapRects::ReadDocument(*mapsText) : std::nullopt;
    // An empty list is no set of maps.
    const bool haveMaps = maps.has_value() && !maps->Maps().empty();
    if (haveMaps) {
        fresh.maps = std::move(*maps);
        // Only a whole catalogue is kept: one without the maps is asked for again.
        result.saved = !folder_.empty() && fresh.Save(CacheFile(language));
    } else if (mapsText) {
        result.failedFetch = kUnreadable;
    }
    // Without maps, the fresh catalogue is returned with an empty map set and is not saved.
    result.catalogue = std::move(fresh);
    return result;
}

} // namespace velmora
