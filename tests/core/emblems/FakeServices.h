#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::test {

// Answers fetches from a table of addresses; anything else is a 404.
class CFakeFetcher final : public IDocumentFetcher {
public:
    struct CAnswer {
        int status = 200;
        std::u16string body;
    };

    int Fetch(const std::string& url, std::u16string& body) override {
        requests.push_back(url);
        const auto found = answers.find(url);
        if (found == answers.end()) {
            if (fallback) {
                body = fallback(url);
                return 200;
            }
            body.clear();
            return 404;
        }
        body = found->second.body;
        return found->second.status;
    }

    std::map<std::string, CAnswer> answers;
    // Answers addresses missing from the table with status 200, when set.
    std::function<std::u16string(const std::string&)> fallback;
    std::vector<std::string> requests;
};

// Keeps every report it is handed.
class CRecordingSink final : public IReportSink {
public:
    void Post(CReport report) override { reports.push_back(std::move(report)); }

    std::vector<int> StatusIcons() const {
        std::vector<int> icons;
        for (const auto& report : reports) {
            if (report.code == 3) {
                icons.push_back(static_cast<int>(report.value));
            }
        }
        return icons;
    }

    std::vector<CReport> reports;
};

} // namespace velmora::test
