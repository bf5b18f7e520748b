#pragma once

#include "core/map/MapCanvas.h"
#include "core/map/MapWindowState.h"

#include <optional>
#include <vector>

class QPainter;

namespace velmora {

// Draws the match onto the map canvas: the match overlay, the objectives and
// their names. The map window draws the background and the personal position
// itself and hands every other step of the map type's order to this painter,
// with the canvas's painter set up (8-point Arial, black, transparent).
class IMapLayerPainter {
public:
    virtual ~IMapLayerPainter() = default;
    // Called once before the steps of each render: works out what they will
    // draw, and returns the canvas rectangles where that differs from the
    // previous render; none when the painter cannot tell (everything).
    virtual std::optional<std::vector<CCanvasRect>> Prepare(const CMapWindowState& /*state*/) {
        return std::nullopt;
    }
    // Draws one step. A canvas painter with a clip needs only what lies in it.
    virtual void PaintStep(QPainter& canvas, EMapDrawStep step, const CMapWindowState& state) = 0;
};

} // namespace velmora
