#pragma once

#include "MapTerrain.h"

class QPainter;

namespace velmora::gen {

// The works of a map drawn over its land: the roads between the sites and
// the sites themselves (walls, palisades, ruins, waypoints). The markers the
// map window draws at render time sit in their middle; walls and tents show
// around them.
class CSitePainter {
public:
    // Roads join sites that are each other's nearest (no third site closer
    // to both), unless they are far apart or the way is mostly water.
    static void PaintRoads(QPainter& painter, const CMapTerrain& terrain);
    static void PaintSites(QPainter& painter, const CMapTerrain& terrain);
};

} // namespace velmora::gen
