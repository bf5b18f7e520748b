/*
 * Tests the simulated current service that the replay tool serves. Its generated documents are
 * read directly and through Velmora's own readers, and they are also fetched over HTTP from a
 * replay server on a loopback port. A service is built from a seed, a start time and the layout
 * loaded from the runtime directory. The checks cover the team and world pairings and reset times
 * in the match overview, each match read slot by slot against a separate reading, the objective
 * catalogue, worlds, maps and build in four languages, the list forms used when no ids are given,
 * the change of pairings after a week, and the server's status codes and Retry-After values.
 */
#include "ReplayServer.h"
#include "SimulatedService.h"
#include "TeamWeek.h"
#include "V2Layout.h"

#include "core/fetch/Endpoints.h"
#include "core/fetch/SchemaVersion.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/v2/ObjectiveSlotRule.h"
#include "core/v2/V2BuildReader.h"
#include "core/v2/V2MapRects.h"
#include "core/v2/V2MatchOverviewReader.h"
#include "core/v2/V2MatchReader.h"
#include "core/v2/V2ObjectiveCatalogue.h"
#include "core/v2/V2WorldsReader.h"
#include "net/http/UrlUtil.h"
#include "support/Fixtures.h"
#include "support/V2Expectations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace velmora::replay {
namespace {

using nlohmann::json;

// Two days into a North American week.
constexpr TimeSec kStart = 1765587600 + 2 * 86400;

// Without the shipped layout no service can be built. The function must return a layout, so after
// recording the failure it calls std::abort, which ends the whole test program and not only the
// current test.
CV2Layout Layout() {
    auto layout = CV2Layout::Load(test::RuntimeDir());
    if (!layout) {
        ADD_FAILURE() << "no shipped data in " << test::RuntimeDir();
        std::abort();
    }
    return std::move(*layout);
}

// The tests differ in seed, and some in start time; the start defaults to kStart.
CSimulatedService Service(std::uint64_t seed, TimeSec start = kStart) {
    return CSimulatedService(seed, start, "1.7.5.0", Layout());
}

// The teams of teams.tsv by region ("NA", "EU").
std::map<int, std::string> TeamRegions() {
    std::map<int, std::string> regions;
    std::ifstream file(test::SharedDataDir() / "teams.tsv");
    std::string line;
    // Skips the header line.
    std::getline(file, line);
    while (std::getline(file, line)) {
        const auto tab = line.find('\t');
        // The team id is the text before the first tab, and the region is the two characters after
        // it; each line needs a tab.
        regions[std::stoi(line.substr(0, tab))] = line.substr(tab + 1, 2);
    }
    return regions;
}

// The query that asks for every id, as in "?ids=all".
CIdsQuery All() {
    CIdsQuery ids;
    ids.all = true;
    return ids;
}

TEST(ReplayCurrentService, NineMatchesOfTeamsEachTeamOnceWithItsRegionsWorlds) {
    const auto service = Service(3);
    const json overview = json::parse(service.CurrentOverview(All()));
    const auto regions = TeamRegions();
    ASSERT_EQ(regions.size(), 27u);
    ASSERT_EQ(overview.size(), 9u); // 12 teams in North America, 15 in Europe
    std::set<int> teams;
    std::set<int> worlds;
    for (const auto& match : overview) {
        const std::string id = match.at("id");
        // The region is read from the first character of the match id: '1' means NA and any other
        // character means EU.
        const std::string region = id[0] == '1' ? "NA" : "EU";
        for (const char* side : {"red", "blue", "green"}) {
            const auto& all = match.at("all_worlds").at(side);
            ASSERT_GE(all.size(), 2u) << id << " " << side;
            // On each side, all_worlds starts with the team id; the entries after it are worlds.
            const int team = all[0];
            EXPECT_EQ(regions.at(team), region) << id;
            // insert() returns false in .second for a duplicate, so each team may appear on only
            // one side of one match.
            EXPECT_TRUE(teams.insert(team).second) << team;
            EXPECT_EQ(match.at("worlds").at(side), all[1]);
            for (std::size_t i = 1; i < all.size(); ++i) {
                const int world = all[i];
                // A world's thousands digit must equal the region digit of the match id; for
                // example, world 2006 in match "2-1" gives 2006 / 1000 = 2.
                EXPECT_EQ(world / 1000, id[0] - '0') << world;
                EXPECT_TRUE(worlds.insert(world).second) << world;
            }
        }
        // North America resets on Saturday 02:00 UTC, Europe on Friday
        // 18:00 UTC; a match ends two minutes before the next one starts.
        const auto start = test::UtcSeconds(match.at("start_time"));
        const auto end = test::UtcSeconds(match.at("end_time"));
        // Day 0 of Unix time was a Thursday, so adding 4 and taking the remainder by 7 gives 0 for
        // Sunday. Day 0 gives 4 (Thursday), and day 2 gives 6 (Saturday).
        const std::int64_t weekday = (start / 86400 + 4) % 7; // 0 Sunday
        EXPECT_EQ(weekday, region == "NA" ? 6 : 5) << id;
        EXPECT_EQ(start % 86400, region == "NA" ? 2 * 3600 : 18 * 3600) << id;
        // For example, a start of S gives an end of S + 604800 - 120.
        EXPECT_EQ(end, start + 7 * 86400 - 120) << id;
        // Each listed match must already have started at the simulation's time.
        EXPECT_LE(start, kStart);
    }
    EXPECT_EQ(teams.size(), 27u);
    EXPECT_EQ(worlds.size(), 51u) << "every legacy world stands behind one team";

    // Velmora's reader takes it as a complete list, the team first on each side.
    const auto read = CV2MatchOverviewReader::ReadDocument(service.CurrentOverview(All()));
    ASSERT_TRUE(read);
    EXPECT_TRUE(CV2MatchOverviewReader::IsComplete(*read));
    EXPECT_EQ(read->size(), 9u);
    // The reader must recognise the first entry on the red side as a team id rather than a world.
    EXPECT_TRUE(CV2MatchOverviewReader::IsTeamId(read->front().redAllWorlds.front()));
}

// Every match of the simulation reads back through Velmora's reader slot by
// slot as the second reading from objectives.tsv places it.
TEST(ReplayCurrentService, EveryMatchReadsBackAsTheIndependentReadingPlacesIt) {
    auto service = Service(5);
    // All reads below are made three hours after the start, and flip times are bounded by that
    // moment.
    service.AdvanceTo(kStart + 3 * 3600);
    const auto slots = test::CIndependentSlots::Load();
    auto rule = CObjectiveSlotRule::Load(test::RuntimeDir());
    ASSERT_TRUE(rule);
    CV2MatchReader reader(*rule);
    // The catalogue is read in language 0 and passed to the match reader, which takes objective
    // names from it.
    const auto catalogue = CV2ObjectiveCatalogue::ReadDocument(service.CurrentObjectives(All(), 0));
    ASSERT_TRUE(catalogue);
    const json overview = json::parse(service.CurrentOverview(All()));
    int claimed = 0;
    for (const auto& entry : overview) {
        const std::string id = entry.at("id");
        SCOPED_TRACE(id);
        const auto document = service.CurrentMatch(id);
        ASSERT_TRUE(document);
        const json match = json::parse(*document);
        EXPECT_EQ(match.at("all_worlds"), entry.at("all_worlds"));
        std::vector<int> mapIds;
        for (const auto& map : match.at("maps")) {
            mapIds.push_back(map.at("id"));
        }
        // Each match has these four maps, in this order.
        EXPECT_EQ(mapIds, (std::vector<int>{38, 1099, 96, 95}));
        const test::CExpectedMatch expected = test::ExpectedMatch(match, slots);
        ASSERT_EQ(expected.slots.size(), 76u);
        EXPECT_EQ(expected.spawns, 12);

        CIdOnlyGuildResolver guilds;
        // kStart is passed as the reading time. A failed read leaves snapshot empty and puts the
        // reason into failure, which the assertion prints.
        const auto read = reader.ReadDocument(*document, kStart, guilds, &*catalogue);
        ASSERT_TRUE(read.snapshot) << read.failure;
        EXPECT_EQ(read.diagnostic.spawns, 12);
        EXPECT_EQ(read.diagnostic.unknown, 0);
        EXPECT_EQ(read.badTimes, 0);
        // Map indexes run from 0 up to and including kMapCenter, and score row i holds red, blue
        // and green for map i.
        for (int map = 0; map <= kMapCenter; ++map) {
            const auto& score = read.snapshot->scores[static_cast<std::size_t>(map)];
            EXPECT_EQ(score.redScore, expected.scores[map][0]) << map;
            EXPECT_EQ(score.blueScore, expected.scores[map][1]) << map;
            EXPECT_EQ(score.greenScore, expected.scores[map][2]) << map;
        }
        for (const auto& [slot, want] : expected.slots) {
            const CWvWObjective& got = read.snapshot->objectives[static_cast<std::size_t>(slot)];
            SCOPED_TRACE(want.v2Id);
            EXPECT_EQ(ToUtf8(got.v2Id), want.v2Id);
            EXPECT_EQ(got.owner, want.owner);
            EXPECT_EQ(ToUtf8(got.guildId), want.guild);
            EXPECT_EQ(got.lastFlipped, want.since);
            EXPECT_EQ(got.claimedAt, want.claimedAt);
            // No objective may have flipped after the time the simulation was advanced to.
            EXPECT_LE(want.since, kStart + 3 * 3600);
            // A claimed objective must have been claimed no earlier than its last flip; the
            // counter proves the claim checks ran at least once.
            if (!want.guild.empty()) {
                EXPECT_GE(want.claimedAt, want.since);
                ++claimed;
            }
        }
        // The desert's places take their names from the service's catalogue.
        const CWvWObjective& redKeep = read.snapshot->objectives[32];
        // rfind with position 0 is a prefix test: slot 32's v2 id must start with "1099-".
        EXPECT_EQ(ToUtf8(redKeep.v2Id).rfind("1099-", 0), 0u);
        EXPECT_EQ(redKeep.name, catalogue->Find(ToUtf8(redKeep.v2Id))->name);
    }
    EXPECT_GT(claimed, 0);
}

TEST(ReplayCurrentService, CatalogueWorldsMapsAndBuildReadInEveryLanguage) {
    const auto service = Service(7);
    std::set<std::u16string> desertKeepNames;
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        const auto catalogue =
            CV2ObjectiveCatalogue::ReadDocument(service.CurrentObjectives(All(), language));
        ASSERT_TRUE(catalogue);
        // 76 slots, the alpine red borderland out of rotation, 12 spawns.
        EXPECT_EQ(catalogue->Size(), 76u + 18u + 12u);
        int desert = 0;
        for (const auto& [id, entry] : catalogue->Entries()) {
            EXPECT_FALSE(entry.name.empty()) << id;
            // An entry has a coordinate exactly when it is not on map 94.
            EXPECT_EQ(entry.hasCoord, entry.mapId != 94) << id;
            if (entry.mapId == 1099 && entry.kind != EV2Kind::Spawn) {
                ++desert;
                // On the red borderland's part of the canvas.
                EXPECT_GE(CV2ObjectiveCatalogue::CanvasX(entry.coordX), 506) << id;
                EXPECT_LE(CV2ObjectiveCatalogue::CanvasX(entry.coordX), 1101) << id;
                EXPECT_GE(CV2ObjectiveCatalogue::CanvasY(entry.coordY), 110) << id;
                EXPECT_LE(CV2ObjectiveCatalogue::CanvasY(entry.coordY), 524) << id;
            }
        }
        EXPECT_EQ(desert, 18);
        // One keep name is collected per language; four different names show that each language is
        // really served.
        desertKeepNames.insert(catalogue->Find("1099-101")->name);

        const auto worlds = CV2WorldsReader::ReadDocument(service.CurrentWorlds(All(), language));
        ASSERT_TRUE(worlds);
        EXPECT_EQ(worlds->size(), 51u);
    }
    EXPECT_EQ(desertKeepNames.size(), 4u) << "names differ by language";

