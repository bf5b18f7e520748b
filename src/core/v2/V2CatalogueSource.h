#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/v2/V2CatalogueCache.h"

#include <filesystem>
#include <optional>

namespace velmora {

class CEndpoints;

// Finds the current web service's objective catalogue and battle map
// rectangles in a language: the cache file in the folder when it was made for
// the service's present game build, otherwise the service's documents (then
// saved there for the next time), otherwise an older cache file of the
// language. Runs on a worker thread; it fetches at most four documents.
class CV2CatalogueSource {
public:
    // failedFetch when a document came but could not be read.
    static constexpr int kUnreadable = -100;

    struct CResult {
        std::optional<CV2CatalogueCache> catalogue;
        // The result of the fetch that failed (an HTTP status, -1 or 0), or
        // kUnreadable; 0 when nothing failed.
        int failedFetch = 0;
        // Fetched from the service now, and whether the cache file was written.
        bool fromService = false;
        bool saved = false;
    };

    // cacheFolder may be empty: nothing is then read or saved.
    explicit CV2CatalogueSource(std::filesystem::path cacheFolder);

    // language: 0 English, 1 French, 2 German, 3 Spanish.
    CResult Load(IDocumentFetcher& fetcher, const CEndpoints& endpoints, int language) const;
    std::filesystem::path CacheFile(int language) const;

private:
    std::filesystem::path folder_;
};

} // namespace velmora
