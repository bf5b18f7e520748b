#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class CWvWObjective;

// The five-minute protection after a capture, as the lists show it.
class CCountdownRules {
public:
    static constexpr int kProtectionSeconds = 300;

    // "%M:%S" of the seconds left while left >= 0, otherwise "00:00".
    static std::u16string CountdownText(std::int64_t left);
    // Status image by the seconds since the capture: 21..25 one per minute,
    // then 26 for a claimed objective and 20 otherwise.
    static int StatusImage(std::int64_t elapsed, bool claimed);
    // The objectives list counts an objective as protected only once it has
    // been captured while tracking.
    static bool InProtection(std::int64_t elapsed, int captureCount);
    // The owner's team code for the display's timer list, negated when the
    // row's previous-owner icon minus its new-owner icon is 10 (the new
    // owner's code is the previous owner's plus one).
    static int DisplaySign(int ownerImage, int claimerImage, int owner);
    // Index into the icon strip for an objective: camps, towers, keeps and
    // castles by map, ruins on the borderlands by map and kind, blank otherwise.
    static int ObjectiveIcon(const CWvWObjective& objective);
    // The order of an objective icon when a list is sorted by type: camps,
    // towers, keeps, castles, then ruins, each kind by map; anything else last.
    static int TypeSortKey(int icon);
};

} // namespace velmora
