/*
 * Builds one map's terrain as stored fields and paints it. The constructor smooths the coast
 * polygon, then BuildFields samples every pixel of the margin-widened box in the map's local
 * coordinates. For each pixel it stores a signed coast distance, a height levelled around the
 * sites, a water depth, a forest value and a shore flag. PaintCliffs and PaintLand read only these
 * fields plus fresh noise, so the fields must exist before painting, which the constructor
 * ensures. Canvas pixels become box indices by subtracting the box's top-left, and local
 * coordinates by subtracting the origin and adding half a pixel.
 */
#include "MapTerrain.h"

#include "Shade.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::gen {

namespace {

// Colours of the land (our own palette: a dusk map, dark enough for the
// markers and texts drawn over it).
const CColour kMeadow{100, 128, 62};
const CColour kUpland{80, 104, 58};
const CColour kDryGrass{134, 128, 82};
const CColour kMoss{72, 98, 58};
const CColour kForest{44, 76, 44};
const CColour kDeepForest{30, 56, 38};
const CColour kRock{124, 112, 96};
const CColour kSnow{236, 240, 246};
const CColour kShoreSand{170, 156, 112};
const CColour kTrodden{140, 126, 96};
const CColour kDeepWater{26, 62, 96};
const CColour kShallowWater{58, 110, 136};
const CColour kWaterEdge{118, 160, 170};
const CColour kCliff{104, 92, 76};
const CColour kCliffLip{136, 122, 102};
const CColour kWaterfall{204, 224, 232};

// Distance from p to the segment a-b. The projection parameter t is clamped to 0 .. 1, so points
// past an end measure to that end, and a zero-length segment measures to a. For p=(15,3), a=(0,0),
// b=(10,0): t=1.5 clamps to 1, giving the distance to b, about 5.83.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax;
    const double vy = by - ay;
    const double length2 = vx * vx + vy * vy;
    double t = length2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = px - (ax + t * vx);
    const double dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

// Shortest distance from the point to any segment of the polyline. A course with fewer than two
// points yields the largest double, so it is never near.
double CourseDistance(const std::vector<CLocal>& course, double x, double y) {
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 1; i < course.size(); ++i) {
        nearest = std::min(nearest, SegmentDistance(x, y, course[i - 1].x, course[i - 1].y,
                                                    course[i].x, course[i].y));
    }
    return nearest;
}

// A closed Catmull-Rom curve through the control points.
std::vector<std::pair<double, double>> SmoothCoast(const std::vector<CLocal>& points) {
    std::vector<std::pair<double, double>> curve;
    const std::size_t count = points.size();
    constexpr int kSteps = 10;
    // Each control point starts a span to the next, with neighbours taken modulo count so the
    // curve closes. Ten samples per span give 230 points for the 23-point Alpine coast.
    for (std::size_t i = 0; i < count; ++i) {
        const CLocal& p0 = points[(i + count - 1) % count];
        const CLocal& p1 = points[i];
        const CLocal& p2 = points[(i + 1) % count];
        const CLocal& p3 = points[(i + 2) % count];
        for (int step = 0; step < kSteps; ++step) {
            // t runs 0 .. 0.9 and never reaches 1; the next span's t=0 sample equals its p1
            // exactly and supplies that point.
            const double t = static_cast<double>(step) / kSteps;
            const double t2 = t * t;
            const double t3 = t2 * t;
            const auto blend = [&](double a, double b, double c, double d) {
                return 0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                              (-a + 3 * b - 3 * c + d) * t3);
            };
            curve.emplace_back(blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y));
        }
    }
    return curve;
}

} // namespace

// The detail noise is seeded from a value derived from layout.seed, so the two fields differ. The
// box extends kMargin on every side, so the 320x448 Alpine map gets a 376x504 box starting 28
// pixels above and left of its origin, leaving room for cliffs below the coast. Members initialise
// in declaration order, and BuildFields runs last because it needs the box, the coastline and both
// noises.
CMapTerrain::CMapTerrain(const CMapLayout& layout, int originX, int originY,
                         std::vector<CSite> sites)
    : layout_(layout), originX_(originX), originY_(originY), sites_(std::move(sites)),
      noise_(layout.seed), detail_(layout.seed * 7919u + 13u),
      coastline_(SmoothCoast(layout.coast)),
      box_(originX - kMargin, originY - kMargin, static_cast<int>(layout.width) + 2 * kMargin,
           static_cast<int>(layout.height) + 2 * kMargin) {
    BuildFields();
}