    const auto maps = CV2MapRects::ReadDocument(service.CurrentMaps(All()));
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->Maps().size(), 4u);
    // The middle of a map is the middle of its canvas region.
    const CBattleMapRect* desert = maps->Find(1099);
    ASSERT_NE(desert, nullptr);
    double x = 0;
    double y = 0;
    // Map point (0, 0) is the map's middle. With the formula below, it must come to canvas (803.5,
    // 317), that is continent (10524, 10648).
    CV2MapRects::MapToContinent(*desert, 0, 0, x, y);
    // canvas = continent / 8 - (512, 1024)
    EXPECT_DOUBLE_EQ(x / 8 - 512, (506 + 1101) / 2.0);
    EXPECT_DOUBLE_EQ(y / 8 - 1024, (110 + 524) / 2.0);
    EXPECT_TRUE(CV2BuildReader::ReadDocument(service.CurrentBuild()).has_value());
}

TEST(ReplayCurrentService, ListsOfIdsWithoutTheIdsQuery) {
    const auto service = Service(7);
    const CIdsQuery none;
    // Without an ids query the overview is nine bare ids (strings), and maps is the sorted id
    // list.
    EXPECT_EQ(json::parse(service.CurrentOverview(none)).size(), 9u);
    EXPECT_TRUE(json::parse(service.CurrentOverview(none))[0].is_string());
    EXPECT_EQ(json::parse(service.CurrentWorlds(none, 0)).size(), 51u);
    EXPECT_EQ(json::parse(service.CurrentMaps(none)), json::parse("[38,95,96,1099]"));
    CIdsQuery two;
    // The unknown id "nothing" is dropped, so only two objectives come back.
    two.ids = {"1099-101", "38-9", "nothing"};
    const json picked = json::parse(service.CurrentObjectives(two, 0));
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].at("name"), "Stonemist Castle");
}

