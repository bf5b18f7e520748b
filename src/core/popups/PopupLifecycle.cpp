/*
 * Derives a popup's fade state purely from the caller's clock: shownAt_ marks the end of the
 * fade-in, and every query recomputes the state from it and displayMs_. Hold freezes the popup as
 * shown, Release restarts the display time from the release moment, and Close overrides
 * everything.
 */
#include "core/popups/PopupLifecycle.h"

#include <algorithm>

namespace velmora {

// Negative display times count as 0, so the popup fades out right after fading in.
CPopupLifecycle::CPopupLifecycle(std::int64_t startMs, int displayMs)
    : shownAt_(startMs + kAnimationMs), displayMs_(std::max(displayMs, 0)) {}

EPopupState CPopupLifecycle::State(std::int64_t nowMs) const {
    if (closed_) {
        return EPopupState::Closed;
    }
    if (held_) {
        return EPopupState::Shown;
    }
    const std::int64_t closingAt = shownAt_ + displayMs_;
    // Example: with start 1000 and display 5000, the popup is opening until 1250, shown until 6250
    // and closing until 6500.
    if (nowMs < shownAt_) {
        return EPopupState::Opening;
    }
    if (nowMs < closingAt) {
        return EPopupState::Shown;
    }
    if (nowMs < closingAt + kAnimationMs) {
        return EPopupState::Closing;
    }
    return EPopupState::Closed;
}

double CPopupLifecycle::Opacity(std::int64_t nowMs) const {
    switch (State(nowMs)) {
    case EPopupState::Opening: {
        // Counts from the start time: at 1125 with start 1000, the opacity is 0.5.
        const std::int64_t into = nowMs - (shownAt_ - kAnimationMs);
        return std::clamp(static_cast<double>(into) / kAnimationMs, 0.0, 1.0);
    }
    case EPopupState::Shown:
        return 1.0;
    case EPopupState::Closing: {
        const std::int64_t into = nowMs - (shownAt_ + displayMs_);
        return std::clamp(1.0 - static_cast<double>(into) / kAnimationMs, 0.0, 1.0);
    }
    case EPopupState::Closed:
        break;
    }
    return 0.0;
}

std::int64_t CPopupLifecycle::MsUntilNextStep(std::int64_t nowMs) const {
    if (held_) {
        return -1;
    }
    switch (State(nowMs)) {
    case EPopupState::Opening:
        return std::min<std::int64_t>(kFrameMs, shownAt_ - nowMs);
    case EPopupState::Shown:
        return shownAt_ + displayMs_ - nowMs;
    case EPopupState::Closing:
        return std::min<std::int64_t>(kFrameMs, shownAt_ + displayMs_ + kAnimationMs - nowMs);
    case EPopupState::Closed:
        break;
    }
    return -1;
}

void CPopupLifecycle::Hold() {
    held_ = true;
}

void CPopupLifecycle::Release(std::int64_t nowMs) {
    if (!held_) {
        return;
    }
    held_ = false;
    // Restarting from now skips the fade-in, since nowMs is then no longer before shownAt_.
    shownAt_ = nowMs;
}

} // namespace velmora
