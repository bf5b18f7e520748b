#pragma once

namespace velmora {

// The buttons of one sample: down holds those down now and those clicked
// since the previous sample; pressed those that went down since then.
struct CLcdButtonSample {
    unsigned down = 0;
    unsigned pressed = 0;
};

// Keeps a display's buttons between two samples, so a click shorter than the
// sampling period, or a quick second press, still counts.
class CLcdButtonLatch {
public:
    void Press(unsigned bits) {
        down_ |= bits;
        pressed_ |= bits;
    }
    void Release(unsigned bits) { down_ &= ~bits; }
    unsigned Down() const { return down_; }
    // The state of this sample; starts a new sample.
    CLcdButtonSample Sample() {
        const CLcdButtonSample sample{down_ | pressed_, pressed_};
        pressed_ = 0;
        return sample;
    }

private:
    unsigned down_ = 0;
    unsigned pressed_ = 0;
};

} // namespace velmora
