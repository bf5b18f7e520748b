/*
 * Checks CMatchDetailsReader::ReadDocument, which turns match details text into a CWvWMatch
 * snapshot. Whole-match scores go in record 0, and each known map's scores and bloodlust holder go
 * in the record of its map code. Objectives 1 to 76 get a map, an owner and a guild, with names
 * and tags from an IGuildResolver. Hand-written documents pin single rules. ExpectedFromJson reads
 * the same text with nlohmann::json into CExpected, and the parameterised suite compares every
 * recorded fixture, and relayouts of it, against that reading.
 */
#include "core/model/MatchDetailsReader.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace velmora {
namespace {

// Reads with CIdOnlyGuildResolver; time becomes the snapshot time, 1000 unless given.
std::unique_ptr<CWvWMatch> Read(std::u16string_view text, TimeSec time = 1000) {
    CIdOnlyGuildResolver guilds;
    return CMatchDetailsReader::ReadDocument(std::u16string(text), time, guilds);
}

TEST(MatchDetailsReader, TopLevelScoresLandInRecordZero) {
    // Score arrays list red, blue and green in that order, so 100, 200, 300 land as red, blue,
    // green of record 0.
    const auto match = Read(u"{\"match_id\":\"1-2\",\"scores\":[100,200,300],\"maps\":[]}");
    EXPECT_EQ(match->scores[0].redScore, 100);
    EXPECT_EQ(match->scores[0].blueScore, 200);
    EXPECT_EQ(match->scores[0].greenScore, 300);
}

TEST(MatchDetailsReader, MapScoresAndBloodlustGoToTheRecordOfTheMapType) {
    // BlueHome fills record 2, RedHome record 3 and Center record 4. Moon is no known type, and
    // its scores and bloodlust must land nowhere.
    const auto match =
        Read(u"{\"match_id\":\"1-2\",\"scores\":[1,1,1],\"maps\":["
             u"{\"type\":\"BlueHome\",\"scores\":[1,2,3],\"objectives\":[],\"bonuses\":[]},"
             u"{\"type\":\"RedHome\",\"scores\":[4,5,6],\"objectives\":[],"
             u"\"bonuses\":[{\"type\":\"bloodlust\",\"owner\":\"Red\"}]},"
             u"{\"type\":\"Center\",\"scores\":[7,8,9],\"objectives\":[],\"bonuses\":[]},"
             u"{\"type\":\"Moon\",\"scores\":[42,43,44],\"objectives\":[],"
             u"\"bonuses\":[{\"type\":\"bloodlust\",\"owner\":\"Blue\"}]}]}");
    EXPECT_EQ(match->scores[2].redScore, 1);
    EXPECT_EQ(match->scores[2].greenScore, 3);
    EXPECT_EQ(match->scores[2].bloodlustHolder, 0) << "an empty bonuses array";
    EXPECT_EQ(match->scores[3].blueScore, 5);
    EXPECT_EQ(match->scores[3].bloodlustHolder, kTeamRed);
    EXPECT_EQ(match->scores[4].redScore, 7);
    // A map of an unknown type never reaches the whole-match record.
    EXPECT_EQ(match->scores[0].redScore, 1);
    EXPECT_EQ(match->scores[0].bloodlustHolder, 0);
}

// A map whose type is not known is read past whole: its scores, bonus,
// objectives and guilds are dropped, and the maps after it read as usual.
TEST(MatchDetailsReader, AMapOfAnUnknownTypeIsSkipped) {
    // Records every guild id the reader asks about, so the skipped map's claim can be seen never
    // to be looked up.
    struct CAskedResolver : IGuildResolver {
        std::vector<std::u16string> asked;
        CResolvedGuild ResolveGuild(std::u16string_view id) override {
            asked.emplace_back(id);
            return {};
        }
    };
    // Unknown in four ways: an unlisted word, an empty string, a known word in the wrong case, and
    // a number where a string belongs.
    for (const std::u16string_view unknownType : {u"\"Moon\"", u"\"\"", u"\"center\"", u"7"}) {
        SCOPED_TRACE(ToUtf8(unknownType));
        const std::u16string text =
            u"{\"match_id\":\"1-2\",\"scores\":[10,20,30],\"maps\":["
            u"{\"type\":\"RedHome\",\"scores\":[4,5,6],\"objectives\":[{\"id\":40,\"owner\":"
            u"\"Red\"}],\"bonuses\":[]},"
            u"{\"type\":" +
            std::u16string(unknownType) +
            u",\"scores\":[42,43,44],\"objectives\":[{\"id\":5,\"owner\":\"Blue\","
            u"\"owner_guild\":\"AAAA\"},{\"id\":40,\"owner\":\"Green\"}],"
            u"\"bonuses\":[{\"type\":\"bloodlust\",\"owner\":\"Blue\"}]},"
            u"{\"type\":\"Center\",\"scores\":[7,8,9],\"objectives\":[{\"id\":6,\"owner\":"
            u"\"Green\",\"owner_guild\":\"BBBB\"}],\"bonuses\":[]}]}";
        CAskedResolver guilds;
        const auto match = CMatchDetailsReader::ReadDocument(text, 1000, guilds);
        EXPECT_EQ(match->scores[0].redScore, 10);
        EXPECT_EQ(match->scores[0].greenScore, 30);
        EXPECT_EQ(match->scores[0].bloodlustHolder, 0);
        // No map record takes the skipped map's 42 or its Blue bloodlust.
        for (std::size_t map = 1; map <= 4; ++map) {
            EXPECT_NE(match->scores[map].redScore, 42) << map;
            EXPECT_EQ(match->scores[map].bloodlustHolder, 0) << map;
        }
        EXPECT_EQ(match->scores[3].redScore, 4);
        EXPECT_EQ(match->scores[4].blueScore, 8);
        // Objective 5 appears only on the skipped map, so it stays unowned.
        EXPECT_EQ(match->objectives[5].owner, kTeamNone);
        EXPECT_EQ(match->objectives[40].owner, kTeamRed) << "not overwritten by the skipped map";
        EXPECT_EQ(match->objectives[6].owner, kTeamGreen);
        // Only BBBB from the Center map; AAAA sits on the skipped map and is never asked for.
        EXPECT_EQ(guilds.asked, std::vector<std::u16string>{u"BBBB"});
    }
}

TEST(MatchDetailsReader, ObjectiveWithoutGuildLetsTheNextIdBeReadFromTheCutKey) {
    const auto match = Read(u"{\"match_id\":\"1-2\",\"maps\":[{\"type\":\"Center\","
                            u"\"objectives\":[{\"id\":7,\"owner\":\"Green\"},"
                            u"{\"id\":8,\"owner\":\"Red\",\"owner_guild\":\"AB-12\"},"
                            u"{\"id\":9,\"owner\":\"Neutral\"}]}]}");
    // Objective 7 has no owner_guild, so its guild id stays empty, while objective 8 right after
    // it keeps its id exactly as written.
    EXPECT_EQ(match->objectives[7].owner, kTeamGreen);
    EXPECT_EQ(match->objectives[7].guildId, u"");
    EXPECT_EQ(match->objectives[7].map, kMapCenter);
    EXPECT_EQ(match->objectives[8].owner, kTeamRed);
    EXPECT_EQ(match->objectives[8].guildId, u"AB-12");
    EXPECT_EQ(match->objectives[9].owner, kTeamNone);
    EXPECT_EQ(match->objectives[9].map, kMapCenter);
    // Objective 9 takes since from the read time passed in, 1000 here.
    EXPECT_EQ(match->objectives[9].since, 1000);
}

TEST(MatchDetailsReader, IdsOutsideOneToSeventySixAreIgnored) {
    const auto match = Read(u"{\"match_id\":\"1-2\",\"maps\":[{\"type\":\"Center\","
                            u"\"objectives\":[{\"id\":0,\"owner\":\"Green\"},"
                            u"{\"id\":77,\"owner\":\"Red\"},{\"id\":76,\"owner\":\"Blue\"}]}]}");
    // Neither id 0 nor id 77 writes a slot, so slot 0 keeps its default owner and only 76 is read.
    EXPECT_EQ(match->objectives[0].owner, 0);
    EXPECT_EQ(match->objectives[76].owner, kTeamBlue);
}

TEST(MatchDetailsReader, ClaimedObjectiveCarriesWhatTheResolverKnows) {
    struct CFakeResolver : IGuildResolver {
        std::vector<std::u16string> asked;
        CResolvedGuild ResolveGuild(std::u16string_view id) override {
            asked.emplace_back(id);
            // The resolver's first member is left null; the test checks only that name and tag are
            // copied onto the objective.
            return {nullptr, u"Valour Of The Forsaken", u"VOTF"};
        }
    } guilds;
    const auto match = CMatchDetailsReader::ReadDocument(
        u"{\"match_id\":\"1-2\",\"maps\":[{\"type\":\"GreenHome\",\"objectives\":["
        u"{\"id\":46,\"owner\":\"Red\",\"owner_guild\":\"E27EB3AA\"}]}]}",
        5, guilds);
    // Asked exactly once, with the id as the document writes it.
    ASSERT_EQ(guilds.asked.size(), 1u);
    EXPECT_EQ(guilds.asked[0], u"E27EB3AA");
    EXPECT_EQ(match->objectives[46].guildId, u"E27EB3AA");
    EXPECT_EQ(match->objectives[46].guildName, u"Valour Of The Forsaken");
    EXPECT_EQ(match->objectives[46].guildTag, u"VOTF");
}

TEST(MatchDetailsReader, DocumentWithoutObjectivesStillGivesASnapshot) {
    // A text with no maps member, one that is not JSON, one cut short after the brace, and a bare
    // fragment: each still yields a snapshot, with every objective unowned and on no map.
    for (const std::u16string_view text :
         {std::u16string_view(u"{\"match_id\":\"1-2\",\"scores\":[5,6,7]}"),
          std::u16string_view(u"not a document at all"), std::u16string_view(u"{"),
          std::u16string_view(u"\"scores\":[")}) {
        const auto match = Read(text);
        ASSERT_NE(match, nullptr);
        for (int id = 1; id <= 76; ++id) {
            EXPECT_EQ(match->objectives[static_cast<std::size_t>(id)].owner, 0);
            EXPECT_EQ(match->objectives[static_cast<std::size_t>(id)].map, 0);
        }
    }
}

TEST(MatchDetailsReader, SameDocumentTwiceDiffersOnlyInTheSnapshotTime) {
    const std::u16string text = CUtf8Decoder::Decode(test::ReadFixture("match_details-02.json"));
    // Two readings of one fixture at 100 and 160. Scores and owners must not depend on the read
    // time, only snapshotTime does.
    const auto first = Read(text, 100);
    const auto second = Read(text, 160);
    EXPECT_EQ(first->snapshotTime, 100);
    EXPECT_EQ(second->snapshotTime, 160);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(first->scores[static_cast<std::size_t>(i)].redScore,
                  second->scores[static_cast<std::size_t>(i)].redScore);
    }
    for (int id = 1; id <= 76; ++id) {
        EXPECT_EQ(first->objectives[static_cast<std::size_t>(id)].owner,
                  second->objectives[static_cast<std::size_t>(id)].owner);
    }
}

