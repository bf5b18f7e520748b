#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"
#include "net/http/UrlUtil.h"

#include <memory>
#include <string>
#include <utility>

namespace velmora {

// The document fetcher of the window side: documents over HTTP(S) with the
// options it was made with (CA file, latency callback), each request's size
// limit and cancel flag. The workers use CWorkerFetcher, which adds their own
// cancel flag and latency report.
class CCurlFetcher final : public IDocumentFetcher {
public:
    explicit CCurlFetcher(CFetchOptions options = {}) : options_(std::move(options)) {}
    // The window's fetcher: the latency of each answer goes to sink as
    // report 51, as the workers' do, so it shows before tracking starts.
    static std::unique_ptr<CCurlFetcher> ReportingLatency(std::string caFile, IReportSink& sink);

    int Fetch(const CDocumentRequest& request, std::u16string& body) override;

private:
    CFetchOptions options_;
};

} // namespace velmora
