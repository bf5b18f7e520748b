/*
 * Builds one battlefield picture from any number of map terrains added with AddMap, which keeps
 * each one in a unique_ptr. Paint works in layers: noise-based mists over the whole canvas, then
 * soft shadows cast by all land, then every map's cliffs, every map's land, every map's roads and
 * every map's sites, and finally grain. Each layer is finished for all maps before the next
 * begins, so a later layer of one map is drawn over earlier layers of its neighbours. PaintShadows
 * reads each map's Box and Coverage, so maps must be added before Paint.
 */
#include "Battlefield.h"

#include "Noise.h"
#include "Shade.h"
#include "SitePainter.h"

#include <QPainter>

#include <cmath>
#include <cstdint>

namespace velmora::gen {

namespace {

const CColour kMistDeep{15, 21, 30};
const CColour kMistLight{46, 56, 72};
const CColour kMistViolet{54, 46, 74};
const CColour kMistGlow{88, 98, 120};

// Where the lands throw their shadows onto the Mists, and how soft they are.
constexpr int kShadowX = 9;
// Every land pixel casts its shadow 9 pixels right and 12 pixels down.
constexpr int kShadowY = 12;
// Gives each of the three blur passes a radius of 6 / 2 = 3.
constexpr int kShadowBlur = 6;
constexpr double kShadowStrength = 0.6;

// One pass of a running box average along rows, then along columns. In
// whole numbers: the sums carry no rounding from one part of the picture to
// another, so a map changes nothing outside its own surroundings.
void BoxBlur(std::vector<std::int64_t>& field, int width, int height, int radius) {
    // A window of radius 3 spans 7 samples; positions past an edge repeat the border value. The
    // row pass keeps raw sums, and only the column pass divides by span squared, 49 here, with
    // whole-number truncation.
    std::vector<std::int64_t> scratch(field.size());
    const std::int64_t span = 2 * radius + 1;
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    for (int y = 0; y < height; ++y) {
        std::int64_t sum = 0;
        for (int x = -radius; x <= radius; ++x) {
            sum += field[at(std::clamp(x, 0, width - 1), y)];
        }
        for (int x = 0; x < width; ++x) {
            scratch[at(x, y)] = sum;
            // Slides the window one step: the sample entering on the right is added and the one
            // leaving on the left is subtracted, with both indices clamped like the first window.
            sum += field[at(std::min(x + radius + 1, width - 1), y)];
            sum -= field[at(std::max(x - radius, 0), y)];
        }
    }
    for (int x = 0; x < width; ++x) {
        std::int64_t sum = 0;
        for (int y = -radius; y <= radius; ++y) {
            sum += scratch[at(x, std::clamp(y, 0, height - 1))];
        }
        for (int y = 0; y < height; ++y) {
            field[at(x, y)] = sum / (span * span);
            sum += scratch[at(x, std::min(y + radius + 1, height - 1))];
            sum -= scratch[at(x, std::max(y - radius, 0))];
        }
    }
}

// Coverage 0 .. 1 in whole steps for the blur.
constexpr std::int64_t kCoverageSteps = 1 << 16;

} // namespace

CBattlefield::CBattlefield(int width, int height) : width_(width), height_(height) {}

void CBattlefield::AddMap(const CMapLayout& layout, int originX, int originY,
                          std::vector<CSite> sites) {
    maps_.push_back(std::make_unique<CMapTerrain>(layout, originX, originY, std::move(sites)));
}

void CBattlefield::PaintMists(QImage& canvas) const {
    // Each point's colour starts as a mix from deep to light mist by the cloud value, then takes
    // up to 40% violet from the wisps and up to 45% glow from the ridged streaks.
    const CNoise clouds(1536);
    const CNoise wisps(1024);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            const double cloud = clouds.Fractal(x / 210.0, y / 210.0, 5);
            CColour colour = Mix(kMistDeep, kMistLight, Smooth(-0.5, 0.65, cloud));
            const double violet = wisps.Fractal(x / 80.0 + 30, y / 80.0, 3);
            colour = Mix(colour, kMistViolet, 0.4 * Smooth(0.1, 0.7, violet));
            const double streak = std::pow(clouds.Ridged(x / 150.0 + 3, y / 95.0 - 8, 4), 7);
            colour = Mix(colour, kMistGlow, 0.45 * streak);
            // Darker towards the edges of the picture.
            const double dx = (x + 0.5) / width_ * 2 - 1;
            const double dy = (y + 0.5) / height_ * 2 - 1;
            colour = Scale(colour, 1 - 0.28 * Smooth(0.3, 1.6, dx * dx + dy * dy));
            line[x] = ToRgb(colour);
        }
    }
}