// What a real JSON parser reads from a match details document, in the
// snapshot's terms.
struct CExpected {
    // Record 0 is the whole match and 1 to 4 are map codes; each triple is red, blue, green.
    int scores[5][3] = {};
    // Team code of the bloodlust holder per record, 0 for none.
    int bloodlust[5] = {};
    std::map<int, std::pair<int, int>> owners; // id -> (map, owner)
    // id -> owner_guild as written, empty when the objective has none.
    std::map<int, std::string> guilds;
};

// Copies at most the first three entries, and a shorter array leaves the rest at their zero start.
// get<int> throws on an entry that is not a number, so this reading needs numeric scores.
void ReadTriple(const nlohmann::json& array, int (&into)[3]) {
    for (int i = 0; i < 3 && i < static_cast<int>(array.size()); ++i) {
        into[i] = array[static_cast<std::size_t>(i)].get<int>();
    }
}

// The service's words and the codes they stand for, written out here rather
// than taken from the reader's own tables.
int MapCode(const std::string& type) {
    static const std::map<std::string, int> kMaps = {
        {"GreenHome", 1}, {"BlueHome", 2}, {"RedHome", 3}, {"Center", 4}};
    const auto found = kMaps.find(type);
    return found == kMaps.end() ? -1 : found->second;
}
// Any other word, Neutral or an empty owner included, gives 0.
int TeamCode(const std::string& word) {
    static const std::map<std::string, int> kTeams = {{"Green", 1}, {"Blue", 2}, {"Red", 3}};
    const auto found = kTeams.find(word);
    return found == kTeams.end() ? 0 : found->second;
}

