/*
 * Makes the window side's fetcher and runs each request through CUrlUtil::GetURLSite. It starts
 * from the fetcher's stored options and applies the request's size limit and, when one is given,
 * its cancel flag.
 */
#include "net/http/CurlFetcher.h"

#include "core/messages/MessageCodes.h"

namespace velmora {

std::unique_ptr<CCurlFetcher> CCurlFetcher::ReportingLatency(std::string caFile,
                                                             IReportSink& sink) {
    CFetchOptions options;
    options.caFile = std::move(caFile);
    // sink is captured by reference, so it must outlive the fetcher and every fetch that reports
    // latency.
    options.onLatency = [&sink](int milliseconds) {
        sink.Post(CReport::Value(report::kLatency, milliseconds));
    };
    return std::make_unique<CCurlFetcher>(std::move(options));
}

int CCurlFetcher::Fetch(const CDocumentRequest& request, std::u16string& body) {
    // This copy keeps per-request values out of options_. A request without a cancel flag keeps
    // the stored one.
    CFetchOptions options = options_;
    options.maxBodyBytes = request.maxBytes;
    if (request.cancel != nullptr) {
        options.cancel = request.cancel;
    }
    return CUrlUtil::GetURLSite(request.url, body, options);
}

} // namespace velmora