void CBattlefield::PaintShadows(QImage& canvas) const {
    // land holds the highest coverage of any map at each pixel. shadow holds coverage moved by the
    // shadow offset, also the highest of any map, in whole steps for BoxBlur.
    std::vector<float> land(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    std::vector<std::int64_t> shadow(land.size());
    for (const auto& map : maps_) {
        const QRect box = map->Box();
        // Only pixels inside the map's box that also fall on the canvas are visited.
        for (int y = std::max(0, box.top()); y <= std::min(height_ - 1, box.bottom()); ++y) {
            for (int x = std::max(0, box.left()); x <= std::min(width_ - 1, box.right()); ++x) {
                const float coverage = static_cast<float>(map->Coverage(x, y));
                const std::size_t here = static_cast<std::size_t>(y * width_ + x);
                land[here] = std::max(land[here], coverage);
                const int sx = x + kShadowX;
                const int sy = y + kShadowY;
                // A shadow that would fall past the right or bottom edge is dropped; sx and sy
                // cannot be negative because both offsets are positive.
                if (sx < width_ && sy < height_) {
                    const std::size_t cast = static_cast<std::size_t>(sy * width_ + sx);
                    shadow[cast] =
                        std::max(shadow[cast],
                                 static_cast<std::int64_t>(std::lround(coverage * kCoverageSteps)));
                }
            }
        }
    }
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlur(shadow, width_, height_, kShadowBlur / 2);
    }
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            const std::size_t here = static_cast<std::size_t>(y * width_ + x);
            const double cast = static_cast<double>(shadow[here]) / kCoverageSteps;
            // Shadow darkens only the uncovered part of a pixel: with cast 0.5 over bare mist the
            // darkening is 0.6 × 0.5 = 0.3, so the pixel keeps 70% of its brightness; under full
            // land it stays untouched.
            const double darkening = kShadowStrength * cast * (1 - land[here]);
            if (darkening > 0) {
                line[x] = ToRgb(Scale(FromRgb(line[x]), 1 - darkening));
            }
        }
    }
}

void CBattlefield::AddGrain(QImage& canvas) const {
    // A whisper of grain keeps wide gradients from banding.
    const CNoise grain(4242);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            // The same jitter goes into red, green and blue, so the grain changes brightness and
            // adds no tint.
            const double jitter = 2.2 * grain.At(x * 0.73, y * 0.73);
            const CColour c = FromRgb(line[x]);
            line[x] = ToRgb({c.r + jitter, c.g + jitter, c.b + jitter});
        }
    }
}

QImage CBattlefield::Paint() const {
    // Left unfilled because PaintMists writes every pixel; Format_RGB32 lets each scan line be
    // used as an array of QRgb.
    QImage canvas(width_, height_, QImage::Format_RGB32);
    PaintMists(canvas);
    PaintShadows(canvas);
    for (const auto& map : maps_) {
        map->PaintCliffs(canvas);
    }
    for (const auto& map : maps_) {
        map->PaintLand(canvas);
    }
    {
        // The painter is scoped so it is finished before AddGrain writes scan lines directly.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& map : maps_) {
            CSitePainter::PaintRoads(painter, *map);
        }
        for (const auto& map : maps_) {
            CSitePainter::PaintSites(painter, *map);
        }
    }
    AddGrain(canvas);
    return canvas;
}

} // namespace velmora::gen
