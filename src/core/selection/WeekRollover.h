#pragma once

#include "core/selection/MatchListReader.h"
#include "core/time/Clock.h"

#include <optional>
#include <vector>

namespace velmora {

// Where the followed match stands in the week.
enum class EWeekState {
    Following, // the match runs
    Waiting,   // it has ended; the home's next match is not in the match list yet
};

// What a match list loaded while waiting means.
enum class EListVerdict {
    KeepWaiting,   // the home is still listed in the ended match (or not at all)
    FollowNewMatch // the home fights in a match that ends later: follow it
};

// Follows the home across the weekly reset. At the followed match's end (or
// when the service says it is over) the match list is due again, and again
// every minute until a list shows the home in a match that ends later. Match
// ids come back every week, so the end time, not the id, tells the new match.
class CWeekRollover {
public:
    static constexpr TimeSec kWaitingReloadSeconds = 60;
    // An end the service reports further before the listed end than this is
    // the service counting afresh within the week, not the weekly reset.
    static constexpr TimeSec kEarliestReportedEndSeconds = 6 * 3600;

    explicit CWeekRollover(const IClock& clock) : clock_(clock) {}

    // The end of the match followed now (0: not known). Another end than the
    // last one is another match: the rule starts afresh for it.
    void Follow(TimeSec endTime);
    // The service reported the followed match as over before its end time
    // (taken only near that end, or when the end is not known).
    void MatchEnded();

    EWeekState State() const;
    // The match list should be loaded again now.
    bool ReloadDue() const;
    // A reload has started now: the next one is a minute away.
    void ReloadStarted();
    // A list loaded while waiting, read as matches.
    EListVerdict OnListLoaded(const std::vector<CMatchEntry>& matches, int homeWorldId) const;

private:
    const IClock& clock_;
    TimeSec endTime_ = 0;
    bool endReported_ = false;
    // When the next reload is due once waiting (0: at once).
    TimeSec nextReload_ = 0;
};

} // namespace velmora
