#include "core/model/MatchDetailsReader.h"

#include "core/model/Codes.h"
#include "core/model/MatchDetailsQuickCheck.h"
#include "core/model/Words.h"
#include "core/text/JsonValue.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>

namespace velmora {

using namespace std::string_view_literals;

namespace {

#if defined(__SSE2__)
// Looks at eight code units at p. When none of them is a line break, a space,
// a tab or a backslash, tells whether they hold an odd number of double quotes
// (1) or an even one (0); otherwise -1.
int PlainBlockQuoteParity(const char16_t* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i layout = _mm_cmpeq_epi16(v, _mm_set1_epi16('\n'));
    layout = _mm_or_si128(layout, _mm_cmpeq_epi16(v, _mm_set1_epi16('\r')));
    layout = _mm_or_si128(layout, _mm_cmpeq_epi16(v, _mm_set1_epi16(' ')));
    layout = _mm_or_si128(layout, _mm_cmpeq_epi16(v, _mm_set1_epi16('\t')));
    layout = _mm_or_si128(layout, _mm_cmpeq_epi16(v, _mm_set1_epi16('\\')));
    if (_mm_movemask_epi8(layout) != 0) {
        return -1;
    }
    // One bit per code unit that is a quote; fold the bits to their parity.
    unsigned quotes =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_set1_epi16('"')))) & 0x5555u;
    quotes ^= quotes >> 8;
    quotes ^= quotes >> 4;
    quotes ^= quotes >> 2;
    return static_cast<int>(quotes & 1u);
}
#endif

// Removes every line break, and the layout white space between tokens that a
// pretty-printed document carries. Text inside strings keeps its spaces.
void RemoveLayout(std::u16string& text) {
    constexpr CCharSet kSpecial{"\r\n \t\"\\"};
    char16_t* const begin = text.data();
    const char16_t* read = begin;
    const char16_t* const end = begin + text.size();
    char16_t* write = begin;
    bool inString = false;
    while (read < end) {
#if defined(__SSE2__)
        // Copy runs of eight code units without layout at once; quotes in them
        // only flip the string state.
        while (end - read >= 8) {
            const int quotes = PlainBlockQuoteParity(read);
            if (quotes < 0) {
                break;
            }
            std::memmove(write, read, 8 * sizeof(char16_t));
            read += 8;
            write += 8;
            inString ^= quotes != 0;
        }
        if (read == end) {
            break;
        }
#endif
        const char16_t c = *read++;
        if (!kSpecial.Contains(c)) {
            *write++ = c;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            continue;
        }
        if (inString) {
            *write++ = c;
            if (c == u'\\' && read < end && *read != u'\r' && *read != u'\n') {
                *write++ = *read++; // the escaped character
            } else if (c == u'"') {
                inString = false;
            }
        } else if (c == u'"') {
            inString = true;
            *write++ = c;
        }
    }
    text.resize(static_cast<std::size_t>(write - begin));
}

// Cuts the value that starts at the cursor: a string, array or object whole
// (brackets and commas inside strings do not count), anything else up to the
// next comma or closing bracket. Like NextToken, consumes the one delimiter
// after it; `after` tells which it was (0 at the end of the text).
std::u16string_view NextValue(CTokenCursor& cursor, char16_t& after) {
    after = 0;
    const std::u16string_view text = cursor.Text();
    if (cursor.IsAtEnd() || static_cast<std::size_t>(cursor.Position()) >= text.size()) {
        cursor.SetPosition(-1);
        return {};
    }
    const std::size_t start = static_cast<std::size_t>(cursor.Position());
    std::size_t depth = 0;
    bool inString = false;
    std::size_t i = start;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (inString) {
            if (c == u'\\') {
                ++i; // the escaped code unit
            } else if (c == u'"') {
                inString = false;
            }
        } else if (c == u'"') {
            inString = true;
        } else if (c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u']' || c == u'}') {
            if (depth == 0) {
                break;
            }
            --depth;
        } else if (c == u',' && depth == 0) {
            break;
        }
    }
    if (i >= text.size()) {
        cursor.SetPosition(-1);
        return text.substr(start);
    }
    after = text[i];
    cursor.SetPosition(static_cast<std::int32_t>(i + 1));
    return text.substr(start, i - start);
}

// The three scores are the first three elements of the array; missing ones
// count 0. The whole array is consumed, however long, so a short one never
// takes the member after it.
void ReadScores(CTokenCursor& cursor, CWvWScore& record) {
    char16_t after = 0;
    std::u16string_view array = NextValue(cursor, after);
    if (!array.empty() && array.front() == u'[') {
        array.remove_prefix(1);
        if (!array.empty() && array.back() == u']') {
            array.remove_suffix(1);
        }
    }
    CTokenCursor elements(array);
    const auto red = NextValue(elements, after);
    const auto blue = NextValue(elements, after);
    const auto green = NextValue(elements, after);
    record.redScore = ToInt(red);
    record.blueScore = ToInt(blue);
    record.greenScore = ToInt(green);
}

// The members of one objective as written.
struct CObjectiveMembers {
    std::u16string_view idText;
    std::u16string_view ownerWord;
    std::u16string_view guildId;
    bool hasGuild = false;
};

