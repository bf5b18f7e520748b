#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class CArchiveReader;
class CArchiveWriter;

// One material variant (cloth, leather, metal) of a dye colour.
class CGWSubColor {
public:
    static constexpr std::uint16_t kSchema = 1;

    // Sets the fields named in one material block of the colours document
    // (the text from its opening brace up to its closing brace). Keys that are
    // missing leave their values as they were.
    void ReadBlock(std::u16string_view text);
    void Serialize(CArchiveWriter& archive) const;
    // False when the bytes end early or name another class; the fields read
    // so far keep their new values.
    bool Serialize(CArchiveReader& archive);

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
