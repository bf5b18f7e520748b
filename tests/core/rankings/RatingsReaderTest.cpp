/*
 * Checks the ratings reader against an independent JSON parser. Each case supplies a document and
 * the worlds that nlohmann's ordered_json finds in it. The reader's slots must hold exactly those
 * worlds, field for field, and every slot past the returned count must be empty. Documents come
 * from a recorded fixture, from a generator that gives each world distinct numbers, or from edits
 * and truncations of the recorded one. Separate tests cover non-numeric values and a comma-decimal
 * C locale. They also cover how the ratings table turns a download's status and body into an icon
 * value and either fresh or kept slots.
 */
#include "support/Fixtures.h"
#include "support/GermanLocale.h"

#include "core/rankings/RankingRows.h"
#include "core/rankings/RatingsReader.h"
#include "core/rankings/RatingsTable.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

using Json = nlohmann::ordered_json;

// A world as an independent JSON parser reads it.
struct CExpectedWorld {
    int id = 0;
    std::string name;
    // oldRank and newRank come from start_rank and current_rank, and oldRating and newRating from
    // start_rating and current_rating; the deviations and volatility are never compared.
    int oldRank = 0;
    int newRank = 0;
    double oldRating = 0.0;
    double newRating = 0.0;
    double evolution = 0.0;
};

// Every world of both regions that has an id, in document order, at most 60.
std::vector<CExpectedWorld> ParsedWorlds(const Json& document) {
    std::vector<CExpectedWorld> worlds;
    // North American worlds always come before European ones, and ordered_json's items() keeps
    // each region's keys in document order, so this list has the order the slots must have.
    for (const char* region : {"na", "eu"}) {
        for (const auto& [key, world] : document[region]["ratings"].items()) {
            // An entry without world_id takes no slot, as the WorldWithoutId case expects; once
            // kRatingSlots worlds are held, every later world is passed over too.
            if (!world.contains("world_id") || worlds.size() == kRatingSlots) {
                continue;
            }
            const Json& data = world["data"];
            // get<> throws on a missing field or one of another type, so only well-formed worlds
            // can serve as expectations; odd values are tested by hand further down.
            worlds.push_back({world["world_id"].get<int>(), world["world_name"].get<std::string>(),
                              data["start_rank"].get<int>(), data["current_rank"].get<int>(),
                              data["start_rating"].get<double>(),
                              data["current_rating"].get<double>(),
                              data["evolution"].get<double>()});
        }
    }
    return worlds;
}

Json RecordedDocument() {
    return Json::parse(ReadFixture("ratings-01.json"));
}

// A document in the service's layout with `count` worlds: the first half
// North American, the rest European, every number different.
Json GeneratedDocument(int count) {
    // ordered_json keeps insertion order and ids grow with i, so each region lists its worlds by
    // ascending id.
    Json document;
    document["retrieve_time"] = "2014-06-01 12:00:00 GMT";
    document["results"] = count;
    document["na"]["ratings"] = Json::object();
    document["eu"]["ratings"] = Json::object();
    for (int i = 0; i < count; ++i) {
        // count / 2 rounds down. For 60 worlds, i = 0..29 are North American with ids 1001..1030,
        // and i = 30..59 are European with ids 2031..2060. For a single world count / 2 is 0, so
        // that world is European with id 2001.
        const bool europe = i >= count / 2;
        const int id = europe ? 2001 + i : 1001 + i;
        Json world;
        world["world_id"] = id;
        world["world_name"] = "World " + std::to_string(i);
        Json& data = world["data"];
        data["start_rank"] = i + 1;
        // Ranks run in opposite directions and ratings step by non-round amounts, so a field read
        // into the wrong member or a lost digit shows up; for count 60, world 0 goes from rank 1
        // to 60 and world 59 from 60 to 1.
        data["current_rank"] = count - i;
        data["start_rating"] = 1000.0 + i * 12.3456;
        data["start_deviation"] = 170.5;
        data["current_deviation"] = 168.25;
        data["volatility"] = 0.75;
        data["current_rating"] = 1100.0 - i * 7.0625;
        data["evolution"] = 100.0 - i * 19.4081;
        document[europe ? "eu" : "na"]["ratings"][std::to_string(id)] = world;
    }
    return document;
}

