// Draws Velmora's own emblem layers: background shapes "GMb/NN.png" (ids 1 to
// 60) and, for foreground ids 1 to 200, a shading layer "GM/N.png" with the
// two dye masks "GM/Na.png" and "GM/Nb.png". Everything is procedural from
// the id; outside the shapes the layers are transparent.
//
// Usage: velmora-gen-emblems OUTPUT_FOLDER

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Every layer is a 256 × 256 image; Coverages, WriteLayer and WritePng all index their buffers as
// y * kSize + x.
constexpr int kSize = 256;
// For an id, (id - 1) % 10 picks one of ten shape families and (id - 1) / 10 picks the variant, 0
// to 5 for the 60 backgrounds and 0 to 19 for the 200 foregrounds.
constexpr int kBackgrounds = 60;
constexpr int kForegrounds = 200;
constexpr double kPi = std::numbers::pi;

// A shape answers whether a point of the unit square [-1, 1]^2 (v grows
// downwards) is inside.
using Shape = std::function<bool(double u, double v)>;

// A point of the unit square, with u growing right and v growing down.
struct Point {
    double u;
    double v;
};

// Even-odd ray test: each edge that straddles the horizontal line through v, and crosses it to the
// right of u, flips inside. The straddle test also ensures a.v != b.v before the division. j
// trails i, so the first edge closes the polygon from its last vertex. An empty polygon never
// enters the loop and returns false.
bool InsidePolygon(const std::vector<Point>& polygon, double u, double v) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.v > v) != (b.v > v) && u < (b.u - a.u) * (v - a.v) / (b.v - a.v) + a.u) {
            inside = !inside;
        }
    }
    return inside;
}

// Builds 2 × points vertices, 180 / points degrees apart, alternating outer and inner radius. The
// first vertex lies at turn - π/2, which is straight up because v grows down. With 5 points there
// are 10 vertices 36° apart.
std::vector<Point> Star(int points, double outer, double inner, double turn) {
    std::vector<Point> polygon;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = turn - kPi / 2 + kPi * i / points;
        polygon.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return polygon;
}