// Builds the expected snapshot from a full JSON parse. Top-level scores go to record 0, each map's
// scores and first bonus to its code's record, and each objective 1 to 76 to owners and guilds. at
// throws on a missing member, so every document fed here needs top-level scores and per-map type,
// scores and objectives.
CExpected ExpectedFromJson(const std::string& bytes) {
    const auto doc = nlohmann::json::parse(bytes);
    CExpected expected;
    ReadTriple(doc.at("scores"), expected.scores[0]);
    for (const auto& map : doc.at("maps")) {
        const int code = MapCode(map.at("type").get<std::string>());
        const int index = code < 0 ? 0 : code;
        ReadTriple(map.at("scores"), expected.scores[index]);
        if (map.contains("bonuses") && !map["bonuses"].empty()) {
            // Only the first bonus counts, and only when it is the bloodlust
            // bonus as the service writes it (lower case).
            const auto& bonus = map["bonuses"][0];
            // A case-sensitive substring search: bloodlust anywhere in the type matches, while
            // Bloodlust in capitals does not and leaves the holder at 0.
            if (bonus.value("type", "").find("bloodlust") != std::string::npos) {
                expected.bloodlust[index] = TeamCode(bonus.value("owner", ""));
            } else {
                expected.bloodlust[index] = 0;
            }
        }
        for (const auto& objective : map.at("objectives")) {
            const int id = objective.at("id").get<int>();
            if (id < 1 || id > 76) {
                continue; // the snapshot has slots for 1..76 only
            }
            // A later map that lists the same id overwrites the earlier entry.
            expected.owners[id] = {code, TeamCode(objective.value("owner", ""))};
            expected.guilds[id] = objective.value("owner_guild", "");
        }
    }
    return expected;
}

