#pragma once

#include "core/map/MapWindowState.h"

class QPainter;

namespace velmora {

// Draws the match onto the map canvas: the match overlay, the objectives and
// their names. The map window draws the background and the personal position
// itself and hands every other step of the map type's order to this painter,
// with the canvas's painter set up (8-point Arial, black, transparent).
class IMapLayerPainter {
public:
    virtual ~IMapLayerPainter() = default;
    virtual void PaintStep(QPainter& canvas, EMapDrawStep step, const CMapWindowState& state) = 0;
};

} // namespace velmora