// Vertex i lies at angle turn + 2πi / sides; with turn 0 the first vertex is on the +u axis.
std::vector<Point> Regular(int sides, double radius, double turn) {
    std::vector<Point> polygon;
    for (int i = 0; i < sides; ++i) {
        const double angle = turn + 2 * kPi * i / sides;
        polygon.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return polygon;
}

// The vertices move into the closure, so the Shape holds its own copy.
Shape Polygon(std::vector<Point> polygon) {
    return
        [polygon = std::move(polygon)](double u, double v) { return InsidePolygon(polygon, u, v); };
}

// Dividing the coordinates shrinks the shape towards the centre for scale < 1: at scale 0.5 the
// point (0.4, 0) is tested as (0.8, 0).
Shape Scaled(Shape shape, double scale) {
    return [shape = std::move(shape), scale](double u, double v) {
        return shape(u / scale, v / scale);
    };
}

// variant changes only the hexagon's outline, which turns by 30° for odd variants; every family
// number above 8 gives the oval.
Shape BackgroundOutline(int family, int variant) {
    switch (family) {
    case 0: // shield
        return [](double u, double v) {
            if (v < -0.88 || v > 0.95) {
                return false;
            }
            // Above v = 0.1 the half-width is a constant 0.82. Below it narrows along an ellipse
            // to 0 at v = 0.95, and max(0, …) keeps the square root real.
            const double half =
                v < 0.1 ? 0.82 : 0.82 * std::sqrt(std::max(0.0, 1 - std::pow((v - 0.1) / 0.85, 2)));
            return std::abs(u) < half;
        };
    case 1: // circle
        return [](double u, double v) { return u * u + v * v < 0.9 * 0.9; };
    case 2: // rounded square
        return [](double u, double v) {
            // du and dv measure how far the point lies outside the inner square |u|, |v| ≤ 0.6;
            // allowing 0.3 of that distance reaches 0.9 with round corners.
            const double du = std::max(0.0, std::abs(u) - 0.6);
            const double dv = std::max(0.0, std::abs(v) - 0.6);
            return du * du + dv * dv < 0.3 * 0.3;
        };
    case 3: // diamond
        return [](double u, double v) { return std::abs(u) + std::abs(v) < 0.95; };
    case 4:
        return Polygon(Regular(6, 0.92, variant % 2 == 0 ? 0 : kPi / 6));
    case 5:
        return Polygon(Star(8, 0.95, 0.72, 0));
    case 6: // banner with a swallowtail
        return [](double u, double v) {
            // The bottom limit is 0.92 at the sides and 0.92 - 0.31 = 0.61 on the centre line,
            // which cuts the notch of the tail.
            return std::abs(u) < 0.62 && v > -0.9 && v < 0.92 - 0.5 * (0.62 - std::abs(u));
        };
    case 7: // heater shield, a rounded triangle pointing down
        return [](double u, double v) {
            // The half-width shrinks linearly from 0.93 at v = -0.85 to 0.05 at v = 0.92.
            // Intersecting with a unit disc centred at v = -0.1 rounds the upper corners.
            return v > -0.85 && v < 0.92 && std::abs(u) < 0.88 * (0.92 - v) / 1.77 + 0.05 &&
                   u * u + (v + 0.1) * (v + 0.1) < 1.0;
        };
    case 8: // quatrefoil
        return [](double u, double v) {
            const double r = 0.42;
            // Four discs of radius 0.42 centred 0.45 out on the axes, and the central square fills
            // the gap between them.
            for (const auto& [cu, cv] :
                 {Point{0.45, 0}, Point{-0.45, 0}, Point{0, 0.45}, Point{0, -0.45}}) {
                if ((u - cu) * (u - cu) + (v - cv) * (v - cv) < r * r) {
                    return true;
                }
            }
            return std::abs(u) < 0.45 && std::abs(v) < 0.45;
        };
    default: // tall oval
        return [](double u, double v) { return u * u / 0.6 + v * v / 0.9 < 1.0; };
    }
}

// Cuts that make the background shape show white through it.
bool BackgroundCut(int variant, double u, double v) {
    // The variant for ids 1 to 60 is 0 to 5; variant 0 cuts nothing.
    switch (variant) {
    case 1: { // an inner border line
        // r is the larger of |u| and |v|, so the border is a square band from 0.66 to 0.72
        // whatever the outline.
        const double r = std::max(std::abs(u), std::abs(v));
        return r > 0.66 && r < 0.72;
    }
    case 2:
        return std::abs(v) < 0.14;
    case 3:
        return u > 0.0 && v < 0.0;
    case 4:
        // Adding 4 keeps u + v positive, so fmod stays non-negative; 0.16 of every 0.5 along the
        // diagonal is cut.
        return std::fmod(u + v + 4.0, 0.5) < 0.16;
    case 5:
        // A checkerboard of cells one third wide. Adding 6 keeps both floors positive, so the sum
        // % 2 is only 0 or 1.
        return (static_cast<int>(std::floor(u * 3 + 6)) + static_cast<int>(std::floor(v * 3 + 6))) %
                   2 ==
               0;
    default:
        return false;
    }
}

Shape ForegroundShape(int family, int p) {
    switch (family) {
    case 0:
        // p sets the point count and the inner radius: p = 7 gives 4 + 2 = 6 points and an inner
        // radius of 0.3 + 0.15 = 0.45.
        return Polygon(Star(4 + p % 5, 0.9, 0.3 + 0.05 * (p % 4), 0));
    case 1: { // chevrons
        // One to three chevrons. Offsets run -0.5, 0, 0.5 for three and -0.5, 0 for two, and a
        // single chevron is moved to 0. Each is a band ±0.18 around v = offset - 0.6|u|, whose
        // arms rise towards the sides.
        const int count = 1 + p % 3;
        return [count](double u, double v) {
            for (int i = 0; i < count; ++i) {
                const double offset = -0.5 + 0.5 * i + (count == 1 ? 0.5 : 0.0);
                const double d = v - offset + 0.6 * std::abs(u);
                if (std::abs(u) < 0.85 && d > -0.18 && d < 0.18) {
                    return true;
                }
            }
            return false;
        };
    }
    case 2: { // cross, upright or turned
        const double arm = 0.16 + 0.03 * (p % 4);
        const bool turned = p % 2 == 1;
        return [arm, turned](double u, double v) {
            if (turned) {
                // Rotates the point by 45° without changing its distance, so the arms lie on the
                // diagonals.
                const double a = (u + v) / std::sqrt(2.0);
                const double b = (u - v) / std::sqrt(2.0);
                u = a;
                v = b;
            }
            return (std::abs(u) < arm && std::abs(v) < 0.88) ||
                   (std::abs(v) < arm && std::abs(u) < 0.88);
        };
    }
    case 3: { // crescent
        const double shift = 0.3 + 0.05 * (p % 4);
        return [shift](double u, double v) {
            // A disc of squared radius 0.8 minus a disc of squared radius 0.5 moved right by shift
            // and up by 0.1.
            return u * u + v * v < 0.8 && (u - shift) * (u - shift) + (v + 0.1) * (v + 0.1) > 0.5;
        };
    }
    case 4: // blade with a crossguard
        return [p](double u, double v) {
            const double guard = 0.25 + 0.05 * (p % 3);
            const bool blade =
                std::abs(u) < 0.12 * (1.0 - std::max(0.0, -v - 0.5)) && v > -0.92 && v < 0.55;
            const bool cross = std::abs(v - guard) < 0.07 && std::abs(u) < 0.45;
            const bool grip = std::abs(u) < 0.07 && v > guard && v < 0.88;
            return blade || cross || grip;
        };
    case 5: // ring with a dot
        return [p](double u, double v) {
            const double r = std::sqrt(u * u + v * v);
            // A ring between radii 0.6 and 0.85, and a dot whose radius p sets from 0.2 to 0.32.
            return (r > 0.6 && r < 0.85) || r < 0.2 + 0.04 * (p % 4);
        };
    case 6: { // triangle with a hole
        // A turn of -π/2 puts a vertex at the top; odd p adds π so the triangle points down. The
        // inner triangle is subtracted by a second test, not by the even-odd rule.
        auto outer = Regular(3, 0.95, -kPi / 2 + (p % 2 == 1 ? kPi : 0));
        auto inner = Regular(3, 0.4, -kPi / 2 + (p % 2 == 1 ? kPi : 0));
        return [outer, inner](double u, double v) {
            return InsidePolygon(outer, u, v) && !InsidePolygon(inner, u, v);
        };
    }
    case 7: // bolt
        // Fixed vertices: p does not change this shape, only the scale WriteForeground applies.
        return Polygon({{0.15, -0.95},
                        {-0.45, 0.1},
                        {-0.05, 0.1},
                        {-0.2, 0.95},
                        {0.45, -0.15},
                        {0.05, -0.15},
                        {0.3, -0.95}});
    case 8: { // four small diamonds
        // Diamonds are tested by u + v distance, with size 0.3 to 0.39 around centres 0.42 out on
        // the axes.
        const double size = 0.3 + 0.03 * (p % 4);
        return [size](double u, double v) {
            for (const auto& [cu, cv] :
                 {Point{0.42, 0}, Point{-0.42, 0}, Point{0, 0.42}, Point{0, -0.42}}) {
                if (std::abs(u - cu) + std::abs(v - cv) < size) {
                    return true;
                }
            }
            return false;
        };
    }
    default: { // flower
        // A central disc of radius 0.3 and 3 to 7 round petals centred 0.5 out, the first at the
        // top.
        const int petals = 3 + p % 5;
        return [petals](double u, double v) {
            if (u * u + v * v < 0.09) {
                return true;
            }
            for (int i = 0; i < petals; ++i) {
                const double angle = -kPi / 2 + 2 * kPi * i / petals;
                const double cu = 0.5 * std::cos(angle);
                const double cv = 0.5 * std::sin(angle);
                if ((u - cu) * (u - cu) + (v - cv) * (v - cv) < 0.1) {
                    return true;
                }
            }
            return false;
        };
    }
    }
}

// Whether a point of the foreground belongs to the secondary mask.
bool SecondaryRegion(int mode, double u, double v) {
    // mode is p / 5, so 0 to 3 for the foreground ids.
    switch (mode) {
    case 0:
        return u > 0;
    case 1:
        return v > 0.05;
    case 2:
        return u * u + v * v < 0.35 * 0.35;
    default: {
        // Adding π brings the angle into 0 .. 2π, and the eight 45° sectors alternate between the
        // two masks.
        const double angle = std::atan2(v, u) + kPi;
        return static_cast<int>(angle / (kPi / 4)) % 2 == 1;
    }
    }
}

// Coverage of each pixel, 3 x 3 samples per pixel. classify(u, v) sets bits
// of a mask per sample; coverage[k] is the share of samples with bit k.
constexpr int kSamples = 3;

// layers may be at most 8, the size of hits. Each pixel is sampled at the centres of a 3 × 3 grid
// of sub-cells.
std::vector<std::vector<double>>
Coverages(int layers, const std::function<unsigned(double, double)>& classify) {
    std::vector<std::vector<double>> coverage(layers, std::vector<double>(kSize * kSize));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int hits[8] = {};
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    // Maps the sample to [-1, 1]: pixel 0, sample 0 gives (1/6) / 256 × 2 - 1 ≈
                    // -0.9987.
                    const double u = ((x + (i + 0.5) / kSamples) / kSize) * 2 - 1;
                    const double v = ((y + (j + 0.5) / kSamples) / kSize) * 2 - 1;
                    const unsigned bits = classify(u, v);
                    for (int k = 0; k < layers; ++k) {
                        hits[k] += (bits >> k) & 1u;
                    }
                }
            }
            for (int k = 0; k < layers; ++k) {
                // Coverage takes the values 0, 1/9, … 1.
                coverage[k][y * kSize + x] = hits[k] / double(kSamples * kSamples);
            }
        }
    }
    return coverage;
}

