/*
 * Holds the known map rectangles and turns a published position from metres into inches, then into
 * a fraction of the map's rectangle, continent units and finally canvas pixels. Standard seeds the
 * four battle maps; Add keeps one entry per id, so a later rectangle for an id replaces the
 * earlier one in place. Lookups are linear in insertion order.
 */
#include "core/map/PositionTable.h"

#include <cmath>

namespace velmora {

namespace {

bool IsPlausibleMetres(float metres) {
    return std::isfinite(metres) && std::fabs(metres) <= CPositionTable::kMaxMetres;
}

int MetresToInches(float metres) {
    // The product is computed in double and truncated toward zero: 1.0 m gives 39.3701, then 39.
    // The kMaxMetres bound keeps the result near 3.9 million, inside int.
    return static_cast<int>(std::trunc(metres * CPositionTable::kInchesPerMetre));
}

} // namespace

CPositionTable CPositionTable::Standard() {
    CPositionTable table;
    // Fields in order: id, xMin, zMin, width, height, continent width and height, continent x and
    // y.
    table.Add({kEternalBattlegrounds, -36864, -36864, 73728, 73728, 3072, 3072, 8958, 12798});
    table.Add({kRedBorderland, -30720, -43008, 61440, 86016, 2560, 3584, 9214, 8958});
    table.Add({kGreenBorderland, -30720, -43008, 61440, 86016, 2560, 3584, 5630, 11518});
    table.Add({kBlueBorderland, -30720, -43008, 61440, 86016, 2560, 3584, 12798, 10878});
    return table;
}

bool CPositionTable::Add(const CMapRect& rect) {
    // Refusing zero or negative sizes keeps ToContinent from dividing by zero.
    const bool hasArea = std::isfinite(rect.width) && std::isfinite(rect.height) &&
                         rect.width > 0.0f && rect.height > 0.0f;
    const bool finite = std::isfinite(rect.xMin) && std::isfinite(rect.zMin) &&
                        std::isfinite(rect.continentWidth) && std::isfinite(rect.continentHeight) &&
                        std::isfinite(rect.continentX) && std::isfinite(rect.continentY);
    if (!hasArea || !finite) {
        return false;
    }
    for (CMapRect& known : maps_) {
        if (known.mapId == rect.mapId) {
            known = rect;
            return true;
        }
    }
    maps_.push_back(rect);
    return true;
}

const CMapRect* CPositionTable::Find(std::uint32_t mapId) const {
    for (const CMapRect& rect : maps_) {
        if (rect.mapId == mapId) {
            return &rect;
        }
    }
    return nullptr;
}

std::optional<CContinentPoint> CPositionTable::ToContinent(const CLinkPosition& position) const {
    const CMapRect* rect = Find(position.mapId);
    if (!rect || !IsPlausibleMetres(position.x) || !IsPlausibleMetres(position.z)) {
        return std::nullopt;
    }
    const int xi = MetresToInches(position.x);
    const int zi = MetresToInches(position.z);
    // Single precision throughout, like the table.
    const float across = (static_cast<float>(xi) - rect->xMin) / rect->width;
    // Worked on Eternal Battlegrounds at x = z = 0: across = (0 + 36864) / 73728 = 0.5, so x =
    // 8958 + trunc(0.5 * 3072) = 10494; up = 0.5, so y = 12798 + 1536 = 14334.
    const float up = (static_cast<float>(zi) - rect->zMin) / rect->height;
    const float x = rect->continentX + std::trunc(across * rect->continentWidth);
    // Continent y grows downward while z grows north, hence 1 - up.
    const float y = rect->continentY + std::trunc((1.0f - up) * rect->continentHeight);
    // A table added at run time may still place a plausible position absurdly far.
    constexpr float kLimit = 1.0e9f;
    // The negated comparison also refuses NaN, which fails every less-than test.
    if (!(std::fabs(x) < kLimit) || !(std::fabs(y) < kLimit)) {
        return std::nullopt;
    }
    return CContinentPoint{static_cast<int>(x), static_cast<int>(y)};
}

std::optional<CCanvasPoint> CPositionTable::ToCanvas(const CLinkPosition& position) const {
    const std::optional<CContinentPoint> continent = ToContinent(position);
    // A zero continent coordinate is taken as no position.
    if (!continent || continent->x == 0 || continent->y == 0) {
        return std::nullopt;
    }
    return CMapCanvas::FromContinent(continent->x, continent->y);
}

// The continent floats are truncated to int before conversion; the bottom-right corner is
// exclusive, as in CPixelRect.
CCanvasRect CPositionTable::CanvasRect(const CMapRect& rect) {
    const int left = static_cast<int>(rect.continentX);
    const int top = static_cast<int>(rect.continentY);
    const CCanvasPoint topLeft = CMapCanvas::FromContinent(left, top);
    const CCanvasPoint bottomRight = CMapCanvas::FromContinent(
        left + static_cast<int>(rect.continentWidth), top + static_cast<int>(rect.continentHeight));
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

} // namespace velmora