// Parameterised over fixture file names.
class RecordedMatchDetails : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedMatchDetails, SnapshotEqualsWhatAJsonParserReads) {
    const std::string bytes = test::ReadFixture(GetParam());
    // Stops on an empty fixture before parse is handed empty text.
    ASSERT_FALSE(bytes.empty());
    const CExpected expected = ExpectedFromJson(bytes);
    const auto match = Read(CUtf8Decoder::Decode(bytes));

    for (int index = 0; index < 5; ++index) {
        const CWvWScore& score = match->scores[static_cast<std::size_t>(index)];
        EXPECT_EQ(score.redScore, expected.scores[index][0]) << "record " << index;
        EXPECT_EQ(score.blueScore, expected.scores[index][1]) << "record " << index;
        EXPECT_EQ(score.greenScore, expected.scores[index][2]) << "record " << index;
        EXPECT_EQ(score.bloodlustHolder, expected.bloodlust[index]) << "record " << index;
    }
    // Every slot from 1 to 76 is checked, so ids the JSON never names must read as map 0, owner 0
    // and no guild.
    for (int id = 1; id <= 76; ++id) {
        const CWvWObjective& objective = match->objectives[static_cast<std::size_t>(id)];
        const auto found = expected.owners.find(id);
        const auto [map, owner] = found == expected.owners.end() ? std::pair{0, 0} : found->second;
        EXPECT_EQ(objective.map, map) << "objective " << id;
        EXPECT_EQ(objective.owner, owner) << "objective " << id;
        const auto guild = expected.guilds.find(id);
        // guildId is UTF-16, and ToUtf8 gives the bytes nlohmann hands back for comparison.
        EXPECT_EQ(ToUtf8(objective.guildId), guild == expected.guilds.end() ? "" : guild->second)
            << "objective " << id;
    }
}

