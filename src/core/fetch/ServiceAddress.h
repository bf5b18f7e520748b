#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A service host typed by the user ("https://api.guildwars2.com",
// "http://127.0.0.1:8080"): the scheme, a host with an optional port and
// nothing after it but slashes, which are dropped. Anything else is refused.
class CServiceAddress {
public:
    static constexpr std::size_t kMaxLength = 200;

    // The address to use, trimmed; none when the text is no such address.
    static std::optional<std::string> Parse(std::u16string_view text);
};

} // namespace velmora
