#include "core/fetch/ServiceAddress.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Letters, digits and the marks of a host name, an IPv4 address and a port.
bool IsHostCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'.' || c == u'-' || c == u':' || c == u'_';
}

} // namespace

std::optional<std::string> CServiceAddress::Parse(std::u16string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (IsSpace(text.back()) || text.back() == u'/')) {
        text.remove_suffix(1);
    }
    // The length limit applies to the trimmed text.
    if (text.size() > kMaxLength) {
        return std::nullopt;
    }
    constexpr std::array<std::u16string_view, 2> kSchemes = {u"https://", u"http://"};
    for (const std::u16string_view scheme : kSchemes) {
        if (!text.starts_with(scheme)) {
            continue;
        }
        const std::u16string_view host = text.substr(scheme.size());
        if (host.empty() || host.front() == u':' ||
            !std::all_of(host.begin(), host.end(), IsHostCharacter)) {
            return std::nullopt;
        }
        return std::string(text.begin(), text.end());
    }
    return std::nullopt;
}

} // namespace velmora
