#pragma once

#include "MapTerrain.h"

#include <QImage>

#include <memory>
#include <vector>

namespace velmora::gen {

// The whole canvas: the battle maps as floating lands over the Mists, each
// with its cliffs, shadow, terrain, roads and sites.
class CBattlefield {
public:
    CBattlefield(int width, int height);

    void AddMap(const CMapLayout& layout, int originX, int originY, std::vector<CSite> sites);
    // The full-colour picture.
    QImage Paint() const;

private:
    void PaintMists(QImage& canvas) const;
    void PaintShadows(QImage& canvas) const;
    void AddGrain(QImage& canvas) const;

    int width_;
    int height_;
    std::vector<std::unique_ptr<CMapTerrain>> maps_;
};

} // namespace velmora::gen