// Reads the members of one objective in whatever order they come, from the
// member whose key was just cut to the end of the objective. A member not
// known is passed over whole, so its value can never take the next key.
CObjectiveMembers ReadObjectiveMembers(CTokenCursor& cursor, std::u16string_view key) {
    CObjectiveMembers members;
    for (;;) {
        char16_t after = 0;
        const auto value = NextValue(cursor, after);
        if (key == u"id"sv) {
            members.idText = value;
        } else if (key == u"owner"sv) {
            members.ownerWord = TrimChars(value, sets::kQuote);
        } else if (key == u"owner_guild"sv) {
            members.guildId = TrimChars(value, sets::kQuote);
            members.hasGuild = true;
        }
        if (after != u',') {
            return members;
        }
        key = TrimChars(cursor.NextToken(sets::kColon), sets::kMemberTrim);
    }
}

// Only the first bonus of the array is read.
int ReadBloodlustHolder(CTokenCursor& cursor) {
    const auto bonuses = cursor.NextToken(sets::kCloseBracket);
    CTokenCursor bonus(bonuses);
    const auto key = TrimChars(bonus.NextToken(sets::kColon), sets::kKeyTrim);
    const auto value =
        bonus.IsAtEnd() ? key : TrimChars(bonus.NextToken(sets::kComma), sets::kKeyTrim);
    std::u16string_view ownerWord;
    if (Contains(value, u"bloodlust"sv)) {
        bonus.NextToken(sets::kColon);
        ownerWord = TrimChars(bonus.NextToken(sets::kBraceComma), sets::kKeyTrim);
    }
    return TeamFromWord(ownerWord);
}

} // namespace

bool CMatchDetailsReader::IsMatchDetails(std::u16string_view text, std::u16string_view matchId) {
    CMatchDetailsQuickCheck quick;
    return IsMatchDetails(text, matchId, quick);
}

bool CMatchDetailsReader::IsMatchDetails(std::u16string_view text, std::u16string_view matchId,
                                         CMatchDetailsQuickCheck& quick) {
    if (const auto decided = quick.Decide(text, matchId)) {
        return *decided;
    }
    return IsMatchDetailsByGrammar(text, matchId);
}

bool CMatchDetailsReader::IsMatchDetailsByGrammar(std::u16string_view text,
                                                  std::u16string_view matchId) {
    const CJsonValue top = CJsonValue::Parse(text);
    if (!CJsonValue::UnescapedEquals(top.FirstMemberName(), u"match_id") ||
        !top.Member(u"match_id").StringEquals(matchId)) {
        return false;
    }
    std::size_t objectives = 0;
    const bool maps = top.Member(u"maps").IsArrayOfSome([&](const CJsonValue& map) {
        const CJsonValue list = map.Member(u"objectives");
        if (!map.Member(u"type").IsString() || !list.IsArray()) {
            return false;
        }
        bool whole = true;
        list.ForEachElement([&](const CJsonValue& objective) {
            ++objectives;
            whole = objective.IsObject() && !objective.Member(u"id").IsNone();
            return whole;
        });
        return whole;
    });
    return maps && objectives > 0;
}

std::unique_ptr<CWvWMatch> CMatchDetailsReader::ReadDocument(std::u16string text,
                                                             TimeSec snapshotTime,
                                                             IGuildResolver& guilds) {
    auto snapshot = std::make_unique<CWvWMatch>(snapshotTime);
    snapshot->snapshotTime = snapshotTime;
    RemoveLayout(text);

    CTokenCursor cursor(text);
    cursor.NextToken(sets::kColon); // the match id member
    cursor.NextToken(sets::kComma);

    std::u16string_view mapWord;
    // The score record of what is being read: the whole match (0) until the
    // first map type, then that map's. A map of a type not known is read
    // past and dropped, so it can never overwrite another record.
    int record = 0;
    CWvWScore dropped;
    auto scoreRecord = [&]() -> CWvWScore& {
        return record == kMapUnknown ? dropped : snapshot->scores[static_cast<std::size_t>(record)];
    };
    while (!cursor.IsAtEnd()) {
        const auto key = TrimChars(cursor.NextToken(sets::kColon), sets::kKeyTrim);

        if (key == u"scores"sv) {
            ReadScores(cursor, scoreRecord());
        }
        if (key == u"bonuses"sv) {
            scoreRecord().bloodlustHolder = ReadBloodlustHolder(cursor);
        }
        if (key == u"type"sv) {
            mapWord = TrimChars(cursor.NextToken(sets::kBraceComma), sets::kKeyTrim);
            record = MapFromWord(mapWord);
        }
        if (key == u"id"sv || key == u"owner"sv || key == u"owner_guild"sv) {
            const CObjectiveMembers members = ReadObjectiveMembers(cursor, key);
            const int id = ToInt(members.idText);
            // Only objectives that are kept cost a guild lookup.
            const bool kept = IsObjectiveId(id) && record != kMapUnknown;
            CResolvedGuild guild;
            if (kept && members.hasGuild) {
                guild = guilds.ResolveGuild(members.guildId);
            }
            if (kept) {
                CWvWObjective& objective = snapshot->objectives[static_cast<std::size_t>(id)];
                objective.map = MapFromWord(mapWord);
                objective.owner = TeamFromWord(members.ownerWord);
                objective.guildId.assign(members.guildId);
                objective.guild = std::move(guild.record);
                objective.guildName = std::move(guild.name);
                objective.guildTag = std::move(guild.tag);
                objective.UpdateHeldTime(false, 0, snapshotTime);
            }
        }
    }
    return snapshot;
}

} // namespace velmora
