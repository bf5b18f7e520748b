#pragma once

#include "net/workers/WorkerFetcher.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmora::test {

// A stand-in for the web: answers every fetch with one result and body,
// records the addresses, and can hold fetches until released (or cancelled).
class CFakeFetch {
public:
    CFakeFetch(int result, std::u16string body) : result_(result), body_(std::move(body)) {}

    FetchFunction Function() {
        return [this](const std::string& url, std::u16string& body, const CFetchOptions& options) {
            return Fetch(url, body, options);
        };
    }

    // Addresses ending in urlEnd get this body instead.
    void Answer(std::string urlEnd, std::u16string body) {
        std::lock_guard lock(mutex_);
        answers_.emplace_back(std::move(urlEnd), std::move(body));
    }

    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    // Waits until count fetches have started.
    bool WaitForStarted(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10),
                                 [&] { return urls_.size() >= count; });
    }
    std::vector<std::string> Urls() {
        std::lock_guard lock(mutex_);
        return urls_;
    }
    std::vector<std::string> CaFiles() {
        std::lock_guard lock(mutex_);
        return caFiles_;
    }

private:
    int Fetch(const std::string& url, std::u16string& body, const CFetchOptions& options) {
        std::unique_lock lock(mutex_);
        urls_.push_back(url);
        caFiles_.push_back(options.caFile);
        changed_.notify_all();
        // Polls the cancel flag the way a transfer would.
        while (held_ && !(options.cancel && options.cancel->load())) {
            changed_.wait_for(lock, std::chrono::milliseconds(5));
        }
        if (options.cancel && options.cancel->load()) {
            return 0;
        }
        if (options.onLatency) {
            options.onLatency(7);
        }
        body = body_;
        for (const auto& [urlEnd, answer] : answers_) {
            if (url.ends_with(urlEnd)) {
                body = answer;
            }
        }
        return result_;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int result_;
    std::u16string body_;
    std::vector<std::pair<std::string, std::u16string>> answers_;
    std::vector<std::string> urls_;
    std::vector<std::string> caFiles_;
};

} // namespace velmora::test
