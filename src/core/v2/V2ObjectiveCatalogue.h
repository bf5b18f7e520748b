#pragma once

#include "core/v2/V2Kind.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// One objective of the current web service's objective catalogue, in one
// language.
struct CV2CatalogueEntry {
    std::string id; // "1099-114"
    std::u16string name;
    EV2Kind kind = EV2Kind::Other;
    std::string kindWord; // as the service words it ("Keep", "Generic", ...)
    int mapId = 0;
    std::string mapType; // "RedHome", "Center", "EdgeOfTheMists", ...
    bool hasCoord = false;
    double coordX = 0; // continent coordinates of the marker
    double coordY = 0;
};

// The objective catalogue document "/v2/wvw/objectives?ids=all&lang=xx": the
// names, kinds and positions of the objectives of every battle map.
class CV2ObjectiveCatalogue {
public:
    static constexpr std::size_t kMaxDocumentBytes = 4u << 20;
    static constexpr std::size_t kMaxEntries = 1024;

    // Nothing when the document is not an array of objective records (id,
    // name, type, map_id and map_type, an optional coord) or is too large.
    static std::optional<CV2ObjectiveCatalogue> ReadDocument(std::string_view utf8);

    // The entry, or null.
    const CV2CatalogueEntry* Find(std::string_view id) const;
    // False when the catalogue is full or already holds the id.
    bool Add(CV2CatalogueEntry entry);
    const std::map<std::string, CV2CatalogueEntry, std::less<>>& Entries() const {
        return entries_;
    }
    std::size_t Size() const { return entries_.size(); }

    // Map canvas position of a continent coordinate: coordinate / 8 - (512, 1024),
    // rounded to whole pixels.
    static int CanvasX(double continentX);
    static int CanvasY(double continentY);

private:
    std::map<std::string, CV2CatalogueEntry, std::less<>> entries_;
};

} // namespace velmora