// Signed distance to the smoothed coast, negative inside the land and positive outside, with noise
// added to roughen the outline.
double CMapTerrain::CoastDistance(double lx, double ly) const {
    bool inside = false;
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 0, j = coastline_.size() - 1; i < coastline_.size(); j = i++) {
        const auto& [ax, ay] = coastline_[i];
        const auto& [bx, by] = coastline_[j];
        // Even-odd crossing test: each edge that straddles the horizontal through ly and crosses
        // it right of lx flips inside. The straddle check guarantees by != ay, so the division is
        // defined.
        if ((ay > ly) != (by > ly) && lx < (bx - ax) * (ly - ay) / (by - ay) + ax) {
            inside = !inside;
        }
        nearest = std::min(nearest, SegmentDistance(lx, ly, ax, ay, bx, by));
    }
    // Noise at a 48-pixel scale weighted 7 and at a 9-pixel scale weighted 1.5 shifts the zero
    // line, so the drawn coast wanders off the smoothed curve.
    const double wobble = 7.0 * noise_.Fractal(lx / 48.0, ly / 48.0, 4) +
                          1.5 * detail_.Fractal(lx / 9.0, ly / 9.0, 2);
    return (inside ? -nearest : nearest) + wobble;
}

// Height is a base of 0.42 with broad and fine noise, plus a Gaussian bump per peak with the
// peak's radius as its spread, minus a shallow trough along each river.
double CMapTerrain::RawHeight(double lx, double ly) const {
    double h = 0.42 + 0.16 * noise_.Fractal(lx / 95.0, ly / 95.0, 5) +
               0.025 * detail_.Fractal(lx / 16.0, ly / 16.0, 3);
    for (const CPeak& peak : layout_.peaks) {
        const double dx = lx - peak.centre.x;
        const double dy = ly - peak.centre.y;
        // At the centre the weight is 1, and one radius away it is exp(-0.5), about 0.61, so a
        // 0.42 peak adds about 0.26 there.
        double weight = std::exp(-(dx * dx + dy * dy) / (2 * peak.radius * peak.radius));
        if (peak.height > 0) {
            // Only mountains get ridged noise, scaled by 0.7 plus 0.55 times the ridge value;
            // hollows stay smooth.
            weight *= 0.7 + 0.55 * noise_.Ridged(lx / 52.0 + 11, ly / 52.0 + 7, 2);
        }
        h += peak.height * weight;
    }
    for (const CRiver& river : layout_.rivers) {
        const double d = CourseDistance(river.course, lx, ly);
        // The trough spreads 2.5 widths, so a width-4 river lowers the ground by 0.05 on its line
        // and by about 0.03 ten pixels out.
        const double spread = river.width * 2.5;
        h -= 0.05 * std::exp(-(d * d) / (2 * spread * spread));
    }
    return h;
}

// Distance from the local point to the rim of the closest site, negative inside a site. Sites are
// kept in canvas coordinates, so each is shifted by the origin. The out-pointer is written only
// when a nearer site is found; with no sites it stays as passed, and the result is the largest
// double.
double CMapTerrain::NearestSite(double lx, double ly, const CSite** site) const {
    double nearest = std::numeric_limits<double>::max();
    for (const CSite& candidate : sites_) {
        const double dx = lx - (candidate.x - originX_);
        const double dy = ly - (candidate.y - originY_);
        const double d = std::sqrt(dx * dx + dy * dy) - candidate.Radius();
        if (d < nearest) {
            nearest = d;
            if (site) {
                *site = &candidate;
            }
        }
    }
    return nearest;
}

// Depth -1 means dry; otherwise the result is the deepest value over all lakes and rivers at the
// point.
double CMapTerrain::WaterDepth(double lx, double ly) const {
    double depth = -1;
    for (const CLake& lake : layout_.lakes) {
        const double dx = lx - lake.centre.x;
        const double dy = ly - lake.centre.y;
        // Rotating the offset by turn puts it in the ellipse's own axes. e is 1 on the rim and
        // below 1 inside, with noise roughening the shore.
        const double u = dx * std::cos(lake.turn) + dy * std::sin(lake.turn);
        const double v = -dx * std::sin(lake.turn) + dy * std::cos(lake.turn);
        const double e = std::sqrt((u / lake.radiusX) * (u / lake.radiusX) +
                                   (v / lake.radiusY) * (v / lake.radiusY)) +
                         0.07 * detail_.Fractal(lx / 12.0, ly / 12.0, 2);
        if (lake.ring > 0) {
            // For a ring, depth peaks at 0.7 on the rim and falls to 0 half a ring away, with the
            // band measured in radiusX units. The moat with radiusX 44 and ring 8 has half 4, so
            // e=1.05 gives band 2.2 and depth about 0.32.
            const double band = std::fabs(e - 1) * lake.radiusX;
            const double half = lake.ring / 2;
            if (band < half) {
                depth = std::max(depth, 0.7 * (1 - band / half));
            }
        } else if (e < 1) {
            // A solid lake deepens by 2.5 per unit inwards, capped at 1: e=0.8 gives 0.5, and
            // anything inside e=0.6 is 1.
            depth = std::max(depth, std::min(1.0, (1 - e) * 2.5));
        }
    }
    for (const CRiver& river : layout_.rivers) {
        const double d =
            CourseDistance(river.course, lx, ly) + 0.8 * detail_.Fractal(lx / 10.0, ly / 10.0, 2);
        const double half = river.width / 2;
        if (d < half) {
            // A river is 0.6 deep on its line and 0 at half its width from it.
            depth = std::max(depth, 0.6 * (1 - d / half));
        }
    }
    // The ground of a site stays dry.
    if (depth >= 0 && NearestSite(lx, ly, nullptr) < 3) {
        return -1;
    }
    return depth;
}

