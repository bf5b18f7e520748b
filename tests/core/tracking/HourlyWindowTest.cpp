/*
 * Checks CHourlyWindow's length for each query interval and checks its running sums against a
 * deque that models the newest N samples. Sample puts a tick value at map 1, team 1 and a kill
 * value at map 3, team 2. The checks expect each value also at map 0, the sum over maps.
 */
#include "core/tracking/HourlyWindow.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace velmora {
namespace {

CHourlyWindow::CSample Sample(int tick, int kill) {
    CHourlyWindow::CSample sample;
    sample.tickPoints[1][1] = tick;
    sample.killPoints[3][2] = kill;
    return sample;
}

TEST(HourlyWindowTest, LengthFollowsQueryInterval) {
    // The length is 3600 s divided by the interval, truncated and capped at 720: 7 s gives 514,
    // and 1 s gives 720, not 3600.
    const std::pair<int, int> cases[] = {{5, 720}, {10, 360}, {30, 120}, {7, 514}, {1, 720}};
    for (const auto& [interval, length] : cases) {
        EXPECT_EQ(CHourlyWindow::LengthForInterval(interval), length) << interval;
    }
}

// The running sums always equal the sums of the samples a plain queue keeps
// (newest N; surplus leaves when N shrinks; growing does not bring samples
// back), through ring wrap-around and changes of the window length.
TEST(HourlyWindowTest, RunningSumsMatchAPlainQueue) {
    auto window = std::make_unique<CHourlyWindow>();
    std::deque<std::pair<int, int>> kept;
    std::size_t length = 0;
    auto check = [&] {
        std::int64_t tick = 0;
        std::int64_t kill = 0;
        for (const auto& [t, k] : kept) {
            tick += t;
            kill += k;
        }
        ASSERT_EQ(window->Count(), static_cast<int>(kept.size()));
        ASSERT_EQ(window->Sums().objective[1][1], tick);
        ASSERT_EQ(window->Sums().objective[0][1], tick);
        ASSERT_EQ(window->Sums().kill[3][2], kill);
        ASSERT_EQ(window->Sums().kill[0][2], kill);
    };
    // Shrinking drops the oldest samples at once; 1000 adds per stage exceed every length, so the
    // ring wraps each time.
    const int lengths[] = {720, 120, 360, 120, 720};
    int sample = 0;
    for (const int newLength : lengths) {
        window->SetLength(newLength);
        length = static_cast<std::size_t>(newLength);
        while (kept.size() > length) {
            kept.pop_front();
        }
        check();
        for (int i = 0; i < 1000; ++i, ++sample) {
            const int t = sample % 17;
            const int k = (sample * 7) % 23;
            window->Add(Sample(t, k));
            kept.emplace_back(t, k);
            if (kept.size() > length) {
                kept.pop_front();
            }
            // 97 divides none of the lengths, so the checks fall at shifting ring positions.
            if (i % 97 == 0) {
                check();
            }
        }
        check();
    }
    window->Clear();
    EXPECT_EQ(window->Count(), 0);
    EXPECT_EQ(window->Sums().kill[0][2], 0);
}

} // namespace
} // namespace velmora