std::vector<CWorldRating> Read(const std::string& utf8) {
    RatingSlots slots;
    slots[59].worldId = 77; // stale: every reading starts from empty slots
    // ReadRatings returns how many leading slots it filled; every slot past that count must have
    // been cleared, including the one set to 77 above.
    const int filled = CRatingsReader::ReadRatings(CUtf8Decoder::Decode(utf8), slots);
    std::vector<CWorldRating> worlds;
    for (int slot = 0; slot < kRatingSlots; ++slot) {
        const CWorldRating& rating = slots[static_cast<std::size_t>(slot)];
        if (slot < filled) {
            worlds.push_back(rating);
        } else {
            EXPECT_TRUE(rating.IsEmpty()) << "slot " << slot << " after " << filled;
        }
    }
    return worlds;
}

void ExpectWorlds(const std::vector<CWorldRating>& read,
                  const std::vector<CExpectedWorld>& expected) {
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(read[i].worldId, expected[i].id);
        EXPECT_EQ(ToUtf8(read[i].worldName), expected[i].name);
        EXPECT_EQ(read[i].oldRank, expected[i].oldRank);
        EXPECT_EQ(read[i].newRank, expected[i].newRank);
        // Ratings compare exactly, so the reader must turn each decimal text into the very double
        // the JSON parser produces.
        EXPECT_EQ(read[i].oldRating, expected[i].oldRating);
        EXPECT_EQ(read[i].newRating, expected[i].newRating);
        EXPECT_EQ(read[i].evolution, expected[i].evolution);
    }
}

struct CReaderCase {
    const char* name;
    std::function<std::string()> document;
    std::function<std::vector<CExpectedWorld>()> expected;
};

// GoogleTest calls this overload to print a parameter, so failure messages show the case name
// instead of the struct's raw bytes.
void PrintTo(const CReaderCase& c, std::ostream* out) {
    *out << c.name;
}

// The recorded document cut off just before its third world's `key`.
std::string RecordedCutBefore(const std::string& key) {
    // dump() without indentation writes the compact form, so the searches below find keys with no
    // surrounding whitespace.
    const std::string compact = RecordedDocument().dump();
    // Three searches, each starting one character past the previous hit, land on the third world's
    // world_id.
    std::size_t third = compact.find("world_id");
    third = compact.find("world_id", third + 1);
    third = compact.find("world_id", third + 1);
    // Everything from the first `key` after that point on is dropped; if `key` never occurs there,
    // find returns npos and substr hands back the whole dump.
    return compact.substr(0, compact.find(key, third));
}

Json NamedDocument() {
    Json document = RecordedDocument();
    // 1019 and 1001 are North American and 2104 is European, so edited names appear in both
    // regions of the expected list.
    document["na"]["ratings"]["1019"]["world_name"] = "Mugul\u00fa \u00c9chine d'Ettin";
    document["na"]["ratings"]["1001"]["world_name"] = "Say \"hi\", then {go} [x]";
    document["eu"]["ratings"]["2104"]["world_name"] = "back\\slash/and\ttab\"";
    return document;
}

std::vector<CExpectedWorld> FirstWorlds(const Json& document, std::size_t count) {
    auto worlds = ParsedWorlds(document);
    // Shrinking keeps the first `count` worlds in the same order ParsedWorlds produced.
    worlds.resize(count);
    return worlds;
}

