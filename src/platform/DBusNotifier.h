#pragma once

#include "core/popups/DesktopNotifier.h"

#include <QString>

namespace velmora {

// The freedesktop notification service on the session bus. Each notice is
// sent without waiting for an answer, so a slow or missing service never
// holds the window thread; without a session bus nothing is sent.
class CDBusNotifier final : public IDesktopNotifier {
public:
    explicit CDBusNotifier(QString applicationName);

    bool Notify(const CDesktopNotice& notice) override;

private:
    QString applicationName_;
};

} // namespace velmora
