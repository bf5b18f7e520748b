#pragma once

namespace velmora {

// The button state a display reports at each sample: the buttons down now,
// and those pressed and already released since the previous sample, so a
// click shorter than the sampling period still counts once.
class CLcdButtonLatch {
public:
    void Press(unsigned bits) {
        down_ |= bits;
        pressed_ |= bits;
    }
    void Release(unsigned bits) { down_ &= ~bits; }
    unsigned Down() const { return down_; }
    // The state of this sample; starts a new sample.
    unsigned Sample() {
        const unsigned state = down_ | pressed_;
        pressed_ = 0;
        return state;
    }

private:
    unsigned down_ = 0;
    unsigned pressed_ = 0;
};

} // namespace velmora
