#pragma once

#include "core/fetch/DocumentFetcher.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// Answers every request with the same result and body, and keeps the URLs asked for.
class CCannedFetcher final : public IDocumentFetcher {
public:
    CCannedFetcher(int result, std::u16string body) : result_(result), body_(std::move(body)) {}

    int Fetch(const std::string& url, std::u16string& body) override {
        urls.push_back(url);
        body = body_;
        return result_;
    }

    std::vector<std::string> urls;

private:
    int result_;
    std::u16string body_;
};

} // namespace velmora::test
