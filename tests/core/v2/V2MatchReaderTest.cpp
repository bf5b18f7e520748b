/*
 * Checks that the match reader turns a service match document into a snapshot of five score
 * records and objective slots 1 to 76. Recorded matches are compared slot by slot against an
 * independent reading built by the support code. One fixture holds a reader, built from the
 * shipped slot rule, and an id-only guild resolver, and its Read helper passes each document as
 * UTF-8 bytes with an optional objective catalogue. The later tests cover several kinds of input:
 * hand-built documents that must still read, damaged copies that must fail with a failure text,
 * other recorded documents that are no match, and UTF-16 text that must read like its bytes.
 */
#include "core/v2/V2MatchReader.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2ObjectiveCatalogue.h"
#include "support/Fixtures.h"
#include "support/V2Expectations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace velmora::test {
namespace {

// A load failure is only a non-fatal expectation, and a default-constructed rule is returned in
// its place, so building the fixture never stops and later assertions report the consequences.
CObjectiveSlotRule ShippedSlots() {
    auto rule = CObjectiveSlotRule::Load(DataDir() / "objectives");
    EXPECT_TRUE(rule.has_value()) << "the shipped slot file does not load";
    return rule.value_or(CObjectiveSlotRule{});
}

// Each test gets a fresh fixture, so the reader and the resolver start anew per test; within one
// test the same reader is reused across documents.
class V2MatchReaderTest : public ::testing::Test {
protected:
    // Without a catalogue pointer, the reader has no service catalogue to name desert slots, as
    // the no-catalogue test shows.
    CV2MatchReader::CResult Read(const std::string& document,
                                 const CV2ObjectiveCatalogue* catalogue = nullptr) {
        return reader.ReadDocument(std::string_view(document), 1000, guilds, catalogue);
    }

