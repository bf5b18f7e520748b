/*
 * Runs the siege countdowns against the clock. Every refresh and tick reads the clock through
 * ReadClock, which first undoes backward jumps. Tick then sets each row's time, picture and any
 * new warning, posting the sound report before the popup report. It retires expired entries only
 * after all rows are filled.
 */
#include "core/siege/SiegeTimers.h"

#include "core/messages/MessageCodes.h"
#include "core/siege/SiegeTimerRules.h"
#include "core/siege/SiegeWarningNotice.h"

namespace velmora {

CSiegeTimers::CSiegeTimers(const IClock& clock, CSiegeTable& table, IReportSink& reports)
    : clock_(clock), table_(table), reports_(reports) {}

TimeSec CSiegeTimers::ReadClock() {
    const TimeSec now = clock_.Now();
    // A backward reading shifts by a negative amount: with latest 1000 and now 940, every running
    // reset time moves by -60. Forward jumps are not shifted.
    if (latest_ && now < *latest_) {
        table_.ShiftActiveResets(now - *latest_);
    }
    latest_ = now;
    return now;
}

bool CSiegeTimers::Refresh(int id, int siegeKinds) {
    if (!CSiegeTable::IsSiegeId(id)) {
        return false;
    }
    return table_.Refresh(id, ReadClock(), siegeKinds);
}

CSiegeTick CSiegeTimers::Tick(const std::vector<int>& rowIds) {
    const TimeSec now = ReadClock();
    CSiegeTick tick;
    tick.rows.reserve(rowIds.size());
    // Countdowns that end in this tick stop after it, so that every row of
    // their place shows them expired.
    std::vector<int> expired;
    for (const int id : rowIds) {
        CSiegeRowTime& row = tick.rows.emplace_back();
        // Ids such as -1 and inactive entries still get a default row, which keeps rows aligned
        // with rowIds, but they are not counted as running.
        if (!CSiegeTable::IsSiegeId(id) || table_.Reset(id).active == 0) {
            continue;
        }
        CSiegeReset& entry = table_.MutableReset(id);
        row.shown = true;
        row.remaining = CSiegeTimerRules::Remaining(entry.resetTime, now);
        row.text = CSiegeTimerRules::TimeText(row.remaining);
        row.image = CSiegeTimerRules::TimeImage(row.remaining);
        const int stage = CSiegeTimerRules::WarningStageOf(row.image);
        // Comparing with the stored stage fires each stage once, although the same picture lasts
        // for five minutes of ticks; Refresh clears the stage again.
        if (stage != CSiegeReset::kNoWarning && entry.warningStage != stage) {
            row.warningMinutes = CSiegeTimerRules::WarningMinutes(stage);
            reports_.Post(CReport::Value(report::kPlaySound, CSiegeTimerRules::kWarningSound));
            entry.warningStage = stage;
            reports_.Post(CReport::Value(report::kSiegeWarning,
                                         CSiegeWarningNotice{id, row.warningMinutes}.Pack()));
        }
        if (row.image == CSiegeTimerRules::kExpiredImage) {
            expired.push_back(id);
        }
        ++tick.running;
    }
    // Deactivating after the loop lets every row of the same place show it expired in this tick.
    for (const int id : expired) {
        CSiegeReset& entry = table_.MutableReset(id);
        entry.active = 0;
        entry.warningStage = CSiegeReset::kNoWarning;
    }
    return tick;
}

} // namespace velmora
