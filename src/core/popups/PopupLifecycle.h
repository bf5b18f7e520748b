#pragma once

#include <cstdint>

namespace velmora {

enum class EPopupState { Opening, Shown, Closing, Closed };

// The life of one popup on a millisecond clock: it fades in, stays for its
// display time, fades out and is closed. Held (while the user drags it) it
// stays fully shown; on release its display time starts again.
class CPopupLifecycle {
public:
    static constexpr int kAnimationMs = 250;
    // How often a fading popup changes its opacity.
    static constexpr int kFrameMs = 20;

    CPopupLifecycle(std::int64_t startMs, int displayMs);

    EPopupState State(std::int64_t nowMs) const;
    // 0 (invisible) .. 1 (opaque).
    double Opacity(std::int64_t nowMs) const;
    // When to look again: a frame while fading, the rest of the display time
    // while shown, -1 once closed (and while held: nothing changes by itself).
    std::int64_t MsUntilNextStep(std::int64_t nowMs) const;

    void Hold();
    void Release(std::int64_t nowMs);
    // Closed at once, without fading.
    void Close() { closed_ = true; }
    int DisplayMs() const { return displayMs_; }

private:
    std::int64_t shownAt_;
    int displayMs_;
    bool held_ = false;
    bool closed_ = false;
};

} // namespace velmora
