/*
 * Small colour helpers that blend with real-valued channels. Colours are mixed and scaled as
 * doubles, then rounded and clamped back into packed opaque 0xAARRGGBB words; FromRgb unpacks such
 * a word and ignores its alpha byte.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace velmora::gen {

// A colour with real channels 0..255 for blending.
struct CColour {
    double r = 0;
    double g = 0;
    double b = 0;
};

inline CColour Mix(const CColour& a, const CColour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline CColour Scale(const CColour& c, double factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

inline double Smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    // Smoothstep curve, flat at both edges: t = 0.5 gives 0.5 and t = 0.25 gives 0.15625.
    return t * t * (3 - 2 * t);
}

inline unsigned ToRgb(const CColour& c) {
    const auto channel = [](double v) {
        return static_cast<unsigned>(std::clamp(std::lround(v), 0L, 255L));
    };
    // Alpha is always set opaque. Each channel is rounded and clamped first, so 300.4 becomes 255
    // and -3 becomes 0.
    return 0xFF000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

inline CColour FromRgb(unsigned rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
            static_cast<double>(rgb & 0xFF)};
}

} // namespace velmora::gen