bool WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba) {
    png_image image;
    // The simplified libpng interface needs a zeroed png_image with its version set. In the call
    // below, row stride 0 lets libpng derive rows from width and format, and no colour map is
    // passed.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = kSize;
    image.height = kSize;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

// A grey layer: grey(x, y) for the colour, coverage for the transparency.
bool WriteLayer(const std::filesystem::path& path, const std::vector<double>& coverage,
                const std::function<int(int, int)>& grey) {
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double c = coverage[y * kSize + x];
            auto* out = rgba.data() + (y * kSize + x) * 4;
            // Pixels with no coverage are written black as well as fully transparent. Alpha is
            // coverage × 255, rounded.
            const auto value = static_cast<std::uint8_t>(c > 0 ? grey(x, y) : 0);
            out[0] = out[1] = out[2] = value;
            out[3] = static_cast<std::uint8_t>(std::lround(c * 255));
        }
    }
    return WritePng(path, rgba);
}

bool WriteBackground(const std::filesystem::path& folder, int id) {
    // id 23 gives family 2, the rounded square, and variant 2, a horizontal band cut through it.
    const int family = (id - 1) % 10;
    const int variant = (id - 1) / 10;
    const Shape outline = BackgroundOutline(family, variant);
    const auto coverage = Coverages(1, [&](double u, double v) {
        return outline(u, v) && !BackgroundCut(variant, u, v) ? 1u : 0u;
    })[0];
    char name[16];
    // Background names have two digits, from 01.png to 60.png.
    std::snprintf(name, sizeof name, "%02d.png", id);
    return WriteLayer(folder / name, coverage, [](int, int) { return 255; });
}

