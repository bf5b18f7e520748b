#pragma once

#include "core/model/WvWMatch.h"

#include <array>
#include <optional>
#include <string>

namespace velmora {

// Notices when the service stops moving: when nothing in the match (scores,
// bloodlust, owners, guilds, flip and claim times) has changed for
// kStalePolls polls and kStaleSeconds seconds, the data is stale since its
// last change. The first snapshot that changes again ends the stale period; it
// is a catch-up burst, in which flips older than the protection time are old
// news: they go into the lists and the log but raise no popup or sound.
// Time comes in as the snapshots' processing time.
class CStaleDataRule {
public:
    static constexpr int kStalePolls = 3;
    static constexpr TimeSec kStaleSeconds = 120;

    // One polled snapshot, processed at now.
    void Observe(const CWvWMatch& snapshot, TimeSec now);
    void Reset();

    bool IsStale() const;
    // When the match last changed (the first snapshot counts as a change);
    // 0 before any snapshot.
    TimeSec LastChange() const { return lastChange_; }
    // The latest snapshot ended a stale period.
    bool IsCatchUp() const { return catchUp_; }
    // A flip of the latest snapshot whose service flip time is at least the
    // protection time before now, in a catch-up burst.
    bool IsQuietFlip(TimeSec lastFlipped, TimeSec now) const;
    // "No change from the service since HH:MM" (local time) while stale,
    // otherwise empty.
    std::u16string StatusText() const;

private:
    // What counts as the match's state.
    struct CState {
        std::array<std::array<std::int32_t, 4>, 5> scores{};
        std::array<int, 77> owners{};
        std::array<std::u16string, 77> guilds{};
        std::array<TimeSec, 77> flips{};
        std::array<TimeSec, 77> claims{};
        bool operator==(const CState&) const = default;
    };
    static CState StateOf(const CWvWMatch& snapshot);

    std::optional<CState> last_;
    TimeSec lastChange_ = 0;
    int unchangedPolls_ = 0;
    TimeSec latest_ = 0;
    bool catchUp_ = false;
};

} // namespace velmora
