#pragma once

#include "core/emblems/GWSubColor.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class CArchiveReader;
class CArchiveWriter;

// One dye colour of the game with its three material variants (cloth,
// leather, metal), and fur where the current web service gives it.
class CGWColor {
public:
    static constexpr std::uint16_t kSchema = 1;
    // The schema of a file that also holds the fur material.
    static constexpr std::uint16_t kSchemaWithFur = 2;
    // Results of LoadFromFile.
    static constexpr int kLoaded = 0;
    static constexpr int kCannotOpen = 1;
    static constexpr int kDamaged = 2;

    // The colour file of this id in the folder: "0007.color" for colour 7.
    std::filesystem::path FilePath(const std::filesystem::path& colourFolder) const;
    // Writes the colour file through a temporary file; silently skipped when
    // it cannot be written.
    void SaveToFile(const std::filesystem::path& colourFolder) const;
    // With the id set, reads the colour file: 0 read, 1 cannot be opened (the
    // record is left as it was), 2 cannot be read to the end.
    int LoadFromFile(const std::filesystem::path& colourFolder);
    // Whether a colour file can be read to its end.
    static bool IsReadableFile(const std::filesystem::path& file);
    // The same on the bytes of a colour file (nothing: it could not be opened).
    int LoadFromBytes(const std::optional<std::string>& bytes);
    void Serialize(CArchiveWriter& archive) const;
    bool Serialize(CArchiveReader& archive);
    // The dye colour of emblems: the first material's colour packed as
    // red + green * 256 + blue * 65536.
    std::uint32_t PackedDyeColour() const;

    std::int32_t id = 0;
    std::int32_t baseRed = 0;
    std::int32_t baseGreen = 0;
    std::int32_t baseBlue = 0;
    std::u16string name;
    std::array<CGWSubColor, 3> materials;
    // Written after the three materials (schema 2) when present.
    std::optional<CGWSubColor> fur;
};

} // namespace velmora
