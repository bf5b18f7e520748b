#pragma once

#include "core/map/MapCanvas.h"
#include "core/map/PositionBlock.h"
#include "core/map/PositionBlockSource.h"
#include "core/map/PositionTable.h"

#include <optional>

namespace velmora {

// One look at the position block: the fields as published and, when the map
// is in the table and the position plausible, the canvas pixel.
struct CPositionReading {
    CLinkPosition position;
    std::optional<CCanvasPoint> canvas;
};

// Reads the block into its own buffer and makes a position of it, the way
// the map window draws the player.
class CPositionReader {
public:
    // None when the block cannot be copied whole.
    std::optional<CPositionReading> Read(const IPositionBlockSource& source,
                                         const CPositionTable& table);

private:
    CPositionBlock::Bytes block_{};
};

} // namespace velmora
