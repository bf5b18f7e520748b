/*
 * Converts between service protocol values and their stored names, reading UTF-16 or narrow text
 * through one template.
 */
#include "core/settings/ServiceProtocol.h"

#include <string>

namespace velmora {

namespace {

template <typename Char>
std::optional<EServiceProtocol> ParseName(std::basic_string_view<Char> text) {
    // Only plain spaces are trimmed, not tabs or other white space, so " V2 " parses but a name
    // ending in a tab does not.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // Char literals compare correctly with both char and char16_t elements.
    if (text.size() != 2 || (text[0] != 'v' && text[0] != 'V')) {
        return std::nullopt;
    }
    if (text[1] == '1') {
        return EServiceProtocol::V1;
    }
    if (text[1] == '2') {
        return EServiceProtocol::V2;
    }
    return std::nullopt;
}

} // namespace

std::optional<EServiceProtocol> ParseServiceProtocol(std::u16string_view text) {
    return ParseName(text);
}

std::optional<EServiceProtocol> ParseServiceProtocol(std::string_view text) {
    return ParseName(text);
}

std::u16string_view ServiceProtocolName(EServiceProtocol protocol) {
    return protocol == EServiceProtocol::V1 ? u"v1" : u"v2";
}

} // namespace velmora
