#include "core/model/MatchDetailsReader.h"

#include "core/model/Codes.h"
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

void ReadScores(CTokenCursor& cursor, CWvWScore& record) {
    const auto red = cursor.NextToken(sets::kScoreArray);
    const auto blue = cursor.NextToken(sets::kScoreArray);
    const auto green = cursor.NextToken(sets::kScoreArray);
    record.redScore = ToInt(red);
    record.blueScore = ToInt(blue);
    record.greenScore = ToInt(green);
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

    bool cutKey = true;
    std::u16string_view key;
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
        if (cutKey) {
            key = cursor.NextToken(sets::kColon);
        }
        key = TrimChars(key, sets::kKeyTrim);
        cutKey = true;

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
        if (key == u"id"sv) {
            const auto idText = cursor.NextToken(sets::kObjectiveValue);
            const int id = ToInt(idText);
            // Only objectives that are kept cost a guild lookup.
            const bool kept = IsObjectiveId(id) && record != kMapUnknown;
            std::u16string_view ownerWord;
            std::u16string_view guildId;
            CResolvedGuild guild;
            key = TrimChars(cursor.NextToken(sets::kColon), sets::kMemberTrim);
            if (key == u"owner"sv) {
                ownerWord = TrimChars(cursor.NextToken(sets::kObjectiveValue), sets::kQuote);
                key = TrimChars(cursor.NextToken(sets::kColon), sets::kMemberTrim);
                if (key == u"owner_guild"sv) {
                    guildId = TrimChars(cursor.NextToken(sets::kObjectiveValue), sets::kQuote);
                    if (kept) {
                        guild = guilds.ResolveGuild(guildId);
                    }
                } else {
                    cutKey = false;
                }
            } else {
                cutKey = false;
            }
            if (kept) {
                CWvWObjective& objective = snapshot->objectives[static_cast<std::size_t>(id)];
                objective.map = MapFromWord(mapWord);
                objective.owner = TeamFromWord(ownerWord);
                objective.guildId.assign(guildId);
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
