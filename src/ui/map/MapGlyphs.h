#pragma once

#include "core/map/MapDrawList.h"

#include <QImage>

#include <array>

namespace velmora {

// The pictures of the map canvas, drawn here once: owner markers, kind
// glyphs, the guild shield, the flame of a recent capture, the bloodlust
// sun, the team globes and the kill banner. All have transparent
// backgrounds (premultiplied alpha, ready to draw).
class CMapGlyphs {
public:
    // The colour that fills an owner's marker and globe, by team code.
    static QColor OwnerColour(int team);

    CMapGlyphs();
    const QImage& Picture(EMapSprite sprite) const {
        return pictures_[static_cast<std::size_t>(sprite)];
    }

private:
    std::array<QImage, kMapSpriteCount> pictures_;
};

} // namespace velmora
