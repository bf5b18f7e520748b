#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Reads the archive encoding written by CArchiveWriter from bytes it does not
// own. Nothing in the bytes is trusted: every length is checked against what
// remains, and a failed read leaves the value untouched and returns false.
class CArchiveReader {
public:
    explicit CArchiveReader(std::string_view bytes) : bytes_(bytes) {}
    // The reader keeps a view: a temporary string would leave it dangling.
    explicit CArchiveReader(std::string&&) = delete;

    // Expects a class header or class index naming className; gives the
    // schema number (the header's, or the one recorded for the class).
    bool ReadClass(std::string_view className, std::uint16_t& schema);
    bool ReadString(std::u16string& text);
    bool ReadInt32(std::int32_t& value);
    bool ReadFloat(float& value);
    bool ReadTime(std::int64_t& seconds);

    bool ReadUInt8(std::uint8_t& value);
    bool ReadUInt16(std::uint16_t& value);
    bool ReadUInt32(std::uint32_t& value);

    std::size_t Remaining() const { return bytes_.size() - position_; }
    std::size_t Position() const { return position_; }

private:
    struct CClassEntry {
        std::string name;
        std::uint16_t schema = 0;
    };

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::vector<CClassEntry> classes_;
};

} // namespace velmora
