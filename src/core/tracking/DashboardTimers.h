#pragma once

namespace velmora {

// Timer ids of the main window.
namespace timer {
inline constexpr int kBuildCheck = 121;
inline constexpr int kMatchSelection = 122;
inline constexpr int kPolling = 123;
inline constexpr int kCountdown = 124; // protection countdowns, 1000 ms
inline constexpr int kDisplay = 125;   // keyboard display buttons and pages, 250 ms
inline constexpr int kClocks = 160;    // clocks and kill activity, 1000 ms
inline constexpr int kTimeline = 169;  // PPT timeline point, 60000 ms
inline constexpr int kMapRefresh = 909;
} // namespace timer

// The main window's timers. Starting a running timer restarts it with the
// new period; stopping a stopped one does nothing.
class IDashboardTimers {
public:
    virtual ~IDashboardTimers() = default;
    virtual void StartTimer(int id, int periodMs) = 0;
    virtual void StopTimer(int id) = 0;
};

} // namespace velmora
