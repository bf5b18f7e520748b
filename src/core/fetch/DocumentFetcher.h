#pragma once

#include "core/fetch/DocumentLimits.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace velmora {

// One document to fetch.
struct CDocumentRequest {
    std::string url;
    // A longer answer is refused (result -1): doclimit::* for each document.
    std::size_t maxBytes = doclimit::kLargest;
    // When set and it becomes true, the fetch ends promptly with result 0.
    // A worker's fetcher uses the worker's own flag instead.
    const std::atomic<bool>* cancel = nullptr;
    // How long the whole fetch may take; zero: the fetcher's own limit.
    std::chrono::milliseconds deadline{0};
};

// Fetches one text document. The result follows the HTTP fetcher: the HTTP
// status (the body holds the document for 200..299), -1 for a short read or
// an answer over the size limit, 0 when no status was received. Rules that
// download take this interface so tests can hand them documents without a
// network.
class IDocumentFetcher {
public:
    virtual ~IDocumentFetcher() = default;
    virtual int Fetch(const CDocumentRequest& request, std::u16string& body) = 0;
    // The same for a document kept byte for byte (a picture). A fetcher that
    // cannot fetch bytes answers 0, as when no status was received.
    virtual int FetchBytes(const CDocumentRequest& request, std::string& bytes) {
        (void)request;
        bytes.clear();
        return 0;
    }
};

// A fetch result above 299, compared as unsigned so that -1 fails too.
inline bool IsFetchFailure(int result) {
    return static_cast<unsigned>(result) > 299u;
}

// A fetch counts as success only when the result is 0..299 and the body is
// not empty: no status (0) or an empty answer is a failure like any other.
inline bool IsFetchSuccess(int result, const std::u16string& body) {
    return !IsFetchFailure(result) && !body.empty();
}
inline bool IsFetchSuccess(int result, const std::string& bytes) {
    return !IsFetchFailure(result) && !bytes.empty();
}

} // namespace velmora
