#pragma once

#include "core/messages/Report.h"

#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace velmora {

// Carries worker reports to the window thread: the handler runs on the thread
// that created the bridge, from its Qt event loop, in posting order. Reports
// posted after Close (or the bridge's end) are dropped, and so are reports
// still on their way then; their objects are freed.
class CQtReportBridge final : public IReportSink {
public:
    using Handler = std::function<void(CReport report)>;

    explicit CQtReportBridge(Handler handler);
    ~CQtReportBridge() override;
    CQtReportBridge(const CQtReportBridge&) = delete;
    CQtReportBridge& operator=(const CQtReportBridge&) = delete;

    void Post(CReport report) override;
    // Call on the window thread, outside the handler: nothing is delivered
    // after it.
    void Close();

private:
    std::mutex mutex_;
    std::unique_ptr<QObject> receiver_;
    Handler handler_;
};

} // namespace velmora
