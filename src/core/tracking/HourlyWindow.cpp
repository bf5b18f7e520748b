/*
 * Keeps the most recent samples in a fixed ring with running sums: Add adds a sample's values and
 * DropOldest subtracts them, so Sums() never rescans the ring.
 */
#include "core/tracking/HourlyWindow.h"

#include <algorithm>

namespace velmora {

CHourlyWindow::CHourlyWindow() = default;

int CHourlyWindow::LengthForInterval(int seconds) {
    // Example: 10 s gives 3600 / 10 = 360 samples; 2 s counts as 5, giving 720, which kCapacity
    // also caps.
    return std::min(kCapacity, 3600 / std::max(5, seconds));
}

void CHourlyWindow::SetLength(int length) {
    length_ = std::clamp(length, 1, kCapacity);
    while (count_ > length_) {
        DropOldest();
    }
}

void CHourlyWindow::Add(const CSample& sample) {
    // A full window evicts first, so count_ never passes length_ and the slot computed below never
    // lands on a live sample.
    if (count_ == length_) {
        DropOldest();
    }
    const int slot = (oldest_ + count_) % kCapacity;
    ring_[static_cast<std::size_t>(slot)] = sample;
    ++count_;
    for (int map = 1; map <= 4; ++map) {
        for (int team = 1; team <= 3; ++team) {
            sums_.objective[map][team] += sample.tickPoints[map][team];
            sums_.kill[map][team] += sample.killPoints[map][team];
            sums_.objective[0][team] += sample.tickPoints[map][team];
            sums_.kill[0][team] += sample.killPoints[map][team];
        }
    }
}

void CHourlyWindow::DropOldest() {
    const CSample& sample = ring_[static_cast<std::size_t>(oldest_)];
    for (int map = 1; map <= 4; ++map) {
        for (int team = 1; team <= 3; ++team) {
            sums_.objective[map][team] -= sample.tickPoints[map][team];
            sums_.kill[map][team] -= sample.killPoints[map][team];
            sums_.objective[0][team] -= sample.tickPoints[map][team];
            sums_.kill[0][team] -= sample.killPoints[map][team];
        }
    }
    oldest_ = (oldest_ + 1) % kCapacity;
    --count_;
}

void CHourlyWindow::Clear() {
    oldest_ = 0;
    count_ = 0;
    // The ring keeps its old samples, but with count_ at 0 none of them is reachable.
    sums_ = CSplitSums{};
}

} // namespace velmora
