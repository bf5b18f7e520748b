#pragma once

namespace velmora {

// The ranges of the options' two sliders: the query interval and the
// notification duration, in seconds. A stored value outside is brought in.
struct CSliderRanges {
    static constexpr int kMinQueryTime = 5;
    static constexpr int kMaxQueryTime = 30;
    static constexpr int kMinNotifyDuration = 1;
    static constexpr int kMaxNotifyDuration = 20;
};

} // namespace velmora
