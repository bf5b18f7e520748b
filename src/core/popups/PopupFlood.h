#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// One popup the snapshot pass asks for: its event code, message and reference id.
struct CPopupEvent {
    int code = 0;
    std::u16string text;
    int referenceId = 0;

    bool operator==(const CPopupEvent&) const = default;
};

// A match followed afresh (after the weekly reset or another selection)
// often reports a whole borderland's worth of changes at once. More than
// kMaxSingleEvents home events in one of its first snapshots become one
// summary popup ("5 objectives lost, 2 won"); later snapshots keep every event.
class CPopupFlood {
public:
    static constexpr std::size_t kMaxSingleEvents = 5;
    // The first snapshots of a followed match that can carry events (the
    // very first one only initialises).
    static constexpr int kNewMatchSnapshots = 3;

    // Whether the snapshot with this count still belongs to a new match.
    static bool IsNewMatch(int snapshotCount);
    // The popups to show for one snapshot's home events, in their order.
    static std::vector<CPopupEvent> Popups(std::vector<CPopupEvent> events, bool newMatch);
    // The summary's message; claims count neither as won nor as lost.
    static std::u16string SummaryText(const std::vector<CPopupEvent>& events);
};

} // namespace velmora