// Each case builds its document and its expectation only when the test runs. SeventyWorlds expects
// North America's 35 worlds (1001..1035) followed by Europe's first 25 (2036..2060).
const CReaderCase kReaderCases[] = {
    {"RecordedCompact", [] { return RecordedDocument().dump(); },
     [] { return ParsedWorlds(RecordedDocument()); }},
    // The recorder's pretty-printed layout reads the same.
    {"RecordedPrettyPrinted", [] { return ReadFixture("ratings-01.json"); },
     [] { return ParsedWorlds(RecordedDocument()); }},
    {"SixtyWorlds", [] { return GeneratedDocument(60).dump(); },
     [] { return ParsedWorlds(GeneratedDocument(60)); }},
    // The 61st and later worlds are ignored: slot 60 does not exist.
    {"SeventyWorlds", [] { return GeneratedDocument(70).dump(); },
     [] { return FirstWorlds(GeneratedDocument(70), 60); }},
    // A world without an id is passed over; the next world reads normally.
    {"WorldWithoutId",
     [] {
         Json document = RecordedDocument();
         // Both lambdas make the same edit on their own fresh copy, so the text read and the
         // expectation stay alike.
         document["na"]["ratings"]["1001"].erase("world_id");
         return document.dump();
     },
     [] {
         Json document = RecordedDocument();
         document["na"]["ratings"]["1001"].erase("world_id");
         return ParsedWorlds(document);
     }},
    // Names are JSON strings: escapes (here every non-ASCII character),
    // quotes, commas and braces inside them belong to the name.
    {"NamesAsJsonStrings", [] { return NamedDocument().dump(-1, ' ', true); },
     [] { return ParsedWorlds(NamedDocument()); }},
    // Cut inside the third world: the two complete worlds stay.
    {"TruncatedInsideAWorld", [] { return RecordedCutBefore("current_rating"); },
     [] { return FirstWorlds(RecordedDocument(), 2); }},
    // Cut inside the last number of the third world: its evolution is not
    // trusted, the world is left out.
    {"TruncatedInsideTheLastNumber",
     [] {
         // The cut stops at the braces that close the third world, just before the fourth world's
         // key; dropping three more characters ends the text inside the third world's last value.
         const std::string cut = RecordedCutBefore("}},\"2011\"");
         return cut.substr(0, cut.size() - 3);
     },
     [] { return FirstWorlds(RecordedDocument(), 2); }},
    {"Empty", [] { return std::string(); }, [] { return std::vector<CExpectedWorld>{}; }},
    {"NoWorlds", [] { return std::string(R"({"retrieve_time":"x","results":0,"na":{}})"); },
     [] { return std::vector<CExpectedWorld>{}; }},
};

class RatingsReaderTest : public ::testing::TestWithParam<CReaderCase> {};

TEST_P(RatingsReaderTest, ReadsWhatAJsonParserReads) {
    // Both lambdas run here, once for each instantiated case.
    ExpectWorlds(Read(GetParam().document()), GetParam().expected());
}

// Each case's name becomes its test name; GoogleTest needs these to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Documents, RatingsReaderTest, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RatingsReaderTest, ValuesThatAreNoNumbersReadAsZero) {
    // -nan is not valid JSON, so this document cannot go through the parser and its expectation is
    // written out by hand.
    const std::string document =
        R"({"retrieve_time":"t","results":1,"na":{"ratings":{"1003":{"world_id":1003,)"
        R"("world_name":"Yak's Bend","data":{"start_rank":null,"current_rank":"x",)"
        R"("start_rating":"abc","start_deviation":1,"current_deviation":2,"volatility":3,)"
        R"("current_rating":1e999,"evolution":-nan}}}}})";
    const auto worlds = Read(document);
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds[0].worldId, 1003);
    EXPECT_EQ(worlds[0].worldName, u"Yak's Bend");
    EXPECT_EQ(worlds[0].oldRank, 0);
    EXPECT_EQ(worlds[0].newRank, 0);
    EXPECT_EQ(worlds[0].oldRating, 0.0);
    // An overflowing exponent reads as 0, not as infinity.
    EXPECT_EQ(worlds[0].newRating, 0.0);
    // A negative NaN also reads as 0.
    EXPECT_EQ(worlds[0].evolution, 0.0);
}