// Forest field is the layout's base plus noise, plus a Gaussian per woods added at its density,
// minus a clearing near sites. PaintLand starts trees around 0.42 .. 0.52.
double CMapTerrain::Forest(double lx, double ly) const {
    double forest = layout_.forestBase + 0.32 * noise_.Fractal(lx / 36.0 + 40, ly / 36.0 - 20, 4);
    for (const CWoods& woods : layout_.woods) {
        const double dx = lx - woods.centre.x;
        const double dy = ly - woods.centre.y;
        forest +=
            woods.density * std::exp(-(dx * dx + dy * dy) / (2 * woods.radius * woods.radius));
    }
    // Clearings around the sites.
    forest -= 0.6 * Smooth(14, 4, NearestSite(lx, ly, nullptr));
    return forest;
}

// Fills every box cell in row order. The defaults stand for ground off the land: coast far away,
// height 0, dry, no forest and no shore.
void CMapTerrain::BuildFields() {
    const std::size_t cells =
        static_cast<std::size_t>(box_.width()) * static_cast<std::size_t>(box_.height());
    coast_.assign(cells, 1e6f);
    height_.assign(cells, 0.0f);
    water_.assign(cells, -1.0f);
    forest_.assign(cells, 0.0f);
    shore_.assign(cells, 0);

    // Raw heights at the site centres are taken before the loop, so every pixel near a site is
    // pulled towards one fixed level and the site ground comes out flat.
    std::vector<double> siteHeights;
    for (const CSite& site : sites_) {
        siteHeights.push_back(RawHeight(site.x - originX_, site.y - originY_));
    }
    for (int by = 0; by < box_.height(); ++by) {
        for (int bx = 0; bx < box_.width(); ++bx) {
            // Pixel centres, half a pixel in, in the map's local coordinates.
            const double lx = box_.left() + bx - originX_ + 0.5;
            const double ly = box_.top() + by - originY_ + 0.5;
            const std::size_t i = Index(bx, by);
            const double coast = CoastDistance(lx, ly);
            coast_[i] = static_cast<float>(coast);
            // Cells more than 2 pixels outside the coast keep the defaults; Coverage is already 0
            // there.
            if (coast > 2) {
                continue;
            }
            double h = RawHeight(lx, ly);
            for (std::size_t s = 0; s < sites_.size(); ++s) {
                const double dx = lx - (sites_[s].x - originX_);
                const double dy = ly - (sites_[s].y - originY_);
                const double r = sites_[s].Radius();
                // Pulls the height towards the site's level by the Smooth weight taken between 2
                // and 10 pixels beyond the site's radius. With several sites, the blends apply in
                // turn.
                const double weight = Smooth(r + 10, r + 2, std::sqrt(dx * dx + dy * dy));
                h += (siteHeights[s] - h) * weight;
            }
            // The rim of the land falls away a little towards the cliffs.
            h -= 0.04 * Smooth(-18, 0, coast);
            height_[i] = static_cast<float>(h);
            // Water is sampled only at least half a pixel inside the coast, so cells on the
            // coast's edge stay dry.
            if (coast < -0.5) {
                water_[i] = static_cast<float>(WaterDepth(lx, ly));
            }
            forest_[i] = static_cast<float>(Forest(lx, ly));
        }
    }
    // A strip of sand or shingle along the water.
    for (int by = 0; by < box_.height(); ++by) {
        for (int bx = 0; bx < box_.width(); ++bx) {
            if (water_[Index(bx, by)] >= 0) {
                continue;
            }
            // The !shore_ test ends the outer loop once the inner break has marked the cell.
            for (int dy = -2; dy <= 2 && !shore_[Index(bx, by)]; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int nx = bx + dx;
                    const int ny = by + dy;
                    if (nx >= 0 && ny >= 0 && nx < box_.width() && ny < box_.height() &&
                        dx * dx + dy * dy <= 5 && water_[Index(nx, ny)] >= 0) {
                        shore_[Index(bx, by)] = 1;
                        break;
                    }
                }
            }
        }
    }
}

