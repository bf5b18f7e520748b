#include "platform/QtReportBridge.h"

#include <QMetaObject>
#include <QObject>

namespace velmora {

CQtReportBridge::CQtReportBridge(Handler handler)
    : receiver_(std::make_unique<QObject>()), handler_(std::move(handler)) {}

CQtReportBridge::~CQtReportBridge() {
    Close();
}

void CQtReportBridge::Post(CReport report) {
    std::lock_guard lock(mutex_);
    if (!receiver_) {
        return;
    }
    // The queued call owns the report; when the receiver goes, Qt discards
    // the call and the report with it.
    auto carried = std::make_shared<CReport>(std::move(report));
    QMetaObject::invokeMethod(
        receiver_.get(),
        [this, carried] {
            if (handler_) {
                handler_(std::move(*carried));
            }
        },
        Qt::QueuedConnection);
}

void CQtReportBridge::Close() {
    std::unique_ptr<QObject> receiver;
    {
        std::lock_guard lock(mutex_);
        receiver = std::move(receiver_);
    }
    // Destroying the receiver removes the calls still queued for it.
    receiver.reset();
}

} // namespace velmora