// Same seed, but a start one week later: the pairings must differ, and the first match's start
// must move by exactly one week.
TEST(ReplayCurrentService, ANewWeekBringsNewPairings) {
    const auto service = Service(9);
    const auto later = Service(9, kStart + CTeamWeek::kWeekSeconds);
    const json a = json::parse(service.CurrentOverview(All()));
    const json b = json::parse(later.CurrentOverview(All()));
    EXPECT_NE(a, b);
    EXPECT_EQ(test::UtcSeconds(b[0].at("start_time")) - test::UtcSeconds(a[0].at("start_time")),
              CTeamWeek::kWeekSeconds);
}

// The status code, the body as UTF-8, and the Retry-After value if one was sent.
struct CFetched {
    int result = 0;
    std::string body;
    std::optional<std::string> retryAfter;
};

CFetched Fetch(const std::string& url) {
    CFetched fetched;
    std::u16string body;
    CFetchOptions options;
    // The callback fires only when the response carries Retry-After; otherwise retryAfter stays
    // empty.
    options.onRetryAfter = [&fetched](std::string_view value) {
        fetched.retryAfter = std::string(value);
    };
    fetched.result = CUrlUtil::GetURLSite(url, body, options);
    fetched.body = ToUtf8(body);
    return fetched;
}

