/*
 * Sets every objective's since time and each clock to now, then copies the table into
 * previousObjectives so both tables start alike.
 */
#include "core/tracking/TrackingState.h"

namespace velmora {

CTrackingState::CTrackingState(TimeSec now)
    : working(now), previous(now), trackingSince(now), nextTickNotBefore(now) {
    for (auto& objective : objectives) {
        objective.since = now;
    }
    previousObjectives = objectives;
}

} // namespace velmora