    CIdOnlyGuildResolver guilds;
    // Built from ShippedSlots when the fixture is constructed, so every test here uses the shipped
    // slot rule unless it builds its own reader.
    CV2MatchReader reader{ShippedSlots()};
};

// Every slot of the three full matches against the independent reading.
class FullMatch : public V2MatchReaderTest, public ::testing::WithParamInterface<const char*> {};

// The expected values come from CIndependentSlots rather than the reader's own rule, so a wrong
// slot assignment in the reader cannot agree with itself.
TEST_P(FullMatch, EverySlotAgreesWithAnIndependentReading) {
    const std::string text = ReadV2Fixture(GetParam());
    const auto json = nlohmann::json::parse(text);
    const CExpectedMatch expected = ExpectedMatch(json, CIndependentSlots::Load());
    const auto result = Read(text);
    ASSERT_NE(result.snapshot, nullptr) << result.failure;
    const CWvWMatch& match = *result.snapshot;

    // Records 0 to 4 are checked. Each record's red, blue and green scores are compared with
    // columns 0, 1 and 2 of the expected row, and then its bloodlust holder is checked.
    for (int record = 0; record < 5; ++record) {
        const CWvWScore& score = match.scores[static_cast<std::size_t>(record)];
        EXPECT_EQ(score.redScore, expected.scores[record][0]) << "record " << record;
        EXPECT_EQ(score.blueScore, expected.scores[record][1]) << "record " << record;
        EXPECT_EQ(score.greenScore, expected.scores[record][2]) << "record " << record;
        EXPECT_EQ(score.bloodlustHolder, expected.bloodlust[record]) << "record " << record;
    }
    // This is an ASSERT so that a short expected list stops the test, instead of letting the slot
    // loop below pass on fewer slots.
    ASSERT_EQ(expected.slots.size(), 76u) << "a full match fills every slot";
    for (const auto& [slot, want] : expected.slots) {
        const CWvWObjective& got = match.objectives[static_cast<std::size_t>(slot)];
        SCOPED_TRACE("slot " + std::to_string(slot) + " " + want.v2Id);
        EXPECT_EQ(ToUtf8(got.v2Id), want.v2Id);
        EXPECT_EQ(got.map, want.map);
        EXPECT_EQ(got.owner, want.owner);
        EXPECT_EQ(ToUtf8(got.guildId), want.guild);
        // Both lastFlipped and since are checked against the same expected time, and holder
        // against owner, so a reading from one document must leave each pair equal.
        EXPECT_EQ(got.lastFlipped, want.since);
        EXPECT_EQ(got.since, want.since);
        EXPECT_EQ(got.claimedAt, want.claimedAt);
        EXPECT_EQ(got.points, want.points);
        EXPECT_EQ(got.holder, want.owner);
    }
    // Spawn and mercenary counts must equal the independent reading's, while a full recorded match
    // must leave no unknown objectives and no unreadable times.
    EXPECT_EQ(result.diagnostic.spawns, expected.spawns);
    EXPECT_EQ(result.diagnostic.mercenaries, expected.mercenaries);
    EXPECT_EQ(result.diagnostic.unknown, 0);
    EXPECT_EQ(result.badTimes, 0);
}

INSTANTIATE_TEST_SUITE_P(RecordedMatches, FullMatch,
                         ::testing::Values("match-01.json", "match-03.json"));

TEST_F(V2MatchReaderTest, LayoutAndMemberOrderDoNotMatter) {
    const std::string pretty = ReadV2Fixture("match-01.json");
    // nlohmann keeps members sorted by name: every object's order changes, and
    // dump() without indent is the service's compact form.
    const std::string compact = nlohmann::json::parse(pretty).dump();
    // Confirms that the re-dumped text still carries the all_worlds member, so the compact copy is
    // the whole document and not a trimmed one.
    ASSERT_NE(compact.find("\"all_worlds\""), std::string::npos);
    const auto a = Read(pretty);
    const auto b = Read(compact);
    ASSERT_NE(a.snapshot, nullptr);
    ASSERT_NE(b.snapshot, nullptr);
    // Slots 1 to 76 are compared; index 0 is not part of the slot range checked here.
    for (std::size_t id = 1; id <= 76; ++id) {
        EXPECT_EQ(a.snapshot->objectives[id].owner, b.snapshot->objectives[id].owner);
        EXPECT_EQ(a.snapshot->objectives[id].v2Id, b.snapshot->objectives[id].v2Id);
        EXPECT_EQ(a.snapshot->objectives[id].lastFlipped, b.snapshot->objectives[id].lastFlipped);
    }
    EXPECT_EQ(a.snapshot->scores[3].redScore, b.snapshot->scores[3].redScore);
}

// The catalogue is parsed from objectives-01.json. Slots whose service map is the one the shipped
// rule expects take only points from the snapshot. The other slots must take their name, type and
// position from the catalogue entry with the same id.
TEST_F(V2MatchReaderTest, DesertSlotsTakeNamesKindsAndPositionsFromTheServiceCatalogue) {
    const std::string text = ReadV2Fixture("match-01.json");
    const std::string objectives = ReadV2Fixture("objectives-01.json");
    const auto catalogue = CV2ObjectiveCatalogue::ReadDocument(objectives);
    ASSERT_TRUE(catalogue.has_value());
    const auto result = Read(text, &*catalogue);
    ASSERT_NE(result.snapshot, nullptr);

    std::map<std::string, nlohmann::json> entries;
    for (const auto& entry : nlohmann::json::parse(objectives)) {
        entries[entry.at("id")] = entry;
    }
    const auto rule = CIndependentSlots::Load();
    int desertSlots = 0;
    for (int slot = 1; slot <= 76; ++slot) {
        const CWvWObjective& got = result.snapshot->objectives[static_cast<std::size_t>(slot)];
        const std::string id = ToUtf8(got.v2Id);
        // The map number is the text before the first dash of the service id, e.g. 1099 from
        // 1099-114; stoi throws if that text does not start with a number.
        const int mapId = std::stoi(id.substr(0, id.find('-')));
        SCOPED_TRACE(id);
        if (mapId == rule.shippedMap.at(slot)) {
            // The shipped catalogue stays in charge; only the points come along.
            EXPECT_EQ(got.snapshotFacts, CWvWObjective::kSnapshotPoints);
            continue;
        }
        ++desertSlots;
        const auto& entry = entries.at(id);
        EXPECT_EQ(ToUtf8(got.name), entry.at("name").get<std::string>());
        EXPECT_EQ(got.displayName, got.name);
        const double x = entry.at("coord")[0];
        const double y = entry.at("coord")[1];
        // Service coordinates are divided by 8, shifted by 512 and 1024, and rounded half up. For
        // x 12203: 12203/8 = 1525.375, minus 512 gives 1013.375, and floor(1013.875) = 1013. For y
        // 10706.2: 1338.275 minus 1024 gives 314.275, which rounds to 314. These match the keep
        // checked below.
        EXPECT_EQ(got.x, static_cast<int>(std::floor(x / 8 - 512 + 0.5)));
        EXPECT_EQ(got.y, static_cast<int>(std::floor(y / 8 - 1024 + 0.5)));
        const std::string kind = entry.at("type");
        if (kind == "Ruins") {
            EXPECT_EQ(got.snapshotFacts & CWvWObjective::kSnapshotType, 0) << "ruins keep theirs";
        } else {
            // For kinds other than Ruins, the expected type code is 1 for Camp, 2 for Tower and 3
            // for any other kind.
            EXPECT_EQ(got.type, kind == "Camp" ? 1 : kind == "Tower" ? 2 : 3);
        }
    }
    // The count pins how many slots went through the catalogue branch, so a reader that put every
    // slot on its shipped map would fail here.
    EXPECT_EQ(desertSlots, 18);
    // One hand-checked slot: the desert keep 1099-114, Osprey's Palace at
    // (12203, 10706.2), is the third red keep (slots 32, 33, 37 take 106, 113, 114).
    const CWvWObjective& keep = result.snapshot->objectives[37];
    EXPECT_EQ(keep.v2Id, u"1099-114");
    EXPECT_EQ(keep.name, u"Osprey's Palace");
    EXPECT_EQ(keep.x, 1013);
    EXPECT_EQ(keep.y, 314);
}

// Without a catalogue, a desert slot keeps its service id as its name and still reads as a keep,
// but no position flag is set.
TEST_F(V2MatchReaderTest, WithoutCatalogueADesertSlotIsNamedByItsServiceId) {
    const auto result = Read(ReadV2Fixture("match-03.json"));
    ASSERT_NE(result.snapshot, nullptr);
    const CWvWObjective& keep = result.snapshot->objectives[37];
    EXPECT_EQ(keep.v2Id, u"1099-114");
    EXPECT_EQ(keep.name, u"1099-114");
    EXPECT_EQ(keep.type, kTypeKeep);
    EXPECT_EQ(keep.snapshotFacts & CWvWObjective::kSnapshotPosition, 0);
}

// Small documents built around one change each; every one still reads.
struct CLenientCase {
    const char* name;
    const char* mapsJson; // the "maps" array
    // Slot whose owner and flip time are checked; 0 skips both checks.
    int slot;
    int owner;
    // Expected flip time in seconds since the epoch. It is 0 where last_flipped is null,
    // unreadable or absent.
    std::int64_t lastFlipped;
    // Expected count of flip times that are present but are not a service time; a null time does
    // not count.
    int badTimes;
    // Expected count of entries the reader set aside: unknown map types, second maps of one type,
    // ids outside the rule, and repeated ids.
    int unknown;
    // This is 0 where no RedHome map was read, as in the unknown-map-type case.
    int redRecordScore; // red score of the red borderland record
};

class V2MatchReaderLenient : public V2MatchReaderTest,
                             public ::testing::WithParamInterface<CLenientCase> {};

// Wraps the case's maps array in a minimal match with id 1-1 and top-level scores 1, 2 and 3, so
// any red record score other than 0 must come from the RedHome map.
TEST_P(V2MatchReaderLenient, ReadsAndCounts) {
    const CLenientCase& c = GetParam();
    const std::string document =
        std::string(R"({"id":"1-1","scores":{"red":1,"blue":2,"green":3},"maps":)") + c.mapsJson +
        "}";
    const auto result = Read(document);
    ASSERT_NE(result.snapshot, nullptr) << result.failure;
    if (c.slot != 0) {
        const CWvWObjective& objective =
            result.snapshot->objectives[static_cast<std::size_t>(c.slot)];
        EXPECT_EQ(objective.owner, c.owner);
        EXPECT_EQ(objective.lastFlipped, c.lastFlipped);
    }
    EXPECT_EQ(result.badTimes, c.badTimes);
    EXPECT_EQ(result.diagnostic.unknown, c.unknown);
    EXPECT_EQ(result.snapshot->scores[kMapRed].redScore, c.redRecordScore);
}

// Some case details: a flip time one minute forty seconds after the epoch reads as 100. A second
// RedHome map with red score 70 is left out, so the record keeps 7 and the owner stays Red. The
// ids keep, 94-x and -94-37 each count as one unknown entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, V2MatchReaderLenient,
    ::testing::Values(
        CLenientCase{
            "plain",
            R"([{"type":"RedHome","scores":{"red":7,"blue":8,"green":9},"bonuses":[],"objectives":[{"id":"94-37","type":"Keep","owner":"Blue","last_flipped":"1970-01-01T00:01:40Z"}]}])",
            37, kTeamBlue, 100, 0, 0, 7},
        CLenientCase{
            "a time that is no service time reads as unknown",
            R"([{"type":"RedHome","scores":{"red":7,"blue":8,"green":9},"objectives":[{"id":"94-37","type":"Keep","owner":"Red","last_flipped":"yesterday"}]}])",
            37, kTeamRed, 0, 1, 0, 7},
        CLenientCase{
            "a null flip time and a Neutral owner",
            R"([{"type":"RedHome","scores":{"red":7,"blue":8,"green":9},"objectives":[{"id":"94-37","type":"Keep","owner":"Neutral","last_flipped":null}]}])",
            37, kTeamNone, 0, 0, 0, 7},
        CLenientCase{
            "an unknown map type has no record and no slots",
            R"([{"type":"Moon","scores":{"red":7,"blue":8,"green":9},"objectives":[{"id":"94-37","type":"Keep","owner":"Red"}]}])",
            37, kTeamNone, 0, 0, 1, 0},
        CLenientCase{
            "a second map of the same type is left out",
            R"([{"type":"RedHome","scores":{"red":7,"blue":8,"green":9},"objectives":[{"id":"94-37","type":"Keep","owner":"Red"}]},{"type":"RedHome","scores":{"red":70,"blue":8,"green":9},"objectives":[{"id":"94-37","type":"Keep","owner":"Blue"}]}])",
            37, kTeamRed, 0, 0, 1, 7},
        CLenientCase{
            "an id that is not map-number is outside the rule",
            R"([{"type":"RedHome","scores":{"red":7,"blue":8,"green":9},"objectives":[{"id":"keep","type":"Keep","owner":"Red"},{"id":"94-x","type":"Keep","owner":"Red"},{"id":"-94-37","type":"Keep","owner":"Red"}]}])",
            37, kTeamNone, 0, 0, 3, 7},
        CLenientCase{
            "the same id twice keeps the first",
            R"([{"type":"RedHome","scores":{"red":7,"blue":8,"green":9},"objectives":[{"id":"94-37","type":"Keep","owner":"Green"},{"id":"94-37","type":"Keep","owner":"Blue"}]}])",
            37, kTeamGreen, 0, 0, 1, 7}),
    [](const auto& info) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character of the description, such as a space or a dash, becomes an underscore.
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The document has no id member and still reads. On BlueHome the lowercase bloodlust bonus is the
// first bloodlust entry, so it gives Green even though a later Bloodlust entry names Blue; the
// Other bonus before it is passed over. GreenHome has no bonuses and gets no holder.
TEST_F(V2MatchReaderTest, BloodlustIsTheFirstBloodlustBonusOfTheMap) {
    const auto result = Read(
        R"({"scores":{"red":1,"blue":2,"green":3},"maps":[)"
        R"({"type":"BlueHome","scores":{"red":1,"blue":2,"green":3},"objectives":[],)"
        R"("bonuses":[{"type":"Other","owner":"Red"},{"type":"bloodlust","owner":"Green"},{"type":"Bloodlust","owner":"Blue"}]},)"
        R"({"type":"GreenHome","scores":{"red":1,"blue":2,"green":3},"objectives":[],"bonuses":[]}]})");
    ASSERT_NE(result.snapshot, nullptr) << result.failure;
    EXPECT_EQ(result.snapshot->scores[kMapBlue].bloodlustHolder, kTeamGreen);
    EXPECT_EQ(result.snapshot->scores[kMapGreen].bloodlustHolder, kTeamNone);
}

// A one-element array reads as its single match, while an array of two matches gives no snapshot.
TEST_F(V2MatchReaderTest, AOneMatchArrayReadsLikeTheMatch) {
    const std::string match = nlohmann::json::parse(ReadV2Fixture("match-03.json")).dump();
    const auto wrapped = Read("[" + match + "]");
    ASSERT_NE(wrapped.snapshot, nullptr) << wrapped.failure;
    EXPECT_EQ(wrapped.snapshot->scores[0].redScore, 301196);
    EXPECT_EQ(Read("[" + match + "," + match + "]").snapshot, nullptr);
}

// The resolver must be asked exactly as many times as there are objectives with a non-null
// claimed_by, and each of those objectives must carry the resolver's tag.
TEST_F(V2MatchReaderTest, ClaimingGuildsAreResolvedOnce) {
    struct CCountingResolver : IGuildResolver {
        int asked = 0;
        CResolvedGuild ResolveGuild(std::u16string_view) override {
            ++asked;
            return {nullptr, u"Name", u"TAG"};
        }
    } counting;
    const std::string text = ReadV2Fixture("match-01.json");
    int claimed = 0;
    const auto json = nlohmann::json::parse(text);
    for (const auto& map : json.at("maps")) {
        for (const auto& objective : map.at("objectives")) {
            // Only claimed_by members that are present and not null are counted, so a null claim
            // must not reach the resolver.
            claimed += objective.contains("claimed_by") && !objective.at("claimed_by").is_null();
        }
    }
    const auto result = reader.ReadDocument(std::string_view(text), 5, counting);
    ASSERT_NE(result.snapshot, nullptr);
    EXPECT_EQ(counting.asked, claimed);
    int tagged = 0;
    // The loop covers every element of the objectives array, so a tag set on any unclaimed entry
    // would break the equality.
    for (const auto& objective : result.snapshot->objectives) {
        tagged += objective.guildTag == u"TAG";
    }
    EXPECT_EQ(tagged, claimed);
}

// Damaged copies of a recorded match: each gives the failure result.
struct CDamage {
    const char* name;
    // Captureless lambdas convert to this pointer. Each one receives the compact dump of a
    // recorded match and returns the damaged text.
    std::string (*damage)(const std::string& compact);
};

// Only the first occurrence is replaced. If the pattern is missing, that is a non-fatal failure
// and the text comes back unchanged, so that damage case would then also fail as a readable
// document.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Parses the compact text, applies the edit in place, and returns the changed tree for the caller
// to dump.
nlohmann::json Edit(const std::string& compact, void (*edit)(nlohmann::json&)) {
    auto json = nlohmann::json::parse(compact);
    edit(json);
    return json;
}

// Each entry breaks one thing the reader must refuse. These include truncation, non-JSON text,
// wrong top-level shapes, and numbers outside 32 bits or not whole. Others are members of the
// wrong JSON type, missing members, oversize or overlong values, bytes that are not UTF-8, and
// deep nesting.
const CDamage kDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"cut in half", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
    {"cut before the last brace", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
    {"not JSON", [](const std::string&) { return std::string("<html>502 Bad Gateway</html>"); }},
    {"an error object",
     [](const std::string&) { return std::string(R"({"text":"world_names.json disabled"})"); }},
    {"null", [](const std::string&) { return std::string("null"); }},
    {"old scores array",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["scores"] = {1, 2, 3}; }).dump();
     }},
    {"maps an object",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["maps"] = nlohmann::json::object(); }).dump();
     }},
    {"no maps",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j.erase("maps"); }).dump();
     }},
    {"map scores missing green",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["maps"][1]["scores"].erase("green"); }).dump();
     }},
    {"score beyond 32 bits",
     [](const std::string& s) {
         // 5000000000 is above the signed 32-bit maximum of 2147483647.
         return Edit(s, [](nlohmann::json& j) { j["scores"]["red"] = 5000000000LL; }).dump();
     }},
    {"score a fraction",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["scores"]["red"] = 1.5; }).dump();
     }},
    {"owner a number",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["maps"][0]["objectives"][3]["owner"] = 3; })
             .dump();
     }},
    {"objective without id",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["maps"][2]["objectives"][0].erase("id"); })
             .dump();
     }},
    {"objective id a number",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["maps"][2]["objectives"][0]["id"] = 37; }).dump();
     }},
    {"claimed_by an object",
     [](const std::string& s) {
         return Edit(s,
                     [](nlohmann::json& j) {
                         j["maps"][0]["objectives"][1]["claimed_by"] = nlohmann::json::object();
                     })
             .dump();
     }},
    {"points_tick text",
     [](const std::string& s) {
         return Edit(s,
                     [](nlohmann::json& j) { j["maps"][0]["objectives"][1]["points_tick"] = "6"; })
             .dump();
     }},
    {"bonus not an object",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["maps"][1]["bonuses"] = {"Bloodlust"}; }).dump();
     }},
    {"map type a number",
     [](const std::string& s) {
         return Edit(s, [](nlohmann::json& j) { j["maps"][1]["type"] = 3; }).dump();
     }},
    {"an overlong guild id",
     [](const std::string& s) {
         return Edit(s,
                     [](nlohmann::json& j) {
                         j["maps"][0]["objectives"][1]["claimed_by"] = std::string(100000, 'A');
                     })
             .dump();
     }},
    {"too many objectives",
     [](const std::string& s) {
         return Edit(s,
                     [](nlohmann::json& j) {
                         auto& list = j["maps"][0]["objectives"];
                         const auto one = list[1];
                         // Copies of the second objective are appended until the list holds
                         // kMaxObjectivesPerMap + 1 entries, one past the limit.
                         while (list.size() <= CV2MatchReader::kMaxObjectivesPerMap) {
                             list.push_back(one);
                         }
                     })
             .dump();
     }},
    {"a stray byte that is not UTF-8",
     [](const std::string& s) {
         // The first quoted Red gets 0xFF in place of its e; that byte never occurs in valid
         // UTF-8.
         return Replace(s, "\"Red\"",
                        "\"R\xff"
                        "d\"");
     }},
    {"nested a thousand deep",
     [](const std::string&) { return std::string(5000, '[') + std::string(5000, ']'); }},
    {"larger than the limit",
     [](const std::string& s) { return s + std::string(CV2MatchReader::kMaxDocumentBytes, ' '); }},
};