TEST(ReplayCurrentService, ServerAnswersTheCurrentPathsAndTheRateLimitFault) {
    auto service = Service(1);
    CManualClock clock(kStart);
    CReplayServer server(service, clock, kStart, 1.0);
    // The test cannot go on unless the server reports a positive port.
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    // All three endpoint bases point at the same local server.
    const CEndpoints endpoints(host, host, host);

    std::vector<std::string> documents = {
        endpoints.V2MatchOverview(), endpoints.V2Match("1-1"), endpoints.V2Match("2-5"),
        endpoints.V2BattleMaps(),    endpoints.V2Build(),      host + "/v2/wvw/matches?ids=all"};
    // The worlds and objectives documents are also fetched in each of the four languages; every
    // document must answer 200 with valid JSON.
    for (int language = 0; language < 4; ++language) {
        documents.push_back(endpoints.V2Worlds(language));
        documents.push_back(endpoints.V2Objectives(language));
    }
    for (const auto& url : documents) {
        SCOPED_TRACE(url);
        const auto fetched = Fetch(url);
        EXPECT_EQ(fetched.result, 200);
        EXPECT_TRUE(json::accept(fetched.body));
    }
    EXPECT_EQ(json::parse(Fetch(host + "/v2/wvw/matches?ids=all").body).size(), 9u);
    // An id list returns exactly the matches named in it.
    EXPECT_EQ(json::parse(Fetch(host + "/v2/wvw/matches?ids=2-1,2-2").body).size(), 2u);

    // An unknown match, a relative path segment in a match id, an unknown id in a list, and an
    // unknown path must each be answered 404.
    const std::pair<std::string, int> refusals[] = {
        {endpoints.V2Match("2-6"), 404},
        {endpoints.V2Match("../build"), 404},
        {host + "/v2/wvw/matches?ids=9-9", 404},
        {host + "/v2/nothing", 404},
    };
    for (const auto& [url, status] : refusals) {
        SCOPED_TRACE(url);
        const auto fetched = Fetch(url);
        EXPECT_EQ(fetched.result, status);
    }

    // The /fault/limit:120 prefix makes the server answer 429 with Retry-After 120. The query form
    // fault=limit gives 60, and a normal request sends no Retry-After at all.
    const CEndpoints limited(host + "/fault/limit:120", host, host);
    const auto tooMany = Fetch(limited.V2Match("1-1"));
    EXPECT_EQ(tooMany.result, 429);
    EXPECT_EQ(tooMany.retryAfter, "120");
    EXPECT_EQ(Fetch(host + "/v2/build?fault=limit").retryAfter, "60");
    EXPECT_FALSE(Fetch(endpoints.V2Build()).retryAfter.has_value());
    // Stops the server before the service and clock it refers to go out of scope.
    server.Stop();
}

} // namespace
} // namespace velmora::replay
