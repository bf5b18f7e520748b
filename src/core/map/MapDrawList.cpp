/*
 * Compares the draw lists of two renders to find the canvas areas that may need repainting, and
 * supplies sprite sizes and group lookups. Items are bucketed by step and group, and each bucket
 * is compared item by item in order. Any bucket that differs contributes the bounds of all its old
 * and new items.
 */
#include "core/map/MapDrawList.h"

#include <map>
#include <utility>

namespace velmora {

CCanvasRect CMapDrawItem::Bounds() const {
    // The margin applies to every shape, not only text: a rectangle {10, 10, 42, 26} gets bounds
    // {8, 8, 44, 28}.
    constexpr int margin = CMapDrawList::kTextMargin;
    return {rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin};
}

// The guild pointer is left out, so a new record for the same guild with the same icon pointer
// counts as unchanged.
bool CMapDrawItem::operator==(const CMapDrawItem& other) const {
    return shape == other.shape && step == other.step && group == other.group &&
           rect == other.rect && sprite == other.sprite && pen == other.pen && fill == other.fill &&
           opaque == other.opaque && font == other.font && text == other.text && icon == other.icon;
}

int CMapDrawList::SpriteWidth(EMapSprite sprite) {
    switch (sprite) {
    case EMapSprite::GlobeGreen:
    case EMapSprite::GlobeBlue:
    case EMapSprite::GlobeRed:
        return kGlobeSize;
    case EMapSprite::KillBanner:
        return kBannerWidth;
    default:
        return kSpriteSize;
    }
}

int CMapDrawList::SpriteHeight(EMapSprite sprite) {
    switch (sprite) {
    case EMapSprite::GlobeGreen:
    case EMapSprite::GlobeBlue:
    case EMapSprite::GlobeRed:
        return kGlobeSize;
    case EMapSprite::KillBanner:
        return kBannerHeight;
    default:
        return kSpriteSize;
    }
}

std::vector<CCanvasRect> CMapDrawList::ChangedAreas(const CMapDrawList& before,
                                                    const CMapDrawList& after) {
    // The items of each group in each list. Groups are drawn in a fixed
    // order, so a pixel whose covering groups are the same in both lists
    // ends up the same.
    using Key = std::pair<int, int>;
    // The map orders keys by step, then group. The item pointers point into the two lists, which
    // outlive this call.
    std::map<Key, std::pair<std::vector<const CMapDrawItem*>, std::vector<const CMapDrawItem*>>>
        groups;
    for (const CMapDrawItem& item : before.items) {
        groups[{static_cast<int>(item.step), item.group}].first.push_back(&item);
    }
    for (const CMapDrawItem& item : after.items) {
        groups[{static_cast<int>(item.step), item.group}].second.push_back(&item);
    }
    std::vector<CCanvasRect> areas;
    for (const auto& [key, lists] : groups) {
        const auto& [old, now] = lists;
        // A group found in only one list has one empty side, so the sizes differ and all its
        // items' bounds are added. The rectangles are neither merged nor deduplicated.
        bool same = old.size() == now.size();
        for (std::size_t i = 0; same && i < old.size(); ++i) {
            same = *old[i] == *now[i];
        }
        if (same) {
            continue;
        }
        for (const auto* list : {&old, &now}) {
            for (const CMapDrawItem* item : *list) {
                areas.push_back(item->Bounds());
            }
        }
    }
    return areas;
}

// A linear scan that keeps the list's drawing order.
std::vector<const CMapDrawItem*> CMapDrawList::Group(EMapDrawStep step, int group) const {
    std::vector<const CMapDrawItem*> found;
    for (const CMapDrawItem& item : items) {
        if (item.step == step && item.group == group) {
            found.push_back(&item);
        }
    }
    return found;
}

} // namespace velmora