// 0.5 minus the signed coast distance, clamped. It is 1 at least half a pixel inside, 0 at least
// half a pixel outside and 0.5 on the line, which antialiases the edge; pixels outside the box get
// 0.
double CMapTerrain::Coverage(int x, int y) const {
    if (!InBox(x, y)) {
        return 0;
    }
    return std::clamp(0.5 - coast_[Index(x - box_.left(), y - box_.top())], 0.0, 1.0);
}

// Takes canvas coordinates; returns false outside the box.
bool CMapTerrain::IsWater(int x, int y) const {
    return InBox(x, y) && water_[Index(x - box_.left(), y - box_.top())] >= 0;
}

void CMapTerrain::PaintCliffs(QImage& canvas) const {
    for (int y = box_.top(); y <= box_.bottom(); ++y) {
        if (y < 0 || y >= canvas.height()) {
            continue;
        }
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = box_.left(); x <= box_.right(); ++x) {
            if (x < 0 || x >= canvas.width()) {
                continue;
            }
            const double open = 1 - Coverage(x, y);
            if (open <= 0) {
                continue;
            }
            int depth = 0;
            // depth is the number of rows down from the nearest land above, 1 for the row just
            // under the coast.
            for (int k = 1; k <= kCliffDepth; ++k) {
                if (Coverage(x, y - k) >= 0.5) {
                    depth = k;
                    break;
                }
            }
            if (depth == 0) {
                continue;
            }
            // Noise stretched along x and squeezed in y, offset by depth, gives horizontal strata.
            const double strata = 0.9 + 0.14 * detail_.At(x / 9.0, (y - depth) / 2.2 + depth * 0.8);
            // Row 1 is the lighter lip; deeper rows darken by 0.05 a row, so depth 4 with strata 1
            // scales kCliff by 0.76.
            CColour face = depth == 1 ? kCliffLip : Scale(kCliff, (0.96 - 0.05 * depth) * strata);
            // Water on the rim above turns the face into a waterfall, dimming 3.5 percent a row.
            if (IsWater(x, y - depth)) {
                face = Scale(kWaterfall, 1 - 0.035 * depth);
            }
            // The lowest rows fade into the mists below.
            const double fade = depth >= kCliffDepth - 1 ? 0.6 : 1.0;
            // Blends by how open the pixel is, so a half-covered coast pixel takes only half the
            // face.
            line[x] = ToRgb(Mix(FromRgb(line[x]), face, open * fade));
        }
    }
}

