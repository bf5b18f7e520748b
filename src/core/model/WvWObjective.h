#pragma once

#include "core/time/Clock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

class CGuild;

// One objective: the catalogue facts, its owner and claiming guild, and the
// time each team has held it.
class CWvWObjective {
public:
    explicit CWvWObjective(TimeSec now = 0) : since(now) {}

    // Copies every field except the capture count, which this record keeps.
    void CopyFrom(const CWvWObjective& source);
    // Explicit: start a new interval for holder. Otherwise credit the running
    // interval to its holder and start the next one for the current owner.
    void UpdateHeldTime(bool explicitStart, int newHolder, TimeSec time);
    std::u16string CaptureCountText() const;
    // Types 5..9: the ruins of the borderlands.
    bool IsRuin() const;
    // When the current owner took the objective: the service's exact flip
    // time when it has one that is not after seen, otherwise seen.
    TimeSec FlipTime(TimeSec seen) const;

    // Catalogue facts a snapshot of the current web service brings for its
    // slot (bits of snapshotFacts); the others stay as the shipped catalogue
    // set them.
    static constexpr int kSnapshotName = 1;     // name and display name
    static constexpr int kSnapshotType = 2;     // type
    static constexpr int kSnapshotPosition = 4; // x, y
    static constexpr int kSnapshotPoints = 8;   // points (the points per tick)

    int id = 0;
    int map = 0;
    int type = 0;
    int owner = 0;
    int points = 0;
    int captureCount = 0;
    std::u16string name;
    std::u16string displayName;
    std::u16string guildId;
    std::u16string guildTag;
    std::u16string guildName;
    TimeSec since = 0;
    int x = 0;
    int y = 0;
    int holder = 0;
    std::int64_t heldGreen = 0;
    std::int64_t heldBlue = 0;
    std::int64_t heldRed = 0;
    // Seconds of protection left, written by the countdown (negative once over).
    int protectionLeft = 0;
    // Set when the map should redraw this objective.
    int refresh = 0;
    // The registry record of the claiming guild, if resolved. Records are
    // shared read-only between the worker and the window.
    std::shared_ptr<CGuild> guild;
    // From the current web service only (empty and 0 otherwise): its id of
    // the objective ("1099-114"), the exact times of the last owner change
    // and of the claim (0 when unknown or unclaimed).
    std::u16string v2Id;
    TimeSec lastFlipped = 0;
    TimeSec claimedAt = 0;
    int snapshotFacts = 0;
};

using ObjectiveTable = std::array<CWvWObjective, 77>;

} // namespace velmora
