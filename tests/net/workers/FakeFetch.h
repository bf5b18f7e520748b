#pragma once

#include "net/workers/WorkerFetcher.h"
#include "support/FakeFetcher.h"

#include <mutex>
#include <string>
#include <vector>

namespace velmora::test {

// The shared fake fetcher as a worker's fetch function: it honours the
// worker's cancel flag while held, reports a latency of 7 ms for each
// answered fetch and keeps the certificate files it was given.
class CFakeFetch {
public:
    CFakeFetch(int result, std::u16string body)
        : result_(result), fetcher_(result, std::move(body)) {}

    FetchFunction Function() {
        return [this](const std::string& url, std::u16string& body, const CFetchOptions& options) {
            {
                std::lock_guard lock(mutex_);
                caFiles_.push_back(options.caFile);
            }
            const int result = fetcher_.FetchUnless(url, body, options.cancel);
            if (options.cancel && options.cancel->load()) {
                return 0;
            }
            if (options.onLatency) {
                options.onLatency(7);
            }
            return result;
        };
    }

    // Addresses containing part get this body (with the usual result).
    void Answer(std::string part, std::u16string body) {
        fetcher_.AnswerContaining(std::move(part), {result_, std::move(body)});
    }
    void Hold() { fetcher_.Hold(); }
    void Release() { fetcher_.Release(); }
    bool WaitForStarted(std::size_t count) { return fetcher_.WaitForStarted(count); }
    std::vector<std::string> Urls() const { return fetcher_.Urls(); }
    std::vector<std::string> CaFiles() {
        std::lock_guard lock(mutex_);
        return caFiles_;
    }

private:
    const int result_;
    CFakeFetcher fetcher_;
    std::mutex mutex_;
    std::vector<std::string> caFiles_;
};

} // namespace velmora::test
