/*
 * Parses the maps document into a bounded list of battle map rectangles with no repeated ids, then
 * converts map coordinates to continent ones and builds position table rows. ReadDocument passes
 * each parsed record through Add, so parsed and hand-added maps obey the same limits.
 * MapToContinent and PositionRect depend only on the one record they are given.
 */
#include "core/v2/V2MapRects.h"

#include "core/v2/JsonDocument.h"
#include "core/v2/JsonFields.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

bool ReadRect(simdjson::dom::element value, CServiceRect& rect) {
    simdjson::dom::array corners;
    // Exactly two corners are required, and either corner can fail the read. A failed read may
    // leave rect partly written.
    if (value.get_array().get(corners) != simdjson::SUCCESS || corners.size() != 2) {
        return false;
    }
    auto corner = corners.begin();
    if (!CJsonFields::Point(*corner, rect.x1, rect.y1)) {
        return false;
    }
    ++corner;
    return CJsonFields::Point(*corner, rect.x2, rect.y2);
}

// Beyond single precision a value becomes infinite (the conversion itself
// would be undefined), which the position table refuses.
float ToFloat(double value) {
    // The negated comparison also catches NaN, which fails every comparison. So both NaN and
    // out-of-range values reach this branch, and NaN stays NaN.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        return std::isnan(value) ? std::numeric_limits<float>::quiet_NaN()
                                 : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

bool IsEmpty(const CServiceRect& rect) {
    // Written with negations so that a NaN corner also makes the rectangle empty. A rectangle with
    // x2 equal to x1, or with reversed corners, is empty as well.
    return !(rect.x2 > rect.x1) || !(rect.y2 > rect.y1);
}

bool ReadMap(simdjson::dom::element value, CBattleMapRect& map) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    bool haveId = false;
    bool haveMapRect = false;
    bool haveContinentRect = false;
    // Unknown keys are ignored. A repeated key is read again, and its last occurrence decides its
    // flag.
    for (const auto field : object) {
        if (field.key == "id") {
            haveId = CJsonFields::Int32(field.value, map.mapId);
        } else if (field.key == "map_rect") {
            haveMapRect = ReadRect(field.value, map.mapRect);
        } else if (field.key == "continent_rect") {
            haveContinentRect = ReadRect(field.value, map.continentRect);
        }
    }
    return haveId && haveMapRect && haveContinentRect;
}

} // namespace

std::optional<CV2MapRects> CV2MapRects::ReadDocument(std::string_view utf8) {
    CJsonDocument document(kMaxDocumentBytes);
    if (!document.Parse(utf8)) {
        return std::nullopt;
    }
    CV2MapRects rects;
    const auto addMap = [&rects](simdjson::dom::element value) {
        CBattleMapRect map;
        // Any record that fails to read, or that Add refuses (repeated id, full list, empty
        // rectangle), discards the whole document, not just that record.
        return ReadMap(value, map) && rects.Add(map);
    };
    simdjson::dom::array array;
    if (document.AsArray(array)) {
        for (const auto value : array) {
            if (!addMap(value)) {
                return std::nullopt;
            }
        }
    } else if (!addMap(document.Root())) {
        return std::nullopt;
    }
    return rects;
}

const CBattleMapRect* CV2MapRects::Find(int mapId) const {
    for (const auto& map : maps_) {
        if (map.mapId == mapId) {
            return &map;
        }
    }
    return nullptr;
}

bool CV2MapRects::Add(const CBattleMapRect& rect) {
    if (maps_.size() >= kMaxMaps || Find(rect.mapId) != nullptr || IsEmpty(rect.mapRect) ||
        IsEmpty(rect.continentRect)) {
        return false;
    }
    maps_.push_back(rect);
    return true;
}

void CV2MapRects::MapToContinent(const CBattleMapRect& rect, double mapX, double mapY,
                                 double& continentX, double& continentY) {
    const CServiceRect& from = rect.mapRect;
    const CServiceRect& to = rect.continentRect;
    // Linear interpolation, with y flipped by measuring from the map's top edge y2. Example: map
    // [[0,0],[100,50]] and continent [[1000,500],[1200,600]]. mapX 25 gives 1000 + 25/100*200 =
    // 1050; mapY 50 gives 500 and mapY 0 gives 600.
    continentX = to.x1 + (mapX - from.x1) / (from.x2 - from.x1) * (to.x2 - to.x1);
    continentY = to.y1 + (from.y2 - mapY) / (from.y2 - from.y1) * (to.y2 - to.y1);
}

CMapRect CV2MapRects::PositionRect(const CBattleMapRect& rect) {
    const CServiceRect& own = rect.mapRect;
    double west = 0;
    double north = 0;
    double east = 0;
    double south = 0;
    // (x1, y2) is the map's north-west corner because the map's y axis points up, and (x2, y1) is
    // its south-east corner. So east - west and south - north are the continent width and height,
    // both positive for a non-empty record.
    MapToContinent(rect, own.x1, own.y2, west, north);
    MapToContinent(rect, own.x2, own.y1, east, south);
    return {static_cast<std::uint32_t>(rect.mapId),
            ToFloat(own.x1),
            ToFloat(own.y1),
            ToFloat(own.x2 - own.x1),
            ToFloat(own.y2 - own.y1),
            ToFloat(east - west),
            ToFloat(south - north),
            ToFloat(west),
            ToFloat(north)};
}

} // namespace velmora
