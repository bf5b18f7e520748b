#pragma once

#include "core/messages/Report.h"
#include "core/siege/SiegeTable.h"
#include "core/time/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// What one tick shows in one row of the siege list.
struct CSiegeRowTime {
    // False when the row's location is no running countdown: the row keeps
    // what it shows.
    bool shown = false;
    std::int64_t remaining = 0;
    std::u16string text;
    int image = 0;
    // Minutes of the warning this tick gave for the row's entry, or 0.
    int warningMinutes = 0;
};

struct CSiegeTick {
    std::vector<CSiegeRowTime> rows;
    // Rows that showed a countdown; none means the one-second timer stops.
    int running = 0;
};

// The siege countdowns over time: refreshes and the one-second tick over the
// rows of the siege list. Warnings leave as reports to the dashboard, in the
// order the dashboard's notice handling expects: first report 60 (sound 15,
// which plays even with sounds off), then report 59 (the popup "Siege
// expires in %d Minutes"). Time comes from the clock.
//
// A wall clock that goes back is not time running backwards: when a reading
// is earlier than the latest one seen, every running countdown moves back by
// the same amount, so it keeps the time it had left (and its warnings their
// moment) instead of gaining the jump.
class CSiegeTimers {
public:
    CSiegeTimers(const IClock& clock, CSiegeTable& table, IReportSink& reports);

    // Refresh button: the place's hour starts now with the siege kinds.
    // False for ids outside 1..88.
    bool Refresh(int id, int siegeKinds);
    // One tick over the rows' location ids (item data, -1 when no location
    // is chosen), top to bottom. Expired entries become inactive.
    CSiegeTick Tick(const std::vector<int>& rowIds);

private:
    TimeSec ReadClock();

    const IClock& clock_;
    CSiegeTable& table_;
    IReportSink& reports_;
    std::optional<TimeSec> latest_;
};

} // namespace velmora
