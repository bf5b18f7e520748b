/*
 * Checks and reads the match list and world names documents. The Is functions parse the whole text
 * as JSON to decide whether it should be read at all. The Read functions then walk the text by
 * position with a token cursor, cutting at colons, commas and closing braces and trimming quotes,
 * brackets and white space. ServiceTimeToSeconds turns each match's start and end texts into
 * seconds.
 */
#include "core/selection/MatchListReader.h"

#include "core/text/CharSet.h"
#include "core/text/JsonValue.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"

#include <ctime>

namespace velmora {

namespace {
// The reader's trim sets with white space added (pretty-printed documents).
constexpr CCharSet kKeyTrim{"[{}]\", \t\r\n"};
constexpr CCharSet kValueTrim{"\" \t\r\n"};
constexpr CCharSet kValueEnd{",}"};
constexpr CCharSet kDash{"-"};
constexpr CCharSet kT{"T"};
constexpr CCharSet kZ{"Z"};

// Reads up to the next colon and trims with the key set, so the separators left after the previous
// value, such as `}, {"id`, reduce to the bare key. A key that trims to nothing ends the read
// loops.
std::u16string_view NextKey(CTokenCursor& cursor) {
    return TrimChars(cursor.NextToken(sets::kColon), kKeyTrim);
}

// Reads up to the given separators; trimming the quotes leaves the inner text of a string value.
std::u16string_view NextValue(CTokenCursor& cursor, const CCharSet& end) {
    return TrimChars(cursor.NextToken(end), kValueTrim);
}
} // namespace

bool CMatchListReader::IsWorldNames(std::u16string_view text) {
    return CJsonValue::Parse(text).IsArrayOfSome([](const CJsonValue& world) {
        const CJsonValue id = world.Member(u"id");
        return (id.IsString() || id.IsNumber()) && world.Member(u"name").IsString();
    });
}

bool CMatchListReader::IsMatchList(std::u16string_view text) {
    const CJsonValue top = CJsonValue::Parse(text);
    // ReadMatchList skips the first key without looking at it, so only a document whose first
    // member is the match array is accepted.
    if (!CJsonValue::UnescapedEquals(top.FirstMemberName(), u"wvw_matches")) {
        return false;
    }
    return top.Member(u"wvw_matches").IsArrayOfSome([](const CJsonValue& match) {
        return match.Member(u"wvw_match_id").IsString() &&
               match.Member(u"red_world_id").IsNumber() &&
               match.Member(u"blue_world_id").IsNumber() &&
               match.Member(u"green_world_id").IsNumber() &&
               match.Member(u"start_time").IsString() && match.Member(u"end_time").IsString();
    });
}

// Each world takes two values: the id up to its comma, then, past the name key's colon, the name
// up to a comma or closing brace. Worlds past kMaxWorlds are still walked over but not kept.
std::vector<CWorldEntry> CMatchListReader::ReadWorldNames(std::u16string_view text) {
    std::vector<CWorldEntry> worlds;
    CTokenCursor cursor(text);
    std::u16string_view key = NextKey(cursor);
    while (!key.empty()) {
        CWorldEntry entry;
        entry.id = ToInt(NextValue(cursor, sets::kComma));
        cursor.NextToken(sets::kColon);
        entry.name = std::u16string(NextValue(cursor, kValueEnd));
        if (static_cast<int>(worlds.size()) < kMaxWorlds) {
            worlds.push_back(std::move(entry));
        }
        key = NextKey(cursor);
    }
    return worlds;
}

std::vector<CMatchEntry> CMatchListReader::ReadMatchList(std::u16string_view text) {
    std::vector<CMatchEntry> matches;
    CTokenCursor cursor(text);
    // Skips the top-level key, so the first NextKey lands on the first match's id key.
    cursor.NextToken(sets::kColon);
    std::u16string_view key = NextKey(cursor);
    while (!key.empty()) {
        CMatchEntry entry;
        entry.matchId = std::u16string(NextValue(cursor, sets::kComma));
        // Five values in the service's member order: red, blue and green world ids, then the start
        // and end time texts.
        std::u16string_view values[5];
        for (auto& value : values) {
            cursor.NextToken(sets::kColon);
            value = NextValue(cursor, kValueEnd);
        }
        entry.redWorld = ToInt(values[0]);
        entry.blueWorld = ToInt(values[1]);
        entry.greenWorld = ToInt(values[2]);
        entry.startText = std::u16string(values[3]);
        entry.endText = std::u16string(values[4]);
        entry.startTime = ServiceTimeToSeconds(entry.startText);
        entry.endTime = ServiceTimeToSeconds(entry.endText);
        if (static_cast<int>(matches.size()) < kMaxMatches) {
            matches.push_back(std::move(entry));
        }
        key = NextKey(cursor);
    }
    return matches;
}

TimeSec CMatchListReader::ServiceTimeToSeconds(std::u16string_view text) {
    CTokenCursor cursor(text);
    std::tm parts{};
    // Fills a tm from the fields in order: year, month, day, hour, minute, second. Because
    // tm_isdst is 0, mktime reads the tm as local standard time.
    parts.tm_year = ToInt(cursor.NextToken(kDash)) - 1900;
    parts.tm_mon = ToInt(cursor.NextToken(kDash)) - 1;
    parts.tm_mday = ToInt(cursor.NextToken(kT));
    parts.tm_hour = ToInt(cursor.NextToken(sets::kColon));
    parts.tm_min = ToInt(cursor.NextToken(sets::kColon));
    parts.tm_sec = ToInt(cursor.NextToken(kZ));
    parts.tm_isdst = 0;
    // tzset refreshes timezone, which the offset below reads.
    tzset();
    const std::time_t local = std::mktime(&parts);
    // A text that mktime cannot convert gives 0.
    if (local == static_cast<std::time_t>(-1)) {
        return 0;
    }
    // timezone: seconds west of UTC in standard time.
    const long eastHours = -timezone / 3600;
    // mktime read the UTC clock reading as local time, so the result is off by the zone's offset,
    // and adding the offset back corrects it. In UTC+1 (timezone -3600), 18:00 read as local is
    // 17:00 UTC, and adding 1 hour gives 18:00 UTC. In UTC+5:30, the division truncates 19800
    // seconds to 5 hours, which leaves the result 30 minutes early.
    return static_cast<TimeSec>(local) + static_cast<TimeSec>(eastHours) * 3600;
}

} // namespace velmora
