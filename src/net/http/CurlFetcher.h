#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "net/http/UrlUtil.h"

#include <utility>

namespace velmora {

// The document fetcher of the window side: documents over HTTP(S) with the
// options it was made with (CA file, stop flag, latency callback). The
// workers use CWorkerFetcher, which adds their own stop flag and latency report.
class CCurlFetcher final : public IDocumentFetcher {
public:
    explicit CCurlFetcher(CFetchOptions options = {}) : options_(std::move(options)) {}

    int Fetch(const std::string& url, std::u16string& body) override;

private:
    CFetchOptions options_;
};

} // namespace velmora
