#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

namespace velmora {

struct CFetchOptions {
    // Extra certificate authority file for HTTPS (empty: the system's).
    std::string caFile;
    // When set and it becomes true, the transfer ends promptly with result 0.
    const std::atomic<bool>* cancel = nullptr;
    // Called with the milliseconds the server took to answer the latency probe.
    std::function<void(int milliseconds)> onLatency;
    // A larger document is refused (result -1) so a hostile server cannot
    // exhaust memory.
    std::size_t maxBodyBytes = 64u * 1024u * 1024u;
};

// The only way Velmora talks HTTP.
class CUrlUtil {
public:
    // Fetches a text document. Result: the HTTP status (body filled below 300),
    // -1 when fewer bytes arrived than announced, 0 when no status came.
    static int GetURLSite(const std::string& url, std::u16string& body,
                          const CFetchOptions& options = {});
};

} // namespace velmora
