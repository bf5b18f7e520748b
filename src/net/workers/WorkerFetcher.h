#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"
#include "net/http/UrlUtil.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// How a worker reaches the web; CUrlUtil::GetURLSite unless a test stands in.
using FetchFunction =
    std::function<int(const std::string& url, std::u16string& body, const CFetchOptions& options)>;

FetchFunction DefaultFetchFunction();

// The document fetcher a worker hands to its rules: it passes the worker's
// cancel flag, the certificate file and each request's size limit on, posts
// each latency as code 51 and keeps the Retry-After header of the last answer.
class CWorkerFetcher final : public IDocumentFetcher {
public:
    CWorkerFetcher(FetchFunction fetch, std::string caFile, const std::atomic<bool>* cancel,
                   IReportSink* latencySink);

    int Fetch(const CDocumentRequest& request, std::u16string& body) override;
    // Pictures always come over HTTP (CUrlUtil::GetURLBytes), with the same
    // cancel flag, certificate file and size limit; no latency is posted for them.
    int FetchBytes(const CDocumentRequest& request, std::string& bytes) override;
    void SetCaFile(std::string caFile) { caFile_ = std::move(caFile); }
    // The Retry-After header of the last fetch's answer, if it had one.
    const std::optional<std::string>& RetryAfter() const { return retryAfter_; }

private:
    FetchFunction fetch_;
    std::string caFile_;
    const std::atomic<bool>* cancel_;
    IReportSink* latencySink_;
    std::optional<std::string> retryAfter_;
};

} // namespace velmora
