#include "SepiaTone.h"

#include "Shade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora::gen {

namespace {

// Stops of the ramp: dark olive, olive, tan, cream.
const std::array<CColour, 4> kStops = {
    {{34, 34, 18}, {92, 86, 44}, {172, 152, 102}, {248, 238, 206}}};

// A 4 x 4 ordered dither, -0.5 .. 0.5.
constexpr std::array<std::array<int, 4>, 4> kBayer = {{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

// The light of the Mists' darkest corners and of sunlit snow.
constexpr double kDarkest = 12;
constexpr double kBrightest = 212;

} // namespace

QRgb CSepiaTone::Tone(int index) {
    const double position = static_cast<double>(index) / (kTones - 1) * (kStops.size() - 1);
    const std::size_t stop = std::min(static_cast<std::size_t>(position), kStops.size() - 2);
    return ToRgb(Mix(kStops[stop], kStops[stop + 1], position - static_cast<double>(stop)));
}

QImage CSepiaTone::Convert(const QImage& colour) {
    const QImage source = colour.convertToFormat(QImage::Format_RGB32);
    std::vector<double> light(static_cast<std::size_t>(source.width()) *
                              static_cast<std::size_t>(source.height()));
    // Light of each pixel.
    std::size_t i = 0;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            light[i++] = 0.3 * qRed(line[x]) + 0.59 * qGreen(line[x]) + 0.11 * qBlue(line[x]);
        }
    }
    // A fixed stretch, pixel by pixel: a part of the picture drawn with
    // another layout changes nothing elsewhere.
    const double darkest = kDarkest;
    const double brightest = kBrightest;

    QImage sepia(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int tone = 0; tone < kTones; ++tone) {
        table << Tone(tone);
    }
    sepia.setColorTable(table);
    i = 0;
    for (int y = 0; y < sepia.height(); ++y) {
        uchar* line = sepia.scanLine(y);
        for (int x = 0; x < sepia.width(); ++x) {
            const double level =
                std::pow(std::clamp((light[i++] - darkest) / (brightest - darkest), 0.0, 1.0),
                         0.85) *
                (kTones - 1);
            const double dither = (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
            line[x] = static_cast<uchar>(
                std::clamp(std::lround(level + 0.7 * dither), 0L, static_cast<long>(kTones - 1)));
        }
    }
    return sepia;
}

} // namespace velmora::gen
