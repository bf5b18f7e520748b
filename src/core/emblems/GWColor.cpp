/*
 * Stores colour records as archive files named by id in a colour folder. The two Serialize
 * overloads keep one field order: class header with schema, id, name, three base values, three
 * materials, and a fur record only when the schema says so. Loading returns kLoaded, kCannotOpen
 * or kDamaged.
 */
#include "core/emblems/GWColor.h"

#include "core/emblems/ArchiveReader.h"
#include "core/emblems/ArchiveWriter.h"
#include "core/text/FileBytes.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {
constexpr std::string_view kClassName = "CGWColor";
// A colour file is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxColourFileBytes = 64u << 10;

// Clamps into 0..255: 300 gives 255, and -4 gives 0.
std::uint32_t Channel(std::int32_t value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0, 255));
}
} // namespace

std::filesystem::path CGWColor::FilePath(const std::filesystem::path& colourFolder) const {
    char name[32];
    // Id 7 gives "0007.color"; ids beyond four digits give longer names.
    std::snprintf(name, sizeof name, "%04d.color", static_cast<int>(id));
    return colourFolder / name;
}

void CGWColor::SaveToFile(const std::filesystem::path& colourFolder) const {
    CArchiveWriter archive;
    Serialize(archive);
    WriteFileAtomically(FilePath(colourFolder), archive.Bytes());
}

int CGWColor::LoadFromFile(const std::filesystem::path& colourFolder) {
    return LoadFromBytes(ReadFileBytes(FilePath(colourFolder), kMaxColourFileBytes));
}

bool CGWColor::IsReadableFile(const std::filesystem::path& file) {
    CGWColor colour;
    return colour.LoadFromBytes(ReadFileBytes(file, kMaxColourFileBytes)) == kLoaded;
}

int CGWColor::LoadFromBytes(const std::optional<std::string>& bytes) {
    if (!bytes) {
        return kCannotOpen;
    }
    CArchiveReader archive(*bytes);
    return Serialize(archive) ? kLoaded : kDamaged;
}

void CGWColor::Serialize(CArchiveWriter& archive) const {
    // The schema written tells the reader whether a fur record follows.
    archive.WriteClass(kClassName, fur ? kSchemaWithFur : kSchema);
    archive.WriteInt32(id);
    archive.WriteString(name);
    archive.WriteInt32(baseRed);
    archive.WriteInt32(baseGreen);
    archive.WriteInt32(baseBlue);
    for (const CGWSubColor& material : materials) {
        material.Serialize(archive);
    }
    if (fur) {
        fur->Serialize(archive);
    }
}

bool CGWColor::Serialize(CArchiveReader& archive) {
    std::uint16_t schema = 0;
    if (!archive.ReadClass(kClassName, schema) || !archive.ReadInt32(id) ||
        !archive.ReadString(name) || !archive.ReadInt32(baseRed) || !archive.ReadInt32(baseGreen) ||
        !archive.ReadInt32(baseBlue)) {
        return false;
    }
    for (CGWSubColor& material : materials) {
        if (!material.Serialize(archive)) {
            return false;
        }
    }
    // Cleared first, so a record of the plain schema keeps no fur from an earlier load.
    fur.reset();
    if (schema >= kSchemaWithFur) {
        CGWSubColor read;
        const bool complete = read.Serialize(archive);
        // A partly read fur record is kept, but the load reports failure.
        fur = std::move(read);
        return complete;
    }
    return true;
}

std::uint32_t CGWColor::PackedDyeColour() const {
    // Red goes in the lowest byte: red 300, green 10 and blue 0 give 0x0AFF.
    const CGWSubColor& first = materials[0];
    return Channel(first.red) | (Channel(first.green) << 8) | (Channel(first.blue) << 16);
}

} // namespace velmora
