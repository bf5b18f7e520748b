#pragma once

#include "core/messages/MessageCodes.h"
#include "core/messages/Report.h"

#include <mutex>
#include <vector>

namespace velmora::test {

// Keeps every report it is handed, from any thread.
class CRecordingSink final : public IReportSink {
public:
    void Post(CReport report) override {
        std::lock_guard lock(mutex_);
        reports.push_back(std::move(report));
    }

    // The values of the reports with this code, in order.
    std::vector<std::int64_t> Values(int code) const {
        std::lock_guard lock(mutex_);
        std::vector<std::int64_t> values;
        for (const CReport& report : reports) {
            if (report.code == code) {
                values.push_back(report.value);
            }
        }
        return values;
    }
    std::vector<int> StatusIcons() const {
        std::vector<int> icons;
        for (const std::int64_t value : Values(report::kStatusIcon)) {
            icons.push_back(static_cast<int>(value));
        }
        return icons;
    }

    // Read or cleared only while nothing posts.
    std::vector<CReport> reports;

private:
    mutable std::mutex mutex_;
};

} // namespace velmora::test
