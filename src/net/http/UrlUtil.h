#pragma once

#include "core/fetch/DocumentLimits.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

struct CFetchOptions {
    // No request lasts longer than this, redirects and the fragment retry
    // included: a server that trickles its answer cannot hold a thread.
    static constexpr std::chrono::milliseconds kRequestDeadline{60000};

    // Extra certificate authority file for HTTPS (empty: the system's).
    std::string caFile;
    // When set and it becomes true, the transfer ends promptly with result 0.
    const std::atomic<bool>* cancel = nullptr;
    // Called with the milliseconds until the first byte of the answer that
    // carries the result (only when an answer came).
    std::function<void(int milliseconds)> onLatency;
    // Called with the Retry-After header of the answer that carries the
    // result, when it has one.
    std::function<void(std::string_view value)> onRetryAfter;
    // A larger document is refused (result -1).
    std::size_t maxBodyBytes = doclimit::kLargest;
    std::chrono::milliseconds deadline = kRequestDeadline;
};

// The only way Velmora talks HTTP. Requests to the current web service
// (CSchemaVersion::AppliesTo) name the schema version Velmora reads.
class CUrlUtil {
public:
    // Redirects followed per request (301, 302, 303, 307, 308); never from
    // https down to http, never for a request that carries a fragment.
    static constexpr int kMaxRedirects = 5;

    // Fetches a text document with one request (plus its redirects, and one
    // retry without the fragment after a 400). Result: the HTTP status (the
    // body filled for 200..299), -1 when the answer broke off or was larger
    // than allowed, 0 when no status came (refused, timed out, cancelled).
    static int GetURLSite(const std::string& url, std::u16string& body,
                          const CFetchOptions& options = {});
    // The same for a document kept byte for byte (a picture).
    static int GetURLBytes(const std::string& url, std::string& bytes,
                           const CFetchOptions& options = {});
};

} // namespace velmora
