/*
 * Converts between RGB and a coarse HSV using only integer arithmetic. ToHsv snaps the hue to a
 * multiple of 60, and ToRgb rebuilds a colour from the hue's sixtieth-degree sector and the
 * channel floor.
 */
#include "core/map/IntegerHsv.h"

#include <algorithm>

namespace velmora {

namespace {

std::uint8_t Channel(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

CHsv CIntegerHsv::ToHsv(CRgb colour) {
    const int r = colour.r;
    const int g = colour.g;
    const int b = colour.b;
    const int value = std::max({r, g, b});
    const int spread = value - std::min({r, g, b});
    if (value == 0) {
        return {};
    }
    CHsv result;
    result.value = value;
    result.saturation = spread * 255 / value;
    if (spread == 0) {
        return result;
    }
    // The truncating division picks the sector. For r=255, g=128, b=0 it gives (128-0)/255 = 0, so
    // the hue is 0. For r=255, g=0, b=255 it gives -1, so the hue is -60, which becomes 300 below.
    int sector = 0;
    if (r == value) {
        sector = (g - b) / spread;
    } else if (g == value) {
        sector = (b - r) / spread + 2;
    } else {
        sector = (r - g) / spread + 4;
    }
    result.hue = 60 * sector;
    if (result.hue < 0) {
        result.hue += 360;
    }
    return result;
}

CRgb CIntegerHsv::ToRgb(CHsv colour) {
    const std::uint8_t v = Channel(colour.value);
    if (colour.saturation == 0) {
        return {v, v, v};
    }
    // p is the lowest channel, (255-s)*v/255; for example s=255 and v=200 give p=0. A quotient
    // outside 0..4, such as 5 for hue 300, takes the last case.
    const std::uint8_t p = Channel((255 - colour.saturation) * colour.value / 255);
    switch (colour.hue / 60) {
    case 0:
        return {v, p, p};
    case 1:
        return {v, v, p};
    case 2:
        return {p, v, p};
    case 3:
        return {p, v, v};
    case 4:
        return {p, p, v};
    default:
        return {v, p, v};
    }
}

} // namespace velmora
