#pragma once

#include "core/emblems/GWColor.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// The current web service's dye colours "/v2/colors?ids=all": per colour its
// id, name, base colour and the cloth, leather, metal and (since the service
// added it) fur materials. Emblems are dyed with the cloth colour, the first
// material, as with the original service.
class CV2ColoursReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 16u << 20;
    static constexpr std::size_t kMaxColours = 4096;

    // Every colour in document order; nothing when the document is not an
    // array of colour records (an id above 0, a name, "base_rgb" and the
    // cloth, leather and metal blocks, each with its "rgb"). A material key
    // missing from a block is 0.
    static std::optional<std::vector<std::unique_ptr<CGWColor>>>
    ReadDocument(std::string_view utf8);

    // Reads the document, then writes each colour's file into colourFolder
    // and hands the record to onColour, in document order. The number of
    // colours, or nothing (no file written) when the document is not read.
    static std::optional<int>
    ReadColoursDocument(std::string_view utf8, const std::filesystem::path& colourFolder,
                        const std::function<void(std::unique_ptr<CGWColor>)>& onColour);
};

} // namespace velmora
