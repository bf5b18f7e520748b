/*
 * Decodes the little-endian archive format field by field from a borrowed byte view, advancing
 * position_ with each successful read. Wider integers are built from ReadUInt16 and ReadUInt8.
 * Class reads record entries in classes_, so a later class index refers to a header seen earlier
 * by the same reader. Strings and times check their whole length against the remaining bytes
 * before consuming data.
 */
#include "core/emblems/ArchiveReader.h"

#include <bit>

namespace velmora {

namespace {
// This full-header tag also has the index flag set, so ReadClass must test for it before the flag.
constexpr std::uint16_t kNewClass = 0xFFFF;
constexpr std::uint16_t kClassIndexFlag = 0x8000;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint32_t kTimeMarker = 0x8000000Au;
// A file names only a handful of classes; more is damage.
constexpr std::size_t kMaxClasses = 64;
} // namespace

bool CArchiveReader::ReadUInt8(std::uint8_t& value) {
    if (Remaining() < 1) {
        return false;
    }
    value = static_cast<std::uint8_t>(bytes_[position_++]);
    return true;
}

bool CArchiveReader::ReadUInt16(std::uint16_t& value) {
    if (Remaining() < 2) {
        return false;
    }
    const auto lo = static_cast<std::uint8_t>(bytes_[position_]);
    const auto hi = static_cast<std::uint8_t>(bytes_[position_ + 1]);
    position_ += 2;
    value = static_cast<std::uint16_t>(lo | (hi << 8));
    return true;
}

bool CArchiveReader::ReadUInt32(std::uint32_t& value) {
    std::uint16_t lo = 0;
    std::uint16_t hi = 0;
    // Checking all four bytes first keeps a short buffer from consuming half a value.
    if (Remaining() < 4 || !ReadUInt16(lo) || !ReadUInt16(hi)) {
        return false;
    }
    value = static_cast<std::uint32_t>(lo) | (static_cast<std::uint32_t>(hi) << 16);
    return true;
}

bool CArchiveReader::ReadClass(std::string_view className, std::uint16_t& schema) {
    std::uint16_t tag = 0;
    if (!ReadUInt16(tag)) {
        return false;
    }
    if (tag == kNewClass) {
        std::uint16_t newSchema = 0;
        std::uint16_t length = 0;
        // The name length is checked against the bytes left before the name is viewed.
        if (!ReadUInt16(newSchema) || !ReadUInt16(length) || length > Remaining()) {
            return false;
        }
        const std::string_view name = bytes_.substr(position_, length);
        position_ += length;
        // A header naming another class, or a class beyond the cap, is refused before anything is
        // recorded.
        if (name != className || classes_.size() >= kMaxClasses) {
            return false;
        }
        classes_.push_back({std::string(name), newSchema});
        schema = newSchema;
        return true;
    }
    if ((tag & kClassIndexFlag) == 0) {
        return false;
    }
    // Indexes are 1-based, so 0x8001 names the first recorded class and 0x8000 is refused.
    const std::size_t index = tag & ~kClassIndexFlag;
    if (index == 0 || index > classes_.size() || classes_[index - 1].name != className) {
        return false;
    }
    schema = classes_[index - 1].schema;
    return true;
}

bool CArchiveReader::ReadString(std::u16string& text) {
    std::uint8_t marker = 0;
    std::uint16_t wide = 0;
    if (!ReadUInt8(marker) || marker != 0xFF || !ReadUInt16(wide) || wide != kWideMarker) {
        return false;
    }
    std::uint8_t shortLength = 0;
    if (!ReadUInt8(shortLength)) {
        return false;
    }
    std::uint32_t length = shortLength;
    // Length escapes work like this: a byte below 0xFF is the length itself; 0xFF is followed by
    // 16 bits, where 0xFFFF is followed by 32 bits and 0xFFFE is refused. Example: FF FE FF 02 48
    // 00 69 00 reads a two-unit string.
    if (shortLength == 0xFF) {
        std::uint16_t midLength = 0;
        if (!ReadUInt16(midLength) || midLength == kWideMarker) {
            return false;
        }
        length = midLength;
        if (midLength == 0xFFFF && !ReadUInt32(length)) {
            return false;
        }
    }
    // Each unit takes two bytes, so this bounds both the allocation and the loop below, whose
    // reads therefore cannot fail and go unchecked.
    if (length > Remaining() / 2) {
        return false;
    }
    std::u16string result(length, u'\0');
    for (auto& c : result) {
        std::uint16_t unit = 0;
        ReadUInt16(unit);
        c = static_cast<char16_t>(unit);
    }
    text = std::move(result);
    return true;
}

bool CArchiveReader::ReadInt32(std::int32_t& value) {
    std::uint32_t bits = 0;
    if (!ReadUInt32(bits)) {
        return false;
    }
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool CArchiveReader::ReadFloat(float& value) {
    std::uint32_t bits = 0;
    if (!ReadUInt32(bits)) {
        return false;
    }
    value = std::bit_cast<float>(bits);
    return true;
}

bool CArchiveReader::ReadTime(std::int64_t& seconds) {
    // The marker and both halves (twelve bytes) are checked up front, so the unchecked reads below
    // succeed.
    if (Remaining() < 12) {
        return false;
    }
    std::uint32_t marker = 0;
    std::uint32_t lo = 0;
    std::uint32_t hi = 0;
    ReadUInt32(marker);
    if (marker != kTimeMarker) {
        // A wrong marker rewinds the four bytes so the caller can read them as something else.
        position_ -= 4;
        return false;
    }
    ReadUInt32(lo);
    ReadUInt32(hi);
    seconds = static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) |
                                        (static_cast<std::uint64_t>(hi) << 32));
    return true;
}

} // namespace velmora
