/*
 * Hands a worker's rules their document fetching. Each request becomes fetch options carrying the
 * worker's cancel flag, certificate file and limits, and the answer's Retry-After is stored for
 * the caller to read after the call.
 */
#include "net/workers/WorkerFetcher.h"

#include "core/messages/MessageCodes.h"

#include <algorithm>

namespace velmora {

FetchFunction DefaultFetchFunction() {
    return [](const std::string& url, std::u16string& body, const CFetchOptions& options) {
        return CUrlUtil::GetURLSite(url, body, options);
    };
}

CWorkerFetcher::CWorkerFetcher(FetchFunction fetch, std::string caFile,
                               const std::atomic<bool>* cancel, IReportSink* latencySink)
    : fetch_(fetch ? std::move(fetch) : DefaultFetchFunction()), caFile_(std::move(caFile)),
      cancel_(cancel), latencySink_(latencySink) {}

int CWorkerFetcher::Fetch(const CDocumentRequest& request, std::u16string& body) {
    body.clear();
    // Cleared first so RetryAfter describes only this fetch, even when it returns early.
    retryAfter_.reset();
    if (cancel_ != nullptr && cancel_->load()) {
        // Already cancelled: no request is made, and 0 is returned with an empty body.
        return 0;
    }
    CFetchOptions options;
    options.caFile = caFile_;
    // The worker's flag, when there is one, takes the place of the request's own.
    options.cancel = cancel_ != nullptr ? cancel_ : request.cancel;
    options.maxBodyBytes = request.maxBytes;
    if (request.deadline.count() > 0) {
        // A request deadline can only shorten the default; zero or less keeps the default.
        options.deadline = std::min(options.deadline, request.deadline);
    }
    if (latencySink_ != nullptr) {
        IReportSink* sink = latencySink_;
        // Captures the sink pointer rather than this, and posts each measured latency in
        // milliseconds.
        options.onLatency = [sink](int milliseconds) {
            sink->Post(CReport::Value(report::kLatency, milliseconds));
        };
    }
    // Captures this, so these options must not be used after the fetcher is gone.
    options.onRetryAfter = [this](std::string_view value) { retryAfter_ = std::string(value); };
    return fetch_(request.url, body, options);
}

int CWorkerFetcher::FetchBytes(const CDocumentRequest& request, std::string& bytes) {
    bytes.clear();
    retryAfter_.reset();
    if (cancel_ != nullptr && cancel_->load()) {
        return 0;
    }
    CFetchOptions options;
    options.caFile = caFile_;
    options.cancel = cancel_ != nullptr ? cancel_ : request.cancel;
    options.maxBodyBytes = request.maxBytes;
    if (request.deadline.count() > 0) {
        options.deadline = std::min(options.deadline, request.deadline);
    }
    options.onRetryAfter = [this](std::string_view value) { retryAfter_ = std::string(value); };
    return CUrlUtil::GetURLBytes(request.url, bytes, options);
}

} // namespace velmora
