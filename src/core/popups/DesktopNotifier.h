#pragma once

#include "core/popups/DesktopNotice.h"

namespace velmora {

// Where the notices go when the user chose the desktop's notifications over
// Velmora's own popups.
class IDesktopNotifier {
public:
    virtual ~IDesktopNotifier() = default;
    // False when the service cannot take the notice now: a popup shows it then.
    virtual bool Notify(const CDesktopNotice& notice) = 0;
};

} // namespace velmora
