#pragma once

#include "MapLayout.h"
#include "Noise.h"
#include "Site.h"

#include <QImage>
#include <QRect>

#include <vector>

namespace velmora::gen {

// One battle map drawn from its layout at its place on the canvas: the
// coast, the height field, the water and the woods, kept as fields over a
// box a little larger than the map's rectangle.
class CMapTerrain {
public:
    static constexpr int kMargin = 28;
    // How far the cliffs below the coast reach, in pixels.
    static constexpr int kCliffDepth = 9;

    CMapTerrain(const CMapLayout& layout, int originX, int originY, std::vector<CSite> sites);

    QRect Box() const { return box_; }
    const std::vector<CSite>& Sites() const { return sites_; }
    // How much of a canvas pixel is land, 0 .. 1.
    double Coverage(int x, int y) const;
    bool IsWater(int x, int y) const;

    // The cliff faces below the coast, over what is drawn there.
    void PaintCliffs(QImage& canvas) const;
    // The land and its water, blended at the coast.
    void PaintLand(QImage& canvas) const;

private:
    double RawHeight(double lx, double ly) const;
    double CoastDistance(double lx, double ly) const;
    double WaterDepth(double lx, double ly) const;
    double Forest(double lx, double ly) const;
    double NearestSite(double lx, double ly, const CSite** site) const;
    std::size_t Index(int bx, int by) const {
        return static_cast<std::size_t>(by) * static_cast<std::size_t>(box_.width()) +
               static_cast<std::size_t>(bx);
    }
    bool InBox(int x, int y) const { return box_.contains(x, y); }
    void BuildFields();

    CMapLayout layout_;
    int originX_;
    int originY_;
    std::vector<CSite> sites_;
    CNoise noise_;
    CNoise detail_;
    std::vector<std::pair<double, double>> coastline_;
    QRect box_;
    std::vector<float> coast_;
    std::vector<float> height_;
    std::vector<float> water_;
    std::vector<float> forest_;
    std::vector<unsigned char> shore_;
};

} // namespace velmora::gen
