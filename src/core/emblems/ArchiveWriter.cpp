/*
 * Encodes values into an owned byte string in the little-endian layout CArchiveReader decodes,
 * appending as each Write call runs. classes_ records class names in first-write order, so later
 * objects of a class get a short index instead of a full header.
 */
#include "core/emblems/ArchiveWriter.h"

#include <algorithm>
#include <bit>

namespace velmora {

void CArchiveWriter::WriteUInt8(std::uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
}

void CArchiveWriter::WriteUInt16(std::uint16_t value) {
    WriteUInt8(static_cast<std::uint8_t>(value & 0xFFu));
    WriteUInt8(static_cast<std::uint8_t>(value >> 8));
}

void CArchiveWriter::WriteUInt32(std::uint32_t value) {
    WriteUInt16(static_cast<std::uint16_t>(value & 0xFFFFu));
    WriteUInt16(static_cast<std::uint16_t>(value >> 16));
}

void CArchiveWriter::WriteClass(std::string_view className, std::uint16_t schema) {
    const auto known = std::find(classes_.begin(), classes_.end(), className);
    if (known != classes_.end()) {
        // The class at position 0 is written as 0x8001, matching the reader's 1-based lookup.
        WriteUInt16(static_cast<std::uint16_t>(0x8000 + (known - classes_.begin()) + 1));
        return;
    }
    classes_.emplace_back(className);
    WriteUInt16(0xFFFF);
    WriteUInt16(schema);
    // The name length is stored in 16 bits.
    WriteUInt16(static_cast<std::uint16_t>(className.size()));
    bytes_.append(className);
}

void CArchiveWriter::WriteString(std::u16string_view text) {
    WriteUInt8(0xFF);
    WriteUInt16(0xFFFE);
    const std::size_t length = text.size();
    // Lengths 0..254 fit one byte. Lengths 255..65533 use the 0xFF escape and 16 bits, and from
    // 65534 on the 0xFFFF escape and 32 bits, because the reader treats 0xFF, 0xFFFE and 0xFFFF as
    // markers. Example: 300 units write FF 2C 01 after the FF FE prefix.
    if (length < 0xFF) {
        WriteUInt8(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        WriteUInt8(0xFF);
        WriteUInt16(static_cast<std::uint16_t>(length));
    } else {
        WriteUInt8(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(length));
    }
    for (char16_t c : text) {
        WriteUInt16(static_cast<std::uint16_t>(c));
    }
}

void CArchiveWriter::WriteInt32(std::int32_t value) {
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void CArchiveWriter::WriteFloat(float value) {
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}

void CArchiveWriter::WriteTime(std::int64_t seconds) {
    // The marker is followed by the low and then the high 32 bits, the twelve bytes ReadTime
    // checks for.
    WriteUInt32(0x8000000Au);
    const auto bits = static_cast<std::uint64_t>(seconds);
    WriteUInt32(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
    WriteUInt32(static_cast<std::uint32_t>(bits >> 32));
}

} // namespace velmora
