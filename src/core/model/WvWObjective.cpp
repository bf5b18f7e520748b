/*
 * Keeps one objective's record: copying between records, crediting held time per team, and
 * deriving the capture count text and flip time.
 */
#include "core/model/WvWObjective.h"

#include "core/model/Codes.h"
#include "core/text/TextOps.h"

namespace velmora {

void CWvWObjective::CopyFrom(const CWvWObjective& source) {
    const int keptCount = captureCount;
    *this = source;
    captureCount = keptCount;
}

void CWvWObjective::UpdateHeldTime(bool explicitStart, int newHolder, TimeSec time) {
    if (explicitStart) {
        since = time;
        holder = newHolder;
        return;
    }
    // Credits time minus since to the team in holder. A holder that is no team code credits
    // nothing but still starts the next interval for the owner.
    const std::int64_t span = time - since;
    switch (holder) {
    case kTeamGreen:
        heldGreen += span;
        break;
    case kTeamBlue:
        heldBlue += span;
        break;
    case kTeamRed:
        heldRed += span;
        break;
    default:
        break;
    }
    since = time;
    holder = owner;
}

std::u16string CWvWObjective::CaptureCountText() const {
    return FromLatin1(std::to_string(captureCount));
}

bool CWvWObjective::IsRuin() const {
    return type >= kTypeFirstRuin && type <= kTypeLastRuin;
}

TimeSec CWvWObjective::FlipTime(TimeSec seen) const {
    // For example, lastFlipped 100 with seen 90 gives 90, and lastFlipped 0 gives seen.
    return lastFlipped > 0 && lastFlipped <= seen ? lastFlipped : seen;
}

} // namespace velmora
