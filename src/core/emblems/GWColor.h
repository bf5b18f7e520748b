#pragma once

#include "core/emblems/GWSubColor.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// One dye colour of the game with its three material variants.
class CGWColor {
public:
    std::int32_t id = 0;
    std::int32_t baseRed = 0;
    std::int32_t baseGreen = 0;
    std::int32_t baseBlue = 0;
    std::u16string name;
    std::array<CGWSubColor, 3> materials;
};

} // namespace velmora
