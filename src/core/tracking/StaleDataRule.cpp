/*
 * Observe turns each snapshot into a CState copy and compares it with the last one. An equal state
 * adds one unchanged poll; a different state records the change time and resets the count.
 * IsStale, IsQuietFlip and StatusText read these fields, so they describe the latest Observe.
 */
#include "core/tracking/StaleDataRule.h"

#include "core/time/LocalTime.h"
#include "core/tracking/CountdownRules.h"

namespace velmora {

CStaleDataRule::CState CStaleDataRule::StateOf(const CWvWMatch& snapshot) {
    CState state;
    for (std::size_t i = 0; i < state.scores.size(); ++i) {
        const CWvWScore& score = snapshot.scores[i];
        state.scores[i] = {score.redScore, score.blueScore, score.greenScore,
                           score.bloodlustHolder};
    }
    for (std::size_t id = 0; id < state.owners.size(); ++id) {
        const CWvWObjective& objective = snapshot.objectives[id];
        state.owners[id] = objective.owner;
        state.guilds[id] = objective.guildId;
        state.flips[id] = objective.lastFlipped;
        state.claims[id] = objective.claimedAt;
    }
    return state;
}

void CStaleDataRule::Observe(const CWvWMatch& snapshot, TimeSec now) {
    // Read before the fields change, so the snapshot that ends a stale run is the one marked
    // catch-up; the first snapshot never is, because last_ is still empty.
    const bool wasStale = IsStale();
    CState state = StateOf(snapshot);
    latest_ = now;
    if (last_ && *last_ == state) {
        ++unchangedPolls_;
        // A repeated state clears the flag, so only one snapshot is ever treated as a burst.
        catchUp_ = false;
        return;
    }
    catchUp_ = last_.has_value() && wasStale;
    last_ = std::move(state);
    lastChange_ = now;
    unchangedPolls_ = 0;
}

void CStaleDataRule::Reset() {
    *this = CStaleDataRule{};
}

bool CStaleDataRule::IsStale() const {
    // Both limits must hold. A change at 100, then equal polls at 160, 220 and 280, is stale only
    // at 280 (three polls, 180 seconds); at 220 there are 120 seconds but only two polls.
    return last_.has_value() && unchangedPolls_ >= kStalePolls &&
           latest_ - lastChange_ >= kStaleSeconds;
}

bool CStaleDataRule::IsQuietFlip(TimeSec lastFlipped, TimeSec now) const {
    return catchUp_ && lastFlipped > 0 && now - lastFlipped >= CCountdownRules::kProtectionSeconds;
}

std::u16string CStaleDataRule::StatusText() const {
    if (!IsStale()) {
        return {};
    }
    return u"No change from the service since " + CLocalTime::Format(lastChange_, "%H:%M");
}

} // namespace velmora
