#pragma once

#include "core/map/MapCanvas.h"
#include "core/map/MapTextMetrics.h"
#include "core/map/MapWindowState.h"
#include "core/tracking/DashboardFields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class CBitmapEx;
class CGuild;

// The pictures of the canvas. Markers, glyphs, shield, flame and sun are
// 32 x 32, the team globes 64 x 64 and the kill banner 96 x 46.
enum class EMapSprite : std::uint8_t {
    BallGreen,
    BallBlue,
    BallRed,
    BallGrey,
    Camp,
    Tower,
    Keep,
    Castle,
    Temple,
    Hollow,
    Estate,
    Overlook,
    Ascent,
    Shield,
    Flame,
    Bloodlust,
    GlobeGreen,
    GlobeBlue,
    GlobeRed,
    KillBanner,
};
inline constexpr int kMapSpriteCount = static_cast<int>(EMapSprite::KillBanner) + 1;

enum class EMapShape : std::uint8_t {
    // A picture with its top-left corner at the rectangle's.
    Sprite,
    // An ellipse in the rectangle: a one-pixel pen outline around the fill.
    Circle,
    // A raised-outer/sunken-inner edge on the rectangle, filled inside it.
    EdgeBox,
    // The guild's frame: pen outline and fill on the rectangle, with an
    // edge, and the emblem icon in the middle once it is ready.
    EmblemFrame,
    // One line of text with its top-left corner at the rectangle's, in the
    // pen colour; an opaque text fills its rectangle first.
    Text,
};

// One thing drawn on the canvas, in canvas pixels.
struct CMapDrawItem {
    // What an item belongs to, within its step: a part of the overlay, an
    // objective id (1..76), or the kill banner of a map (kKillBannerGroup +
    // map code).
    static constexpr int kKillBannerGroup = 100;

    EMapShape shape = EMapShape::Sprite;
    EMapDrawStep step = EMapDrawStep::Objectives;
    int group = 0;
    CCanvasRect rect;
    EMapSprite sprite = EMapSprite::BallGrey;
    CRgb pen;
    CRgb fill;
    bool opaque = false;
    EMapFont font = EMapFont::Label;
    std::u16string text;
    // Emblem frame: the guild's 32 x 32 icon once made (never changes after);
    // the record holds it and is kept while the item is.
    const CBitmapEx* icon = nullptr;
    std::shared_ptr<const CGuild> guild;

    // Every pixel the item may touch (outlines and text edges included).
    CCanvasRect Bounds() const;
    // Same drawing: everything but the record that holds the icon.
    bool operator==(const CMapDrawItem& other) const;
};

// Everything one render draws, in drawing order.
class CMapDrawList {
public:
    static constexpr int kSpriteSize = 32;
    static constexpr int kGlobeSize = 64;
    static constexpr int kBannerWidth = 96;
    static constexpr int kBannerHeight = 46;
    // Space the painter may use around a text for its outline.
    static constexpr int kTextMargin = 2;

    static int SpriteWidth(EMapSprite sprite);
    static int SpriteHeight(EMapSprite sprite);

    // The canvas rectangles whose pixels may differ between a render of
    // before and one of after: where the items of an overlay, an objective,
    // a banner or a name changed, their bounds in both lists.
    static std::vector<CCanvasRect> ChangedAreas(const CMapDrawList& before,
                                                 const CMapDrawList& after);

    // The items of one objective (or group) in one step, in order.
    std::vector<const CMapDrawItem*> Group(EMapDrawStep step, int group) const;

    std::vector<CMapDrawItem> items;
};

} // namespace velmora