// The undamaged compact copy is checked first, so each failure below comes from its damage alone.
TEST_F(V2MatchReaderTest, DamagedCopiesGiveTheFailureResult) {
    const std::string compact = nlohmann::json::parse(ReadV2Fixture("match-01.json")).dump();
    ASSERT_NE(Read(compact).snapshot, nullptr);
    for (const CDamage& damage : kDamages) {
        const auto result = Read(damage.damage(compact));
        EXPECT_EQ(result.snapshot, nullptr) << damage.name;
        EXPECT_FALSE(result.failure.empty()) << damage.name;
    }
    // The reader is still good for the next document.
    EXPECT_NE(Read(compact).snapshot, nullptr);
}

// Every recorded fixture that ends in .json and is not named match- is fed in as a match, and none
// may yield a snapshot.
TEST_F(V2MatchReaderTest, EveryOtherRecordedDocumentIsNoMatch) {
    for (const std::string& name : V2FixtureNames("")) {
        if (!name.ends_with(".json") || name.starts_with("match-")) {
            continue;
        }
        const auto result = Read(ReadV2Fixture(name));
        EXPECT_EQ(result.snapshot, nullptr) << name;
    }
}

// The same document converted to UTF-16 and passed as a u16string_view must give the same owner in
// every slot as its UTF-8 bytes.
TEST_F(V2MatchReaderTest, SixteenBitTextReadsLikeItsBytes) {
    const std::string text = ReadV2Fixture("match-03.json");
    const auto fromBytes = Read(text);
    const auto fromText = reader.ReadDocument(std::u16string_view(FromUtf8(text)), 1000, guilds);
    ASSERT_NE(fromText.snapshot, nullptr);
    for (std::size_t id = 1; id <= 76; ++id) {
        EXPECT_EQ(fromText.snapshot->objectives[id].owner,
                  fromBytes.snapshot->objectives[id].owner);
    }
}

} // namespace
} // namespace velmora::test
