#pragma once

#include "core/emblems/BitmapEx.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace velmora {

// The four layer pictures of one emblem; an empty picture is a missing layer.
struct CEmblemLayers {
    CBitmapEx background;
    bool backgroundPresent = false;
    CBitmapEx shading;
    CBitmapEx primaryMask;
    CBitmapEx secondaryMask;
};

// Dyes and layers the emblem pictures into one 256 x 256 picture.
class CEmblemCompositor {
public:
    static constexpr int kSize = 256;

    // "GMb/%02d.png" for the background, "GM/%d.png", "GM/%da.png" and
    // "GM/%db.png" for the foreground, below layerFolder.
    static CEmblemLayers LoadLayers(const std::filesystem::path& layerFolder, int backgroundId,
                                    int foregroundId);
    // The same, each part from downloadedFolder where it holds the part (the
    // game's own layers) and from shippedFolder otherwise. A foreground comes
    // whole from one folder: its whole picture decides.
    static CEmblemLayers LoadLayers(const std::filesystem::path& downloadedFolder,
                                    const std::filesystem::path& shippedFolder, int backgroundId,
                                    int foregroundId);

    // Colours are packed dye colours (red + green * 256 + blue * 65536). The
    // layers are worked on in place.
    static CBitmapEx Compose(CEmblemLayers& layers, std::uint32_t backgroundColour,
                             std::uint32_t primaryColour, std::uint32_t secondaryColour,
                             std::u16string_view flags);

    // A packed dye colour as a pixel value.
    static std::uint32_t DyeToPixel(std::uint32_t packedColour);
};

} // namespace velmora