// The same document laid out otherwise reads the same: pretty-printed (line
// breaks and spaces everywhere) and compact behind 0 to 8 leading spaces, so
// that every part of it is read both in blocks and one code unit at a time.
TEST_P(RecordedMatchDetails, AnyLayoutReadsWhatAJsonParserReads) {
    const std::string bytes = test::ReadFixture(GetParam());
    ASSERT_FALSE(bytes.empty());
    const CExpected expected = ExpectedFromJson(bytes);
    // ordered_json keeps members in the fixture's order when dumped, so only whitespace differs
    // between layouts.
    const auto document = nlohmann::ordered_json::parse(bytes);
    // A two-space indent and a one-tab indent pretty print.
    std::vector<std::string> layouts = {document.dump(2), document.dump(4, '\t')};
    // Nine compact layouts, shifted by 0 to 8 leading spaces.
    for (std::size_t spaces = 0; spaces <= 8; ++spaces) {
        layouts.push_back(std::string(spaces, ' ') + document.dump());
    }
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE("layout " + std::to_string(i));
        const auto match = Read(CUtf8Decoder::Decode(layouts[i]));
        for (int index = 0; index < 5; ++index) {
            const CWvWScore& score = match->scores[static_cast<std::size_t>(index)];
            EXPECT_EQ(score.redScore, expected.scores[index][0]) << "record " << index;
            EXPECT_EQ(score.blueScore, expected.scores[index][1]) << "record " << index;
            EXPECT_EQ(score.greenScore, expected.scores[index][2]) << "record " << index;
            EXPECT_EQ(score.bloodlustHolder, expected.bloodlust[index]) << "record " << index;
        }
        // Only the ids the JSON names are checked in each layout.
        for (const auto& [id, mapAndOwner] : expected.owners) {
            const CWvWObjective& objective = match->objectives[static_cast<std::size_t>(id)];
            EXPECT_EQ(objective.map, mapAndOwner.first) << "objective " << id;
            EXPECT_EQ(objective.owner, mapAndOwner.second) << "objective " << id;
            EXPECT_EQ(ToUtf8(objective.guildId), expected.guilds.at(id)) << "objective " << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RecordedMatchDetails,
                         ::testing::ValuesIn(test::FixtureNames("match_details-")),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores.
                             // match_details-01.json is cut at its first dot to match_details-01,
                             // and the dash then becomes an underscore: match_details_01.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             for (char& c : name) {
                                 if (c == '-') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// The 2021 recording names its bonus "Bloodlust": the reader looks for the
// service's lower-case word, so these maps have no bloodlust holder although
// a JSON reading shows an owner. The comparison above encodes that rule; this
// test makes sure the recording really exercises it.
TEST(MatchDetailsReader, CapitalisedBloodlustBonusIsNotTheServicesWord) {
    const std::string bytes = test::ReadFixture("match_details-11.json");
    const auto doc = nlohmann::json::parse(bytes);
    bool capitalised = false;
    for (const auto& map : doc.at("maps")) {
        for (const auto& bonus : map.value("bonuses", nlohmann::json::array())) {
            // True once any bonus type is exactly Bloodlust; a map without bonuses counts as an
            // empty list.
            capitalised |= bonus.value("type", "") == "Bloodlust";
        }
    }
    // Without a capitalised bonus in this recording, the checks below would prove nothing about
    // that rule.
    ASSERT_TRUE(capitalised);
    const auto match = Read(CUtf8Decoder::Decode(bytes));
    // Every record, the whole-match one included, must show no holder.
    for (const auto& score : match->scores) {
        EXPECT_EQ(score.bloodlustHolder, 0);
    }
}

TEST(MatchDetailsReader, LayoutSpacesOutsideStringsAreIgnoredInsideKept) {
    const auto match =
        Read(u"{ \"match_id\" : \"1-2\" ,\r\n \"scores\" : [ 1 ,\n 2 , 3 ] ,"
             u" \"maps\" : [ { \"type\" : \"Center\" , \"objectives\" : [ "
             u"{ \"id\" : 3 , \"owner\" : \"Blue\" , \"owner_guild\" : \"A B\" } ] } ] }",
             7);
    // Spaces and line breaks around every token, inside the score array too, still give blue 2.
    EXPECT_EQ(match->scores[0].blueScore, 2);
    EXPECT_EQ(match->objectives[3].owner, kTeamBlue);
    // The space inside the guild string is part of the id and is kept.
    EXPECT_EQ(match->objectives[3].guildId, u"A B");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Escapes inside strings: an escaped quote does not end the string, so the
// spaces after it are kept, wherever it falls among the blocks the reader
// copies at once (the leading spaces move it along).
TEST(MatchDetailsReader, EscapedQuotesAndBackslashesKeepTheStringOpen) {
    // Each guild id is written with JSON escapes and must come back exactly as written,
    // backslashes included.
    const struct {
        const char16_t* written; // the guild id as the document writes it
        const char16_t* read;
    } cases[] = {
        {u"A\\\" B", u"A\\\" B"},
        {u"A\\\\ B", u"A\\\\ B"},
        {u"\\\"  x", u"\\\"  x"},
        {u"AB-12", u"AB-12"},
    };
    for (const auto& c : cases) {
        for (std::size_t spaces = 0; spaces <= 8; ++spaces) {
            SCOPED_TRACE(ToUtf8(c.written) + " behind " + std::to_string(spaces));
            const auto match =
                Read(std::u16string(spaces, u' ') +
                     u"{\"match_id\":\"1-2\",\"maps\":[{\"type\":\"Center\",\"objectives\":["
                     u"{\"id\":8,\"owner\":\"Red\",\"owner_guild\":\"" +
                     c.written + u"\"},{\"id\":9,\"owner\":\"Blue\"}]}]}");
            // Kept raw, with no unescaping: u"A\\\" B" is the five units A, backslash, quote,
            // space, B, and all five come back.
            EXPECT_EQ(match->objectives[8].guildId, c.read);
            EXPECT_EQ(match->objectives[8].owner, kTeamRed);
            // Objective 9 still reads Blue, so the guild string ended at the unescaped quote and
            // not at the escaped one.
            EXPECT_EQ(match->objectives[9].owner, kTeamBlue);
        }
    }
}

// Line breaks go wherever they are, even after a backslash inside a string:
// the document reads as if they had never been there.
TEST(MatchDetailsReader, ALineBreakAfterABackslashReadsAsIfItWereNotThere) {
    // The head stops on a backslash inside the guild string, so the break is inserted right after
    // it.
    const std::u16string head =
        u"{\"match_id\":\"1-2\",\"scores\":[4,5,6],\"maps\":[{\"type\":\"Center\","
        u"\"objectives\":[{\"id\":8,\"owner\":\"Red\",\"owner_guild\":\"A\\";
    const std::u16string tail = u"B C\"},{\"id\":9,\"owner\":\"Blue\"}]}]}";
    // Reference reading of the same text with no break at all.
    const auto without = Read(head + tail);
    // A single LF, a CR LF, and two LFs.
    for (const std::u16string breakText : {u"\n", u"\r\n", u"\n\n"}) {
        for (std::size_t spaces = 0; spaces <= 8; ++spaces) {
            SCOPED_TRACE(std::to_string(breakText.size()) + " behind " + std::to_string(spaces));
            const auto with = Read(std::u16string(spaces, u' ') + head + breakText + tail);
            EXPECT_EQ(with->objectives[8].guildId, without->objectives[8].guildId);
            EXPECT_EQ(with->objectives[8].owner, kTeamRed);
            EXPECT_EQ(with->objectives[9].owner, without->objectives[9].owner);
            EXPECT_EQ(with->scores[0].greenScore, 6);
        }
    }
    // The reference reading must itself reach objective 9, or the comparisons above could match
    // two failed reads.
    EXPECT_EQ(without->objectives[9].owner, kTeamBlue);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Score arrays one short, too long or holding no numbers: what is missing or
// no number counts 0, and the maps after them are read as written.
TEST(MatchDetailsReader, ShortOrNonNumericScoreArrays) {
    // Worked rows: 2.9 reads as 2; the string "3", null, true and false read as 0; and a fourth
    // entry is dropped.
    const struct {
        const char16_t* scores;
        int red;
        int blue;
        int green;
    } cases[] = {
        {u"[1,2]", 1, 2, 0},
        {u"[\"a\",2,3]", 0, 2, 3},
        {u"[1,null,3]", 1, 0, 3},
        {u"[1,2,3,4]", 1, 2, 3},
        {u"[-5,2.9,\"3\"]", -5, 2, 0},
        {u"[true,false,7]", 0, 0, 7},
        {u"[1]", 1, 0, 0},
        {u"[]", 0, 0, 0},
    };
    // Each row changes only the top-level scores, so Center's 7, 8, 9 and objective 9 after them
    // must read unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.scores));
        const auto match =
            Read(u"{\"match_id\":\"1-2\",\"scores\":" + std::u16string(c.scores) +
                 u",\"maps\":[{\"type\":\"Center\",\"scores\":[7,8,9],\"objectives\":["
                 u"{\"id\":9,\"owner\":\"Blue\"}],\"bonuses\":[]}]}");
        EXPECT_EQ(match->scores[0].redScore, c.red);
        EXPECT_EQ(match->scores[0].blueScore, c.blue);
        EXPECT_EQ(match->scores[0].greenScore, c.green);
        EXPECT_EQ(match->scores[kMapCenter].redScore, 7);
        EXPECT_EQ(match->scores[kMapCenter].greenScore, 9);
        EXPECT_EQ(match->objectives[9].owner, kTeamBlue);
    }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// A map's score array of any length, or with brackets inside its values, ends
// where the array ends: the map's type, objectives and bonus after it, and the
// next map, read as written.
TEST(MatchDetailsReader, MapScoreArraysEndWhereTheArrayEnds) {
    // A string holding ] does not end the array, so ["]",1,2] gives 0, 1, 2. A nested array or
    // object fills a slot with 0, so [[1,2],3,{"a":4}] gives red 0, blue 3, green 0.
    const struct {
        const char16_t* scores;
        int red;
        int blue;
        int green;
    } cases[] = {
        {u"[1]", 1, 0, 0},       {u"[]", 0, 0, 0},          {u"[1,2]", 1, 2, 0},
        {u"[1,2,3,4]", 1, 2, 3}, {u"[\"]\",1,2]", 0, 1, 2}, {u"[[1,2],3,{\"a\":4}]", 0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.scores));
        const auto match =
            Read(u"{\"match_id\":\"1-2\",\"scores\":[11,12,13],\"maps\":[{\"type\":\"Center\","
                 u"\"scores\":" +
                 std::u16string(c.scores) +
                 u",\"objectives\":[{\"id\":9,\"owner\":\"Blue\"},{\"id\":10,\"owner\":\"Red\"}],"
                 u"\"bonuses\":[{\"type\":\"bloodlust\",\"owner\":\"Green\"}]},"
                 u"{\"type\":\"RedHome\",\"scores\":[4,5,6],\"objectives\":[],\"bonuses\":[]}]}");
        EXPECT_EQ(match->scores[kMapCenter].redScore, c.red);
        EXPECT_EQ(match->scores[kMapCenter].blueScore, c.blue);
        EXPECT_EQ(match->scores[kMapCenter].greenScore, c.green);
        // The Green bloodlust written after the objectives must still be found once the scores
        // have been read past.
        EXPECT_EQ(match->scores[kMapCenter].bloodlustHolder, kTeamGreen);
        EXPECT_EQ(match->scores[0].redScore, 11);
        EXPECT_EQ(match->scores[0].greenScore, 13);
        // The next map's own record, RedHome, reads its 4, 5, 6.
        EXPECT_EQ(match->scores[kMapRed].blueScore, 5);
        EXPECT_EQ(match->objectives[9].owner, kTeamBlue);
        EXPECT_EQ(match->objectives[9].map, kMapCenter);
        EXPECT_EQ(match->objectives[10].owner, kTeamRed);
    }
}

// Objectives whose members come in another order than the service's, or
// with members the reader does not know (of any kind, holding brackets,
// commas or objective-like members), read as a JSON parser reads them, and
// so does the objective after them. Compact and pretty-printed alike.
TEST(MatchDetailsReader, ObjectiveMembersInAnyOrderReadAsAJsonParserReads) {
    // Objective 5 carries the variation and objective 6 always follows. The nested x member names
    // owner Blue and id 7 and must not count as an objective. A member named guild is not
    // owner_guild, so it leaves no guild.
    const char* const cases[] = {
        R"({"id":5,"guild":"G1","owner":"Red"},{"id":6,"owner":"Blue"})",
        R"({"id":5,"extra":1,"owner":"Red","owner_guild":"G2"},{"id":6,"owner":"Blue","owner_guild":"G3"})",
        R"({"id":5,"owner":"Red","extra":true,"owner_guild":"G2"},{"id":6,"owner":"Blue"})",
        R"({"id":5,"owner":"Red","owner_guild":"G2","extra":null},{"id":6,"owner":"Blue"})",
        R"({"id":5,"owner_guild":"G2","owner":"Green"},{"id":6,"owner":"Blue"})",
        R"({"id":5,"at":[1,[2,3]],"x":{"owner":"Blue","id":7},"owner":"Red"},{"id":6,"owner":"Green"})",
        R"({"id":5,"name":"a,b}]c:d","owner":"Red"},{"id":6,"owner":"Blue"})",
        R"({"id":5,"owner_guild":"G,2","owner":"Red"},{"id":6,"owner":"Blue"})",
        R"({"owner":"Red","id":5,"owner_guild":"G2"},{"id":6,"owner":"Blue"})",
        R"({"id":5},{"id":6,"owner":"Blue"},{"id":7,"owner":"Green","owner_guild":"G4"})",
    };
    for (const char* objectives : cases) {
        SCOPED_TRACE(objectives);
        const std::string bytes =
            std::string(R"({"match_id":"1-2","scores":[1,2,3],"maps":[{"type":"BlueHome",)") +
            R"("scores":[4,5,6],"objectives":[)" + objectives +
            R"(],"bonuses":[]},{"type":"Center","scores":[7,8,9],"objectives":[)" +
            R"({"id":9,"owner":"Green"}],"bonuses":[]}]})";
        const CExpected expected = ExpectedFromJson(bytes);
        // Each row must give the JSON reading an objective 6, the one right after the varied
        // objective.
        ASSERT_EQ(expected.owners.count(6), 1u);
        const auto document = nlohmann::ordered_json::parse(bytes);
        // The text as built and a two-space pretty print of it.
        for (const std::string& layout : {bytes, document.dump(2)}) {
            const auto match = Read(CUtf8Decoder::Decode(layout));
            for (int id = 1; id <= 76; ++id) {
                const CWvWObjective& objective = match->objectives[static_cast<std::size_t>(id)];
                const auto found = expected.owners.find(id);
                const auto [map, owner] =
                    found == expected.owners.end() ? std::pair{0, 0} : found->second;
                EXPECT_EQ(objective.map, map) << "objective " << id;
                EXPECT_EQ(objective.owner, owner) << "objective " << id;
                const auto guild = expected.guilds.find(id);
                EXPECT_EQ(ToUtf8(objective.guildId),
                          guild == expected.guilds.end() ? "" : guild->second)
                    << "objective " << id;
            }
            // Both maps' scores read as written, so the objective list ended where the JSON ends
            // it.
            EXPECT_EQ(match->scores[kMapBlue].greenScore, 6);
            EXPECT_EQ(match->scores[kMapCenter].redScore, 7);
        }
    }
}

// A guild named before the owner is still looked up, once.
TEST(MatchDetailsReader, GuildNamedBeforeTheOwnerIsLookedUpOnce) {
    struct CFakeResolver : IGuildResolver {
        std::vector<std::u16string> asked;
        CResolvedGuild ResolveGuild(std::u16string_view id) override {
            asked.emplace_back(id);
            return {nullptr, u"Valour Of The Forsaken", u"VOTF"};
        }
    } guilds;
    const auto match = CMatchDetailsReader::ReadDocument(
        u"{\"match_id\":\"1-2\",\"maps\":[{\"type\":\"GreenHome\",\"objectives\":["
        u"{\"id\":46,\"owner_guild\":\"E27EB3AA\",\"owner\":\"Red\"}]}]}",
        5, guilds);
    // Asked once, even though owner_guild comes before owner.
    ASSERT_EQ(guilds.asked.size(), 1u);
    EXPECT_EQ(guilds.asked[0], u"E27EB3AA");
    EXPECT_EQ(match->objectives[46].owner, kTeamRed);
    EXPECT_EQ(match->objectives[46].guildTag, u"VOTF");
}

} // namespace
} // namespace velmora
