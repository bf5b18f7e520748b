/*
 * Chooses the popups for one snapshot's home events: during a new match (IsNewMatch), more than
 * kMaxSingleEvents events collapse into one kSummary popup whose text SummaryText counts.
 */
#include "core/popups/PopupFlood.h"

#include "core/popups/PopupCodes.h"
#include "core/text/TextOps.h"

namespace velmora {

bool CPopupFlood::IsNewMatch(int snapshotCount) {
    return snapshotCount <= kNewMatchSnapshots;
}

std::vector<CPopupEvent> CPopupFlood::Popups(std::vector<CPopupEvent> events, bool newMatch) {
    // Example: six events in snapshot 2 give one summary; five events, or six in snapshot 4, pass
    // through unchanged.
    if (!newMatch || events.size() <= kMaxSingleEvents) {
        return events;
    }
    return {CPopupEvent{popup::kSummary, SummaryText(events), 0}};
}

std::u16string CPopupFlood::SummaryText(const std::vector<CPopupEvent>& events) {
    int won = 0;
    int lost = 0;
    for (const CPopupEvent& event : events) {
        if (popup::IsWon(event.code)) {
            ++won;
        } else if (popup::IsLost(event.code)) {
            ++lost;
        }
    }
    // One pattern whatever the numbers, so the windows can translate it.
    return FromLatin1(std::to_string(lost)) + u" objectives lost, " +
           FromLatin1(std::to_string(won)) + u" won";
}

} // namespace velmora
