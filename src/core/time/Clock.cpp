/*
 * Reads the real clocks: wall time in whole seconds since the epoch, and a steady millisecond tick
 * that changes to the system time do not move.
 */
#include "core/time/Clock.h"

#include <chrono>

namespace velmora {

TimeSec CSystemClock::Now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t CSystemClock::TickMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace velmora
