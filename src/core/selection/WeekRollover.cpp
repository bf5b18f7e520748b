/*
 * Tells when the followed match is over by the clock or by a report, paces the match list reloads
 * while waiting, and judges whether a loaded list shows the home in a later match.
 */
#include "core/selection/WeekRollover.h"

#include "core/selection/MatchSelection.h"

namespace velmora {

void CWeekRollover::Follow(TimeSec endTime) {
    // The same end again keeps a reported end and the reload timer, so repeated calls with an
    // unchanged match do not restart the wait.
    if (endTime == endTime_) {
        return;
    }
    endTime_ = endTime;
    endReported_ = false;
    // 0 makes the first reload due as soon as the state turns to Waiting.
    nextReload_ = 0;
}

void CWeekRollover::MatchEnded() {
    // With the end known, a report more than six hours early is ignored: end 100000 and now 70000
    // is 30000 seconds early, above 21600, so nothing changes.
    if (endTime_ > 0 && clock_.Now() < endTime_ - kEarliestReportedEndSeconds) {
        return;
    }
    endReported_ = true;
}

EWeekState CWeekRollover::State() const {
    const bool ended = endReported_ || (endTime_ > 0 && clock_.Now() >= endTime_);
    return ended ? EWeekState::Waiting : EWeekState::Following;
}

bool CWeekRollover::ReloadDue() const {
    return State() == EWeekState::Waiting && clock_.Now() >= nextReload_;
}

void CWeekRollover::ReloadStarted() {
    nextReload_ = clock_.Now() + kWaitingReloadSeconds;
}

EListVerdict CWeekRollover::OnListLoaded(const std::vector<CMatchEntry>& matches,
                                         int homeWorldId) const {
    for (const CMatchEntry& match : matches) {
        // The end must be strictly later, so the ended match, still listed with its old end, keeps
        // the waiting going.
        if (CMatchSelection::SideOf(match, homeWorldId) != 0 && match.endTime > endTime_) {
            return EListVerdict::FollowNewMatch;
        }
    }
    return EListVerdict::KeepWaiting;
}

} // namespace velmora
