#pragma once

#include "core/model/WvWMatch.h"

namespace velmora {

// What the dashboard remembers between snapshots.
struct CTrackingState {
    explicit CTrackingState(TimeSec now = 0);

    bool tracking = false;
    // The current state of every objective (slot 0 unused).
    ObjectiveTable objectives;
    // The state as of the previous processed snapshot.
    ObjectiveTable previousObjectives;
    // Latest scores, PPT, kill split, bloodlust holders and kill activity.
    CWvWMatch working;
    // Scores of the previous processed snapshot.
    CWvWMatch previous;
    int snapshotCount = 0;
    int tickCount = 0;
    TimeSec trackingSince = 0;
    TimeSec nextTickNotBefore = 0;
};

} // namespace velmora
