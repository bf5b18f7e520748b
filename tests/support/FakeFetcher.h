#pragma once

#include "core/fetch/DocumentFetcher.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// A stand-in for the web, safe to use from several threads. Answers come from
// a table: an address equal to a row's key, or (for rows added with
// AnswerContaining) containing it; the last matching row wins. Any other
// address gets the fallback's document with status 200 when one is set,
// otherwise the default answer (404 and no body unless given). Every address
// asked for is kept. Fetches can be held until released or cancelled.
class CFakeFetcher final : public IDocumentFetcher {
public:
    struct CAnswer {
        int status = 200;
        std::u16string body;
    };

    CFakeFetcher() = default;
    // Every address gets this answer unless the table has a row for it.
    CFakeFetcher(int status, std::u16string body) : default_{status, std::move(body)} {}

    void Answer(std::string url, CAnswer answer) {
        AddRow(std::move(url), false, std::move(answer));
    }
    void AnswerContaining(std::string part, CAnswer answer) {
        AddRow(std::move(part), true, std::move(answer));
    }
    void SetDefault(CAnswer answer) {
        std::lock_guard lock(mutex_);
        default_ = std::move(answer);
    }
    // Answers addresses without a row with status 200 and the document it makes.
    void SetFallback(std::function<std::u16string(const std::string&)> fallback) {
        std::lock_guard lock(mutex_);
        fallback_ = std::move(fallback);
    }

    int Fetch(const std::string& url, std::u16string& body) override {
        return FetchUnless(url, body, nullptr);
    }
    // A fetch that ends with result 0 once cancel becomes true while held.
    int FetchUnless(const std::string& url, std::u16string& body, const std::atomic<bool>* cancel) {
        std::unique_lock lock(mutex_);
        urls_.push_back(url);
        changed_.notify_all();
        while (held_ && !(cancel && cancel->load())) {
            changed_.wait_for(lock, std::chrono::milliseconds(5));
        }
        if (cancel && cancel->load()) {
            return 0;
        }
        const CAnswer* found = nullptr;
        for (const CRow& row : rows_) {
            if (row.partial ? url.find(row.key) != std::string::npos : url == row.key) {
                found = &row.answer;
            }
        }
        if (!found && fallback_) {
            body = fallback_(url);
            return 200;
        }
        const CAnswer& answer = found ? *found : default_;
        body = answer.body;
        return answer.status;
    }

    // Fetches wait until Release.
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
    // Waits (at most ten seconds) until count fetches have started.
    bool WaitForStarted(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10),
                                 [&] { return urls_.size() >= count; });
    }

    std::vector<std::string> Urls() const {
        std::lock_guard lock(mutex_);
        return urls_;
    }
    void ClearUrls() {
        std::lock_guard lock(mutex_);
        urls_.clear();
    }

private:
    struct CRow {
        std::string key;
        bool partial = false;
        CAnswer answer;
    };

    void AddRow(std::string key, bool partial, CAnswer answer) {
        std::lock_guard lock(mutex_);
        rows_.push_back({std::move(key), partial, std::move(answer)});
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    CAnswer default_{404, {}};
    std::function<std::u16string(const std::string&)> fallback_;
    std::vector<CRow> rows_;
    std::vector<std::string> urls_;
};

} // namespace velmora::test
