#pragma once

#include <cstdint>

namespace velmora::replay {

// A small, fully specified random sequence (splitmix64), so a seed gives the
// same simulation on every machine and standard library.
class CReplayRandom {
public:
    explicit CReplayRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. bound-1 (0 when bound is 0).
    std::uint32_t Below(std::uint32_t bound) {
        return bound == 0 ? 0 : static_cast<std::uint32_t>(Next() % bound);
    }
    int Between(int low, int high) {
        return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1)));
    }
    // 0 <= value < 1.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    bool Chance(double probability) { return Unit() < probability; }

    // A seed for a separate sequence, mixed from this seed and a label.
    static std::uint64_t Mix(std::uint64_t seed, std::uint64_t label) {
        CReplayRandom mixer(seed ^ (label * 0xD6E8FEB86659FD93ull));
        return mixer.Next();
    }

private:
    std::uint64_t state_;
};

} // namespace velmora::replay
