#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Which emblem layer addresses named by the service's documents are fetched:
// only https from the hosts the service is known to keep its pictures on,
// never a loopback, private or link-local address. The host list is a
// setting: names separated by commas or spaces. An entry written with its
// scheme ("http://127.0.0.1:8123") allows exactly that origin as written,
// for a local service under test.
class CLayerAddressRule {
public:
    static constexpr std::string_view kDefaultHosts = "render.guildwars2.com";

    explicit CLayerAddressRule(std::string_view hosts = kDefaultHosts);

    bool Allows(std::string_view address) const;
    // "localhost" and its subdomains, and literal IPv4 or IPv6 addresses of
    // this machine, a private or link-local network, or no single host.
    static bool IsLocalOrPrivateHost(std::string_view host);

private:
    std::vector<std::string> names_;   // lower case, https only
    std::vector<std::string> origins_; // "scheme://host[:port]", lower case
};

} // namespace velmora
