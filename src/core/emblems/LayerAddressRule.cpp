/*
 * Parses web addresses into scheme, host and port, and decides from those parts whether an emblem
 * layer address may be fetched. The constructor splits the host setting once into plain names and
 * whole origins, normalised by Lower, OriginOf and OriginText so that later checks are plain
 * string comparisons. Allows parses the candidate the same way and accepts an exact origin match.
 * Failing that, it needs https on the default port, a listed name, and a host that
 * IsLocalOrPrivateHost does not flag. That check parses literal IPv4 and IPv6 addresses and tests
 * them against fixed network ranges.
 */
#include "core/emblems/LayerAddressRule.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cstdint>
#include <netinet/in.h>
#include <optional>

namespace velmora {

namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttpsPort = "443";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

struct COrigin {
    std::string scheme; // "https://" or "http://"
    std::string host;   // without brackets, lower case
    std::string port;   // empty when not written
};

// The scheme, host and port of a web address; none for anything else or an
// address carrying a user name.
std::optional<COrigin> OriginOf(std::string_view address) {
    // Everything after this works on the lower-cased copy, so the scheme test, host and port are
    // all lower case.
    const std::string lower = Lower(address);
    COrigin origin;
    if (lower.starts_with(kHttps)) {
        origin.scheme = kHttps;
    } else if (lower.starts_with(kHttp)) {
        origin.scheme = kHttp;
    } else {
        return std::nullopt;
    }
    std::string_view rest = std::string_view(lower).substr(origin.scheme.size());
    // The authority ends at the first '/', '?' or '#'; with none of them it runs to the end of the
    // address.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view portText;
    // A bracketed host is an IPv6 literal whose own colons must not be taken for the port
    // separator; only ":port" or nothing may follow the closing bracket.
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        origin.host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return std::nullopt;
            }
            portText = after.substr(1);
        }
    } else {
        // The last colon separates the port. With no colon, rfind gives npos and substr keeps the
        // whole authority as the host. "host:" gives an empty port, the same as no port.
        const auto colon = authority.rfind(':');
        origin.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
        }
    }
    // A port is digits only, or empty; any other character makes the whole address unusable.
    if (!std::all_of(portText.begin(), portText.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    origin.port = portText;
    // "name." is the same host as "name".
    while (!origin.host.empty() && origin.host.back() == '.') {
        origin.host.pop_back();
    }
    if (origin.host.empty()) {
        return std::nullopt;
    }
    return origin;
}

std::string OriginText(const COrigin& origin) {
    const bool ipv6 = origin.host.find(':') != std::string::npos;
    std::string text = origin.scheme + (ipv6 ? "[" + origin.host + "]" : origin.host);
    if (!origin.port.empty()) {
        text += ":" + origin.port;
    }
    return text;
}

bool IsLocalIpv4(std::uint32_t address) {
    const auto in = [address](std::uint32_t network, int bits) {
        // Masks are built from the prefix length; bits == 8 gives 0xFF000000. Zero is
        // special-cased because shifting a 32-bit value by 32 is undefined.
        const std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits);
        return (address & mask) == network;
    };
    return in(0x00000000, 8)     // this network
           || in(0x0A000000, 8)  // private
           || in(0x64400000, 10) // shared address space
           || in(0x7F000000, 8)  // loopback
           || in(0xA9FE0000, 16) // link-local
           || in(0xAC100000, 12) // private
           || in(0xC0A80000, 16) // private
           || in(0xE0000000, 3); // multicast and reserved
}

// bytes is in network order, as inet_pton fills it.
bool IsLocalIpv6(const std::array<unsigned char, 16>& bytes) {
    const bool firstTenZero =
        std::all_of(bytes.begin(), bytes.begin() + 10, [](unsigned char b) { return b == 0; });
    // The ::ffff:a.b.c.d form is judged by its embedded IPv4 address, so a private IPv4 address
    // cannot pass by being written as IPv6.
    if (firstTenZero && bytes[10] == 0xFF && bytes[11] == 0xFF) {
        // An IPv4 address written as IPv6.
        return IsLocalIpv4(std::uint32_t{bytes[12]} << 24 | std::uint32_t{bytes[13]} << 16 |
                           std::uint32_t{bytes[14]} << 8 | bytes[15]);
    }
    const bool firstFifteenZero =
        std::all_of(bytes.begin(), bytes.begin() + 15, [](unsigned char b) { return b == 0; });
    // Only :: and ::1 qualify; any other address with fifteen leading zero bytes falls through to
    // the prefix tests below.
    if (firstFifteenZero && bytes[15] <= 1) {
        return true; // unspecified, loopback
    }
    return (bytes[0] & 0xFE) == 0xFC                          // unique local
           || (bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80) // link-local
           || bytes[0] == 0xFF;                               // multicast
}

} // namespace

CLayerAddressRule::CLayerAddressRule(std::string_view hosts) {
    std::size_t at = 0;
    while (at < hosts.size()) {
        // Commas, spaces and tabs all separate entries. Runs of separators give empty entries,
        // which are skipped, and "at" passing the end stops the loop.
        const auto end = std::min(hosts.find_first_of(", \t", at), hosts.size());
        const std::string_view entry = hosts.substr(at, end - at);
        at = end + 1;
        if (entry.empty()) {
            continue;
        }
        // An entry containing "://" is a whole origin. One that OriginOf rejects, such as one with
        // a user name, is dropped without notice.
        if (entry.find("://") != std::string_view::npos) {
            if (const auto origin = OriginOf(entry)) {
                origins_.push_back(OriginText(*origin));
            }
        } else {
            names_.push_back(Lower(entry));
        }
    }
}

bool CLayerAddressRule::Allows(std::string_view address) const {
    const auto origin = OriginOf(address);
    if (!origin) {
        return false;
    }
    // Listed origins match exactly and skip the local-address test, which is what lets a
    // scheme-written entry name a loopback service.
    if (std::find(origins_.begin(), origins_.end(), OriginText(*origin)) != origins_.end()) {
        return true;
    }
    // Plain names allow https only, with no port or port 443, and a literal local address stays
    // refused even when listed as a name.
    return origin->scheme == kHttps && (origin->port.empty() || origin->port == kHttpsPort) &&
           std::find(names_.begin(), names_.end(), origin->host) != names_.end() &&
           !IsLocalOrPrivateHost(origin->host);
}

bool CLayerAddressRule::IsLocalOrPrivateHost(std::string_view host) {
    // Callers may pass a host in any case; Allows passes one that OriginOf has already lower-cased
    // and stripped of brackets and trailing dots.
    const std::string name = Lower(host);
    if (name == "localhost" || name.ends_with(".localhost")) {
        return true;
    }
    // inet_aton takes the short and numeric forms ("127.1", "2130706433")
    // that name resolution takes too.
    in_addr v4{};
    if (inet_aton(name.c_str(), &v4) != 0) {
        // s_addr is in network byte order, and ntohl turns it into the host-order value that the
        // masks in IsLocalIpv4 compare against.
        return IsLocalIpv4(ntohl(v4.s_addr));
    }
    std::array<unsigned char, 16> v6{};
    // Tried only after inet_aton fails. inet_pton needs the address without brackets, which
    // OriginOf has already removed.
    if (inet_pton(AF_INET6, name.c_str(), v6.data()) == 1) {
        return IsLocalIpv6(v6);
    }
    return false;
}

} // namespace velmora
