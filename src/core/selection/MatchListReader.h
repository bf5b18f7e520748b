#pragma once

#include "core/time/Clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One world of the world names document (id 0 marks an empty entry).
struct CWorldEntry {
    int id = 0;
    std::u16string name;
};

// One running match of the match list document.
struct CMatchEntry {
    std::u16string matchId;
    int redWorld = 0;
    int blueWorld = 0;
    int greenWorld = 0;
    TimeSec startTime = 0;
    TimeSec endTime = 0;
    std::u16string startText;
    std::u16string endText;
    // Current web service only (empty otherwise): every team and world id
    // that fights on each side ("all_worlds").
    std::vector<int> redAllWorlds;
    std::vector<int> blueAllWorlds;
    std::vector<int> greenAllWorlds;
};

// Reads the match list and world names documents by position: keys are never
// compared, values are taken in the service's member order. Missing tokens
// read as empty texts and zero ids; nothing is rejected. White space around
// keys and values is trimmed too, so pretty-printed documents read the same.
class CMatchListReader {
public:
    static constexpr int kMaxWorlds = 60;
    static constexpr int kMaxMatches = 30;

    // Whether an answer is a whole world names document: an array of one or
    // more worlds, each with an id and a name. Anything else (an error
    // document, a login page, a cut answer) is not read.
    static bool IsWorldNames(std::u16string_view text);
    // Whether an answer is a whole match list document: an object whose
    // first member is an array of one or more matches with their ids, three
    // world ids and two times.
    static bool IsMatchList(std::u16string_view text);

    // At most kMaxWorlds entries in document order.
    static std::vector<CWorldEntry> ReadWorldNames(std::u16string_view text);
    // At most kMaxMatches entries in document order.
    static std::vector<CMatchEntry> ReadMatchList(std::u16string_view text);
    // "2014-05-02T18:00:00Z" (UTC) to seconds since 1970, through the local
    // standard time and its offset truncated to whole hours: exact in
    // whole-hour zones.
    static TimeSec ServiceTimeToSeconds(std::u16string_view text);
};

} // namespace velmora
