#pragma once

#include <string>

namespace velmora {

// Fetches one text document. The result follows the HTTP fetcher: the HTTP
// status (the body holds the document below 300), -1 for a short read, 0 when
// no status was received. Rules that download take this interface so tests
// can hand them documents without a network.
class IDocumentFetcher {
public:
    virtual ~IDocumentFetcher() = default;
    virtual int Fetch(const std::string& url, std::u16string& body) = 0;
    // The same for a document kept byte for byte (a picture). A fetcher that
    // cannot fetch bytes answers 0, as when no status was received.
    virtual int FetchBytes(const std::string& url, std::string& bytes) {
        (void)url;
        bytes.clear();
        return 0;
    }
};

// A fetch result counts as success when it is 0..299 (compared as unsigned,
// so -1 fails too) and the body is not empty.
inline bool IsFetchFailure(int result) {
    return static_cast<unsigned>(result) > 299u;
}

} // namespace velmora