// Paints pixels with coverage above 0, clipped to both the box and the canvas, and blends them
// over what is there by coverage.
void CMapTerrain::PaintLand(QImage& canvas) const {
    // Reads the height field with indices clamped to the box, so the gradient at the box edge
    // repeats the edge cell.
    const auto heightAt = [this](int bx, int by) {
        bx = std::clamp(bx, 0, box_.width() - 1);
        by = std::clamp(by, 0, box_.height() - 1);
        return static_cast<double>(height_[Index(bx, by)]);
    };
    // Light from the north-west, high.
    const double lightX = -0.55;
    const double lightY = -0.65;
    const double lightZ = 0.9;
    const double lightLength = std::sqrt(lightX * lightX + lightY * lightY + lightZ * lightZ);

    for (int y = std::max(0, box_.top()); y <= std::min(canvas.height() - 1, box_.bottom()); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = std::max(0, box_.left()); x <= std::min(canvas.width() - 1, box_.right());
             ++x) {
            const double coverage = Coverage(x, y);
            if (coverage <= 0) {
                continue;
            }
            const int bx = x - box_.left();
            const int by = y - box_.top();
            const std::size_t i = Index(bx, by);
            const double lx = x - originX_ + 0.5;
            const double ly = y - originY_ + 0.5;
            const double h = height_[i];
            // Central differences give the height gradient per pixel. slope is its length times
            // 100, and the normal is (-62 gx, -62 gy, 1).
            const double gx = (heightAt(bx + 1, by) - heightAt(bx - 1, by)) * 0.5;
            const double gy = (heightAt(bx, by + 1) - heightAt(bx, by - 1)) * 0.5;
            const double slope = std::sqrt(gx * gx + gy * gy) * 100;
            const double nx = -gx * 62;
            const double ny = -gy * 62;
            const double normalLength = std::sqrt(nx * nx + ny * ny + 1);
            // Cosine between the normal and the light. On flat ground it is 0.9 / 1.239, about
            // 0.73, so shade is about 0.95.
            const double light =
                (nx * lightX + ny * lightY + lightZ) / (normalLength * lightLength);
            const double shade = 0.5 + 0.62 * light;

            CColour colour;
            const double depth = water_[i];
            if (depth >= 0) {
                // Water shades from shallow to deep with depth and takes the pale edge colour
                // where depth is under 0.14.
                colour = Mix(kShallowWater, kDeepWater, Smooth(0.05, 0.8, depth));
                colour = Scale(colour, 0.96 + 0.07 * detail_.At(lx / 4.0, ly / 9.0));
                colour = Mix(colour, kWaterEdge, Smooth(0.14, 0.0, depth) * 0.7);
            } else {
                // The snow line slides from snowNorth at the top to snowSouth at the bottom; for
                // Alpine it is 0.76 at the top, 0.98 at mid-height (ly 224) and 1.2 at the bottom.
                const double snowLine =
                    layout_.snowNorth +
                    (layout_.snowSouth - layout_.snowNorth) * ly / layout_.height +
                    0.03 * noise_.Fractal(lx / 25.0, ly / 25.0, 3);
                const double grassy = Smooth(0.3, 0.68, h);
                colour = Mix(kMeadow, kUpland, grassy);
                const double moss = noise_.Fractal(lx / 70.0 - 30, ly / 70.0 + 12, 3);
                colour = Mix(colour, kMoss, 0.6 * Smooth(0.0, 0.45, moss));
                const double dry = noise_.Fractal(lx / 55.0 + 50, ly / 55.0, 3);
                colour = Mix(colour, kDryGrass, 0.7 * Smooth(0.05, 0.5, dry));
                colour = Scale(colour, 0.95 + 0.08 * detail_.Fractal(lx / 5.0, ly / 5.0, 2));
                // Faint height lines, as on a drawn map.
                const double contour = std::fmod(h / 0.045 + 100, 1.0);
                if (contour < 0.07) {
                    colour = Scale(colour, 0.93);
                }
                const double forest = forest_[i];
                // Trees need forest above about 0.42 and fade out just below the snow line.
                const double woodland =
                    Smooth(0.42, 0.52, forest) * (1 - Smooth(snowLine - 0.1, snowLine - 0.03, h));
                if (woodland > 0) {
                    const double clumps = 0.5 + 0.5 * detail_.Fractal(lx / 2.4, ly / 2.4, 2);
                    CColour trees = Mix(kForest, kDeepForest, Smooth(0.5, 0.9, forest));
                    trees = Scale(trees, 0.74 + 0.42 * clumps);
                    colour = Mix(colour, trees, woodland);
                }
                // Rock takes over just below the snow line, or where slope passes 1.0 .. 1.8.
                const double rocky =
                    std::max(Smooth(snowLine - 0.17, snowLine - 0.05, h), Smooth(1.0, 1.8, slope));
                colour =
                    Mix(colour, Scale(kRock, 0.9 + 0.2 * detail_.At(lx / 3.0, ly / 3.0)), rocky);
                const CSite* site = nullptr;
                const double fromSite = NearestSite(lx, ly, &site);
                // Sites are kept clear of snow.
                // Steep faces stay bare rock.
                const double snow = Smooth(snowLine - 0.01, snowLine + 0.04, h) *
                                    (1 - 0.75 * Smooth(0.7, 1.5, slope)) * Smooth(2, 16, fromSite);
                colour =
                    Mix(colour, Scale(kSnow, 0.97 + 0.05 * detail_.At(lx / 6.0, ly / 6.0)), snow);
                if (shore_[i]) {
                    colour = Mix(colour, kShoreSand, 0.75);
                }
                const double wear = 0.7 + 0.3 * detail_.Fractal(lx / 4.0, ly / 4.0, 2);
                // Ground within 6 pixels of a site looks worn.
                colour = Mix(colour, kTrodden, 0.4 * wear * Smooth(6, 0, fromSite));
            }
            // Water gets a narrower lighting range than land.
            colour = Scale(colour, depth >= 0 ? 0.92 + 0.12 * light : shade);
            // The edge of the slab is a little darker.
            colour = Scale(colour, 1 - 0.22 * Smooth(-4, 0, coast_[i]));
            line[x] = ToRgb(Mix(FromRgb(line[x]), colour, coverage));
        }
    }
}

} // namespace velmora::gen
