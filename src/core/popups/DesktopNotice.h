#pragma once

#include "core/popups/PopupContent.h"

#include <string>

namespace velmora {

// A popup's texts for the desktop's notification service.
struct CDesktopNotice {
    std::u16string summary;
    std::u16string body;
    int timeoutMs = 0;

    // The tag as the summary; the name, the message and the last line, each
    // on a line of its own where there is one, as the body. Without a tag
    // the message is the summary.
    static CDesktopNotice FromPopup(const CPopupContent& content, int durationSeconds);

    bool operator==(const CDesktopNotice&) const = default;
};

} // namespace velmora
