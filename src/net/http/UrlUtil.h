#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

struct CFetchOptions {
    // Extra certificate authority file for HTTPS (empty: the system's).
    std::string caFile;
    // When set and it becomes true, the transfer ends promptly with result 0.
    const std::atomic<bool>* cancel = nullptr;
    // Called with the milliseconds the server took to answer the latency probe.
    std::function<void(int milliseconds)> onLatency;
    // Called with the Retry-After header of the answer (the document's, not
    // the probe's) when it has one.
    std::function<void(std::string_view value)> onRetryAfter;
    // A larger document is refused (result -1) so a hostile server cannot
    // exhaust memory.
    std::size_t maxBodyBytes = 64u * 1024u * 1024u;
};

// The only way Velmora talks HTTP. Requests to the current web service
// (CSchemaVersion::AppliesTo) name the schema version Velmora reads.
class CUrlUtil {
public:
    // Fetches a text document. Result: the HTTP status (body filled below 300),
    // -1 when fewer bytes arrived than announced, 0 when no status came.
    static int GetURLSite(const std::string& url, std::u16string& body,
                          const CFetchOptions& options = {});
    // The same for a document kept byte for byte (a picture).
    static int GetURLBytes(const std::string& url, std::string& bytes,
                           const CFetchOptions& options = {});
};

} // namespace velmora
