#pragma once

#include "core/v2/V2MapRects.h"
#include "core/v2/V2ObjectiveCatalogue.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The objective catalogue and battle map rectangles of the current web
// service as kept in the data folder, one file per language, so they are
// fetched once per language and game build. UTF-8 text, one record a line:
//
//   Velmora objective catalogue 1
//   build<TAB>110146
//   language<TAB>en
//   map<TAB>id<TAB>map_rect x1 y1 x2 y2<TAB>continent_rect x1 y1 x2 y2 (tab separated)
//   objective<TAB>id<TAB>map id<TAB>map type<TAB>kind<TAB>x<TAB>y<TAB>name ("-" for no x, y)
//   end<TAB>objective count<TAB>map count
//
// A file that is larger than kMaxFileBytes, cut short or wrong in any line is
// not used at all.
class CV2CatalogueCache {
public:
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr std::string_view kHeader = "Velmora objective catalogue 1";

    // "WvW Objectives.en.cache"
    static std::string FileName(std::string_view language);

    std::string Write() const;
    static std::optional<CV2CatalogueCache> Read(std::string_view bytes);
    // Written atomically (a reader never meets half a file).
    bool Save(const std::filesystem::path& file) const;
    static std::optional<CV2CatalogueCache> Load(const std::filesystem::path& file);

    // Made for this language and game build.
    bool IsFor(std::string_view language, std::int64_t build) const {
        return this->language == language && this->build == build;
    }
    // Two lower-case letters.
    static bool IsLanguageCode(std::string_view code);

    std::int64_t build = 0;
    std::string language = "en";
    CV2ObjectiveCatalogue objectives;
    CV2MapRects maps;
};

} // namespace velmora
