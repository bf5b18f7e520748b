#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

class CGuild;

// The current web service's guild record "/v2/guild/{id}": id, name, tag and
// an optional emblem (background id and colour, foreground id and two
// colours, flags). Some recorders kept it as a one-element array.
class CV2GuildReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 64u << 10;
    // More flag words than this is not an emblem.
    static constexpr std::size_t kMaxFlags = 16;

    enum class EResult {
        kRead,       // the record's fields were replaced
        kNotAGuild,  // malformed or not a guild record; the record is unchanged
        kOtherGuild, // a guild record, but of another id; the record is unchanged
    };

    // Reads the document into the record's stored fields (last update is
    // left alone). The id must be requestedId (letter case ignored: guild ids
    // are hexadecimal) unless requestedId is empty. A guild without "emblem"
    // gets layer and colour ids 0 and no flags: no emblem is composed for it.
    // Missing colours of a layer are 0. Flags are joined as the original
    // service wrote its flags array without brackets and outer quotes:
    // FlipBackgroundHorizontal","FlipForegroundVertical.
    static EResult Read(std::string_view utf8, std::u16string_view requestedId, CGuild& guild);
};

} // namespace velmora
