#pragma once

#include <optional>
#include <string_view>

namespace velmora {

enum class EPopupTheme { Black, Blue, Green, Red };

// How a popup of an event code looks and how long it stays.
struct CPopupLook {
    std::u16string_view caption;
    EPopupTheme theme = EPopupTheme::Black;
    int iconId = 0;
    int displayMs = 0;

    // Notification durations the user can choose, in seconds.
    static constexpr int kMinNotifySeconds = 1;
    static constexpr int kMaxNotifySeconds = 20;
    static constexpr int kNewVersionMs = 15000;
    static constexpr int kSiegeWarningMs = 7500;

    // The look of a code; objective events stay notifySeconds (bounded to
    // the choosable range). Nothing for codes without a popup.
    static std::optional<CPopupLook> ForCode(int code, int notifySeconds);
};

} // namespace velmora
