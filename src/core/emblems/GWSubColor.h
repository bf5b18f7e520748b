#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// One material variant (cloth, leather, metal) of a dye colour.
class CGWSubColor {
public:
    std::int32_t id = 0;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::int32_t brightness = 0;
    std::int32_t hue = 0;
    float contrast = 0.0f;
    float saturation = 0.0f;
    float lightness = 0.0f;
    std::u16string name;
};

} // namespace velmora
