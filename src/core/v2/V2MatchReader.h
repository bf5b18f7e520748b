#pragma once

#include "core/model/GuildResolver.h"
#include "core/model/WvWMatch.h"
#include "core/v2/ObjectiveSlotRule.h"

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class CV2ObjectiveCatalogue;

// Reads the current web service's match document "/v2/wvw/matches/{id}" into
// the same snapshot the old match details document gives: scores of the
// whole match and of each map (by the map's "type"), bloodlust holders,
// owners and claiming guilds in the 76 slots (CObjectiveSlotRule), plus the
// service's id, exact flip and claim times and points per tick of each slot.
// Where a slot's battle map is not the one the shipped catalogue describes,
// its name, type and position come from the service's catalogue.
//
// A document that is not such a match (not JSON, missing or mistyped
// members, too large or too deeply built) gives no snapshot. One reader
// serves one thread; it keeps its parser's memory between reads.
class CV2MatchReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 4u << 20;
    static constexpr std::size_t kMaxMaps = 16;
    static constexpr std::size_t kMaxObjectivesPerMap = 512;
    static constexpr std::size_t kMaxBonusesPerMap = 64;

    struct CResult {
        // Null when the document is not usable; failure then says why.
        std::unique_ptr<CWvWMatch> snapshot;
        std::string failure;
        CV2SlotDiagnostic diagnostic;
        // Flip or claim times that are not service times (read as unknown).
        int badTimes = 0;
        // The match's "id" as the document gives it (empty without one), and
        // the objectives of its maps, counted whether placed in a slot or not.
        std::string matchId;
        std::size_t objectives = 0;
        // The match's "start_time" and "end_time" (0 when absent or not a time).
        TimeSec startTime = 0;
        TimeSec endTime = 0;
    };

    explicit CV2MatchReader(CObjectiveSlotRule slots);
    ~CV2MatchReader();
    CV2MatchReader(const CV2MatchReader&) = delete;
    CV2MatchReader& operator=(const CV2MatchReader&) = delete;

    // catalogue may be null: slots on another map then carry the service's id
    // as their name and the kind of the match document.
    CResult ReadDocument(std::string_view utf8, TimeSec snapshotTime, IGuildResolver& guilds,
                         const CV2ObjectiveCatalogue* catalogue = nullptr);
    CResult ReadDocument(std::u16string_view text, TimeSec snapshotTime, IGuildResolver& guilds,
                         const CV2ObjectiveCatalogue* catalogue = nullptr);

    const CObjectiveSlotRule& Slots() const { return slots_; }

private:
    CObjectiveSlotRule slots_;
    struct CParser;
    std::unique_ptr<CParser> parser_;
};

} // namespace velmora