bool WriteForeground(const std::filesystem::path& folder, int id) {
    const int family = (id - 1) % 10;
    const int p = (id - 1) / 10;
    // The shape fills 0.62 to 0.80 of the square, by p % 4. The core is 94% of that, and the thin
    // ring between them becomes the dark rim in the shading.
    const double scale = 0.62 + 0.06 * (p % 4);
    const Shape shape = Scaled(ForegroundShape(family, p), scale);
    const Shape core = Scaled(ForegroundShape(family, p), scale * 0.94);
    const int mode = p / 5;
    // Bits: 0 the shape, 1 its slightly smaller core, 2 primary, 3 secondary.
    const auto layers = Coverages(4, [&](double u, double v) -> unsigned {
        if (!shape(u, v)) {
            return 0u;
        }
        // Every sample inside the shape sets exactly one of bits 2 and 3, so the a and b masks
        // split the shape between them.
        const unsigned region = SecondaryRegion(mode, u, v) ? 8u : 4u;
        return 1u | (core(u, v) ? 2u : 0u) | region;
    });
    const auto& coverage = layers[0];
    const auto& inner = layers[1];
    const auto& primary = layers[2];
    const auto& secondary = layers[3];
    // Shading: a dark rim, and a soft light from the top inside.
    const auto shading = [&](int x, int y) {
        const double rim = inner[y * kSize + x];
        // Inside the core the grey falls from 255 at the top to about 205 at the bottom; it moves
        // towards 90 where the core does not cover. At y = 128: light is 230, full core gives 230,
        // no core gives 90.
        const int light = 255 - (y * 50) / kSize;
        return static_cast<int>(90 + rim * (light - 90));
    };
    // Foreground names have no padding: N.png, Na.png and Nb.png; && stops at the first failing
    // write.
    const std::string stem = std::to_string(id);
    return WriteLayer(folder / (stem + ".png"), coverage, shading) &&
           WriteLayer(folder / (stem + "a.png"), primary, [](int, int) { return 255; }) &&
           WriteLayer(folder / (stem + "b.png"), secondary, [](int, int) { return 255; });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-gen-emblems OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    // Folder errors are collected and not checked; a missing folder shows up as a failed write,
    // which ends the run.
    std::filesystem::create_directories(out / "GMb", error);
    std::filesystem::create_directories(out / "GM", error);
    // Backgrounds are written before foregrounds, and the first failure returns 1, leaving the
    // files already written.
    for (int id = 1; id <= kBackgrounds; ++id) {
        if (!WriteBackground(out / "GMb", id)) {
            return 1;
        }
    }
    for (int id = 1; id <= kForegrounds; ++id) {
        if (!WriteForeground(out / "GM", id)) {
            return 1;
        }
    }
    return 0;
}
