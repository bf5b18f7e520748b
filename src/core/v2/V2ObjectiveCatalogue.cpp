/*
 * Parses the objective catalogue JSON array into entries keyed by id, and turns continent
 * coordinates into map canvas pixels. ReadDocument hands each record to ReadEntry, which checks
 * its members, then to Add, which enforces a non-empty, unique id and the entry cap; one failure
 * discards the whole catalogue. Find looks an id up in the ordered map. CanvasX and CanvasY scale
 * and shift a coordinate by the map canvas's own constants.
 */
#include "core/v2/V2ObjectiveCatalogue.h"

#include "core/map/MapCanvas.h"
#include "core/text/Utf8Decoder.h"
#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The map canvas's transform of continent coordinates.
constexpr double kCanvasScale = CMapCanvas::kContinentUnitsPerPixel;
constexpr double kCanvasLeft = CMapCanvas::kTileOriginX;
constexpr double kCanvasTop = CMapCanvas::kTileOriginY;

// Values outside int's open range give 0, and so does NaN, because every comparison with NaN is
// false; lround then only sees values whose rounded result fits in int.
int RoundToInt(double value) {
    if (!(value > std::numeric_limits<int>::min() && value < std::numeric_limits<int>::max())) {
        return 0;
    }
    return static_cast<int>(std::lround(value));
}

// Keys other than the six below are skipped. A repeated key overwrites both the earlier value and
// its flag. The id must be non-empty text, name, type and map_type any text, and map_id a 32-bit
// integer.
bool ReadEntry(simdjson::dom::element value, CV2CatalogueEntry& entry) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    bool haveId = false;
    bool haveName = false;
    bool haveKind = false;
    bool haveMap = false;
    bool haveMapType = false;
    for (const auto field : object) {
        std::string_view text;
        if (field.key == "id") {
            haveId = CJsonFields::Text(field.value, text) && !text.empty();
            entry.id = text;
        } else if (field.key == "name") {
            haveName = CJsonFields::Text(field.value, text);
            entry.name = CUtf8Decoder::Decode(text);
        } else if (field.key == "type") {
            haveKind = CJsonFields::Text(field.value, text);
            entry.kindWord = text;
            entry.kind = V2KindFromWord(text);
        } else if (field.key == "map_id") {
            haveMap = CJsonFields::Int32(field.value, entry.mapId);
        } else if (field.key == "map_type") {
            haveMapType = CJsonFields::Text(field.value, text);
            entry.mapType = text;
        } else if (field.key == "coord") {
            entry.hasCoord = CJsonFields::Point(field.value, entry.coordX, entry.coordY);
            // A coord that is present but not a point fails the record at once; an absent coord is
            // allowed and leaves hasCoord false.
            if (!entry.hasCoord) {
                return false;
            }
        }
    }
    return haveId && haveName && haveKind && haveMap && haveMapType;
}

} // namespace

std::optional<CV2ObjectiveCatalogue> CV2ObjectiveCatalogue::ReadDocument(std::string_view utf8) {
    CJsonDocument document(kMaxDocumentBytes);
    simdjson::dom::array array;
    if (!document.Parse(utf8) || !document.AsArray(array)) {
        return std::nullopt;
    }
    CV2ObjectiveCatalogue catalogue;
    for (const auto value : array) {
        CV2CatalogueEntry entry;
        // One bad record or a repeated id discards everything read so far rather than returning a
        // partial catalogue.
        if (!ReadEntry(value, entry) || !catalogue.Add(std::move(entry))) {
            return std::nullopt;
        }
    }
    return catalogue;
}

const CV2CatalogueEntry* CV2ObjectiveCatalogue::Find(std::string_view id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

bool CV2ObjectiveCatalogue::Add(CV2CatalogueEntry entry) {
    // Empty ids are refused here as well, so entries added directly follow the same rule as
    // entries read from a document.
    if (entries_.size() >= kMaxEntries || entry.id.empty()) {
        return false;
    }
    // The key is copied before entry is moved, because both emplace arguments are evaluated in
    // unspecified order. On a duplicate, emplace returns false and the earlier entry stays.
    std::string id = entry.id;
    return entries_.emplace(std::move(id), std::move(entry)).second;
}

int CV2ObjectiveCatalogue::CanvasX(double continentX) {
    return RoundToInt(continentX / kCanvasScale - kCanvasLeft);
}

int CV2ObjectiveCatalogue::CanvasY(double continentY) {
    return RoundToInt(continentY / kCanvasScale - kCanvasTop);
}

} // namespace velmora
