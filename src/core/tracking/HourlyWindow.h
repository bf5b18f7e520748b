#pragma once

#include "core/tracking/MatchStatistics.h"

#include <array>
#include <cstdint>

namespace velmora {

// The split sums of the most recent N samples, N = min(720, 3600 / query
// interval). A fixed ring of 720 samples with running sums: a sample entering
// a full window pushes the oldest out; shrinking the window drops the surplus
// samples at once.
class CHourlyWindow {
public:
    static constexpr int kCapacity = 720;

    struct CSample {
        PerMapTeam<std::int32_t> tickPoints{};
        PerMapTeam<std::int32_t> killPoints{};
    };

    CHourlyWindow();

    // Window length for a query interval in seconds (intervals below 5 count as 5).
    static int LengthForInterval(int seconds);
    void SetLength(int length);
    int Length() const { return length_; }
    int Count() const { return count_; }

    void Add(const CSample& sample);
    void Clear();
    // Map 0 holds the sums over maps 1..4.
    const CSplitSums& Sums() const { return sums_; }

private:
    void DropOldest();

    std::array<CSample, kCapacity> ring_;
    int oldest_ = 0;
    int count_ = 0;
    int length_ = 360;
    CSplitSums sums_;
};

} // namespace velmora