// Under a decimal comma, "987.25" must still read as 987.25 and show with a
// point.
TEST(RatingsReaderTest, GermanLocaleChangesNeitherReadingNorTexts) {
    const std::string document = RecordedDocument().dump();
    const auto expected = ParsedWorlds(RecordedDocument());
    CWorldRating rating;
    rating.oldRating = 987.25;
    rating.newRating = 1234.5;
    rating.evolution = -3.25;
    {
        CScopedGermanLocale german;
        // Where the C library lacks the locale, the reading and row checks still run and the test
        // is only marked skipped at the end.
        if (german.CLibraryActive()) {
            // The locale is really in force for the C library.
            char buffer[16];
            // %.2f uses the C locale's decimal separator, so a comma proves the locale took
            // effect.
            std::snprintf(buffer, sizeof buffer, "%.2f", 0.5);
            ASSERT_STREQ(buffer, "0,50");
        }
        ExpectWorlds(Read(document), expected);
        const CRankingRow row = CRankingRows::Row(0, rating);
        // Ratings show with four decimals in nine characters: 987.25 gets a leading space, and
        // -3.25 is zero-padded to -003.2500 after its sign.
        EXPECT_EQ(row.texts[CRankingRows::kOldRatingColumn], u" 987.2500");
        EXPECT_EQ(row.texts[CRankingRows::kNewRatingColumn], u"1234.5000");
        EXPECT_EQ(row.texts[CRankingRows::kEvolutionColumn], u"-003.2500");
        if (!german.CLibraryActive()) {
            GTEST_SKIP() << "no de_DE.UTF-8 locale for the C library (localedef missing)";
        }
    }
}

// 2xx answers replace the slots; anything else keeps them and shows failure.
TEST(RatingsTableTest, DownloadResultDecidesIconAndSlots) {
    CRatingsTable table;
    const std::u16string recorded = CUtf8Decoder::Decode(RecordedDocument().dump());
    const std::u16string oneWorld = CUtf8Decoder::Decode(GeneratedDocument(1).dump());

    // A 2xx answer with the recorded document returns 133 and fills the slots; the fourth slot
    // then holds world 2011.
    EXPECT_EQ(table.ApplyDownload(200, recorded), 133);
    EXPECT_EQ(table.Slots()[3].worldId, 2011);

    // Non-2xx codes, including -1, 0, and 199 and 300 just outside the range, return 138 and keep
    // the recorded slots, even though the body is a valid one-world document.
    for (const int failure : {-1, 0, 199, 300, 404, 503}) {
        EXPECT_EQ(table.ApplyDownload(failure, oneWorld), 138) << failure;
        EXPECT_EQ(table.Slots()[3].worldId, 2011) << failure;
    }

    // 299 still counts as 2xx. The one-world document, whose single world is European with id
    // 2001, replaces every slot, so all slots past the first become empty.
    EXPECT_EQ(table.ApplyDownload(299, oneWorld), 133);
    EXPECT_EQ(table.Slots()[0].worldId, 2001);
    EXPECT_TRUE(table.Slots()[1].IsEmpty());
    EXPECT_TRUE(table.Slots()[3].IsEmpty());
    EXPECT_EQ(CRatingsTable::kWorkingIcon, 132);
}

// A 2xx answer that is not a whole ratings document is a failed download: the
// slots keep the last reading.
TEST(RatingsTableTest, AnAnswerThatIsNoRatingsDocumentFails) {
    CRatingsTable table;
    const std::string recorded = RecordedDocument().dump();
    ASSERT_EQ(table.ApplyDownload(200, CUtf8Decoder::Decode(recorded)), 133);
    const int kept = table.Slots()[3].worldId;
    ASSERT_NE(kept, 0);
    Json noWorlds = RecordedDocument();
    noWorlds["na"]["ratings"] = Json::object();
    noWorlds["eu"]["ratings"] = Json::object();
    // The cases are an empty body, HTML, a JSON error object, an empty object, a document whose
    // regions hold no worlds, two truncations and the document written twice in a row.
    const std::string cases[] = {
        "",
        "<html><body>Sign in</body></html>",
        R"({"error":10,"text":"ratings disabled"})",
        "{}",
        noWorlds.dump(),
        recorded.substr(0, recorded.size() / 2),
        recorded.substr(0, recorded.size() - 1),
        recorded + recorded,
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        // IsRatingsDocument and ApplyDownload must agree: each refused text also yields 138, with
        // the kept world unchanged in the fourth slot.
        EXPECT_FALSE(CRatingsReader::IsRatingsDocument(CUtf8Decoder::Decode(text)));
        EXPECT_EQ(table.ApplyDownload(200, CUtf8Decoder::Decode(text)), 138);
        EXPECT_EQ(table.Slots()[3].worldId, kept);
    }
    // A generated one-world document is accepted, so the refusals above are not about size.
    EXPECT_TRUE(
        CRatingsReader::IsRatingsDocument(CUtf8Decoder::Decode(GeneratedDocument(1).dump())));
}

} // namespace
} // namespace velmora::test
