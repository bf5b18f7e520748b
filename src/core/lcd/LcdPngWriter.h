#pragma once

#include "core/emblems/BitmapEx.h"
#include "core/lcd/LcdMonoBitmap.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// PNG files of the display pictures: monochrome pages as one-bit grey (lit
// pixels black), colour pages as 8-bit red, green, blue and alpha (opaque).
class CLcdPngWriter {
public:
    static std::optional<std::string> EncodeMono(const CLcdMonoBitmap& picture);
    static std::optional<std::string> EncodeColour(const CBitmapEx& picture);
    // Written through a temporary file renamed into place.
    static bool SaveMono(const CLcdMonoBitmap& picture, const std::filesystem::path& path);
    static bool SaveColour(const CBitmapEx& picture, const std::filesystem::path& path);
};

} // namespace velmora
