#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Writes the little-endian archive encoding of the cache files: class
// headers and class indexes, wide strings, int32, float32 and times.
class CArchiveWriter {
public:
    // The class header on a class's first object in this archive, its class
    // index (0x8000 + n, classes numbered from 1) on later ones.
    void WriteClass(std::string_view className, std::uint16_t schema);
    void WriteString(std::u16string_view text);
    void WriteInt32(std::int32_t value);
    void WriteFloat(float value);
    void WriteTime(std::int64_t seconds);

    void WriteUInt8(std::uint8_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value);

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::vector<std::string> classes_;
};

} // namespace velmora
