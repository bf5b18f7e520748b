#pragma once

#include "core/model/WvWMatch.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A match's running time as its answer gives it; 0 when not known.
struct CMatchRunningTime {
    TimeSec start = 0;
    TimeSec end = 0;
};

// Tells a match answer that is news from one that would only raise false
// alarms. Against what it holds for the same match, an answer is an older
// copy (a cached or load-balanced answer) when a score went down or an
// objective's flip time went backwards; a map on which every objective is
// neutral while the match runs is broken. Either is refused like an answer
// for another match. A claiming guild id not of the service's form is no
// claim change: the objective keeps the guild it had.
//
// Only scores and flip times are compared, so both services are judged the
// same way; the old service simply has no flip times.
class CMatchAnswerRule {
public:
    enum class EVerdict { kAccepted, kOlderCopy, kNeutralMap };

    // After this many older copies in a row the service is taken at its word:
    // the match id started a new week, or the service counts afresh.
    static constexpr int kRestartAfter = 5;

    using CMatchTimes = CMatchRunningTime;

    // Judges the snapshot read for matchId; an accepted one becomes what is
    // held for that match. Garbled guild ids are mended in the snapshot first.
    EVerdict Judge(CWvWMatch& snapshot, std::u16string_view matchId, CMatchTimes times = {});
    // Forgets what is held (another match was chosen).
    void Reset();
    // Answers refused since the rule was made.
    int Refused() const { return refused_; }
    // The last answer was accepted only as the service counting afresh after
    // kRestartAfter older copies in a row. The old service gives no running
    // time, so for it this is the sign that the match id's week has ended.
    bool CountsAfresh() const { return countsAfresh_; }

    // Hexadecimal digits and dashes, as the service writes guild ids.
    static bool IsServiceGuildId(std::u16string_view id);

private:
    struct CHeld {
        std::u16string matchId;
        TimeSec start = 0;
        std::array<std::array<std::int32_t, 3>, 5> scores{};
        ObjectiveTable objectives;
    };

    void MendGuildIds(CWvWMatch& snapshot) const;
    bool IsOlderCopy(const CWvWMatch& snapshot, TimeSec start) const;
    static bool HasNeutralMap(const CWvWMatch& snapshot, CMatchTimes times);
    void Hold(const CWvWMatch& snapshot, std::u16string_view matchId, TimeSec start);

    std::unique_ptr<CHeld> held_;
    int olderInARow_ = 0;
    int refused_ = 0;
    bool countsAfresh_ = false;
};

} // namespace velmora
