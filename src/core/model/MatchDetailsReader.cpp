#include "core/model/MatchDetailsReader.h"

#include "core/model/Codes.h"
#include "core/model/Words.h"
#include "core/text/TextOps.h"
#include "core/text/TokenCursor.h"

namespace velmora {

namespace {

// Removes every line break, and the layout white space between tokens that a
// pretty-printed document carries. Text inside strings keeps its spaces.
void RemoveLayout(std::u16string& text) {
    std::size_t out = 0;
    bool inString = false;
    bool escaped = false;
    for (const char16_t c : text) {
        if (c == u'\r' || c == u'\n') {
            continue;
        }
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == u'\\') {
                escaped = true;
            } else if (c == u'"') {
                inString = false;
            }
        } else if (c == u'"') {
            inString = true;
        } else if (c == u' ' || c == u'\t') {
            continue;
        }
        text[out++] = c;
    }
    text.resize(out);
}

int ScoreIndex(std::u16string_view mapWord) {
    const int map = MapFromWord(mapWord);
    return map == kMapUnknown ? 0 : map;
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
    if (Contains(value, u"bloodlust")) {
        bonus.NextToken(sets::kColon);
        ownerWord = TrimChars(bonus.NextToken(sets::kBraceComma), sets::kKeyTrim);
    }
    return TeamFromWord(ownerWord);
}

} // namespace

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
    while (!cursor.IsAtEnd()) {
        if (cutKey) {
            key = cursor.NextToken(sets::kColon);
        }
        key = TrimChars(key, sets::kKeyTrim);
        cutKey = true;

        if (key == u"scores") {
            ReadScores(cursor, snapshot->scores[static_cast<std::size_t>(ScoreIndex(mapWord))]);
        }
        if (key == u"bonuses") {
            const int holder = ReadBloodlustHolder(cursor);
            snapshot->scores[static_cast<std::size_t>(ScoreIndex(mapWord))].bloodlustHolder =
                holder;
        }
        if (key == u"type") {
            mapWord = TrimChars(cursor.NextToken(sets::kBraceComma), sets::kKeyTrim);
        }
        if (key == u"id") {
            const auto idText = cursor.NextToken(sets::kObjectiveValue);
            std::u16string_view ownerWord;
            std::u16string_view guildId;
            CResolvedGuild guild;
            key = TrimChars(cursor.NextToken(sets::kColon), sets::kMemberTrim);
            if (key == u"owner") {
                ownerWord = TrimChars(cursor.NextToken(sets::kObjectiveValue), sets::kQuote);
                key = TrimChars(cursor.NextToken(sets::kColon), sets::kMemberTrim);
                if (key == u"owner_guild") {
                    guildId = TrimChars(cursor.NextToken(sets::kObjectiveValue), sets::kQuote);
                    guild = guilds.ResolveGuild(guildId);
                } else {
                    cutKey = false;
                }
            } else {
                cutKey = false;
            }
            const int id = ToInt(idText);
            if (IsObjectiveId(id)) {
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
