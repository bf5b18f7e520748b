/*
 * Exercises match selection from document to engine. It reads match lists and world name lists
 * against an independent JSON parser, refuses partial or foreign documents, and converts service
 * times to seconds. It then drives CMatchSelection over a recording dashboard engine. Fixture
 * tests run in UTC with a manual clock, recording views, an engine and plain controls that the
 * selection writes into, so expectations can read the chosen world, match, pressed side button,
 * title and the engine's events. Later tests follow how a new selection stops polling, restarts
 * tracking that was on, keeps tracking through a names-only reload and empties the chart timeline.
 */
#include "support/Fixtures.h"

#include "core/charts/ChartIds.h"
#include "core/charts/DashboardChartModel.h"
#include "core/selection/MatchSelection.h"
#include "core/selection/PlainSelectionView.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "core/tracking/DashboardEngine.h"
#include "support/RecordingViews.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

void UseZone(const char* zone) {
    // setenv with overwrite 1 replaces TZ, and tzset makes the C library's local time functions
    // take up the new zone at once.
    setenv("TZ", zone, 1);
    tzset();
}

std::u16string Fixture(const std::string& name) {
    return CUtf8Decoder::Decode(ReadFixture(name));
}

class MatchSelectionTest : public ::testing::Test {
protected:
    // Fixing the zone keeps the title's times and any local conversion the same on every machine.
    void SetUp() override { UseZone("UTC"); }

    int Load(const std::string& matches, const std::string& worlds) {
        // LoadMatchList returns the number of matches read, 17 for the recorded lists, and 0 when
        // the load ends incomplete or failed.
        return selection.LoadMatchList(Fixture(matches), Fixture(worlds), MakeTempDir("sel"));
    }

    // Members are built in declaration order: the engine takes the clock and views, and the
    // selection takes the controls and engine, so moving a line above what it uses would hand over
    // references to unbuilt objects.
    CManualClock clock{1400000000};
    CRecordingViews views;
    CDashboardEngine engine{clock, views.Views()};
    CPlainSelectionView controls;
    CMatchSelection selection{controls, engine};
};

// The recorded documents, compact and pretty-printed, in every language,
// read by position: each entry as an independent JSON parser reads it.
TEST_F(MatchSelectionTest, ReadsRecordedDocuments) {
    // Each world names file must list 51 entries in the parser's order, starting with the given
    // name.
    const std::pair<const char*, const char16_t*> worldFiles[] = {
        {"world_names-en-01.json", u"Anvil Rock"},
        {"world_names-en-02.json", u"Crystal Desert"},
        {"world_names-en-03.json", u"Blackgate"},
        {"world_names-en-04.json", u"Stormbluff Isle"},
        {"world_names-fr-01.json", u"Rocher de l'enclume"},
        {"world_names-de-01.json", u"Ambossfels"},
        {"world_names-es-01.json", u"Roca del Yunque"},
        {"world_names-es-02.json", u"Roca del Yunque"},
    };
    for (const auto& [name, first] : worldFiles) {
        SCOPED_TRACE(name);
        const auto document = nlohmann::json::parse(ReadFixture(name));
        const auto worlds = CMatchListReader::ReadWorldNames(Fixture(name));
        ASSERT_EQ(worlds.size(), 51u);
        ASSERT_EQ(document.size(), 51u);
        EXPECT_EQ(worlds[0].name, first);
        for (std::size_t i = 0; i < worlds.size(); ++i) {
            // The documents write ids as strings; the reader must yield the same ints that stoi
            // gives here.
            EXPECT_EQ(worlds[i].id, std::stoi(document[i]["id"].get<std::string>())) << i;
            EXPECT_EQ(ToUtf8(worlds[i].name), document[i]["name"].get<std::string>()) << i;
        }
    }

    const std::pair<const char*, std::size_t> matchFiles[] = {
        {"matches-01.json", 17}, {"matches-02.json", 17}, {"matches-03.json", 17},
        {"matches-04.json", 17}, {"matches-05.json", 4},  {"matches-06.json", 9},
    };
    for (const auto& [name, count] : matchFiles) {
        SCOPED_TRACE(name);
        // Match entries lie under wvw_matches, and their counts differ between fixtures: 17, 4 or
        // 9.
        const auto document = nlohmann::json::parse(ReadFixture(name))["wvw_matches"];
        const auto matches = CMatchListReader::ReadMatchList(Fixture(name));
        ASSERT_EQ(matches.size(), count);
        ASSERT_EQ(document.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& entry = document[i];
            EXPECT_EQ(ToUtf8(matches[i].matchId), entry["wvw_match_id"].get<std::string>()) << i;
            EXPECT_EQ(matches[i].redWorld, entry["red_world_id"].get<int>()) << i;
            EXPECT_EQ(matches[i].blueWorld, entry["blue_world_id"].get<int>()) << i;
            EXPECT_EQ(matches[i].greenWorld, entry["green_world_id"].get<int>()) << i;
            EXPECT_EQ(ToUtf8(matches[i].startText), entry["start_time"].get<std::string>()) << i;
            EXPECT_EQ(ToUtf8(matches[i].endText), entry["end_time"].get<std::string>()) << i;
        }
    }

    // Times worked by hand: 2014-06-27 18:00 UTC and 2021-05-07 17:58 UTC.
    const auto compact = CMatchListReader::ReadMatchList(Fixture("matches-01.json"));
    ASSERT_EQ(compact.size(), 17u);
    EXPECT_EQ(compact[0].matchId, u"2-3");
    EXPECT_EQ(compact[0].redWorld, 2104);
    EXPECT_EQ(compact[0].blueWorld, 2201);
    EXPECT_EQ(compact[0].greenWorld, 2204);
    EXPECT_EQ(compact[0].startText, u"2014-06-20T18:00:00Z");
    // endTime is seconds since the epoch in UTC; 1403892000 is 604800 seconds, one week, after the
    // start 1403287200 used in the title test below.
    EXPECT_EQ(compact[0].endTime, 1403892000);

    const auto pretty = CMatchListReader::ReadMatchList(Fixture("matches-06.json"));
    ASSERT_FALSE(pretty.empty());
    EXPECT_EQ(pretty[0].matchId, u"2-1");
    EXPECT_EQ(pretty[0].redWorld, 2003);
    EXPECT_EQ(pretty[0].greenWorld, 2002);
    EXPECT_EQ(pretty[0].endText, u"2021-05-07T17:58:00Z");
    EXPECT_EQ(pretty[0].endTime, 1620410280);
}

TEST_F(MatchSelectionTest, LimitsAndMalformedDocuments) {
    std::u16string worlds = u"[";
    std::u16string matches = u"{\"wvw_matches\":[";
    // Seventy entries, each followed by a comma, including the last before the closing bracket;
    // the reader still takes them, up to its limits.
    for (int i = 1; i <= 70; ++i) {
        const auto n = FromLatin1(std::to_string(i));
        worlds += u"{\"id\":\"" + n + u"\",\"name\":\"W" + n + u"\"},";
        matches += u"{\"wvw_match_id\":\"1-" + n +
                   u"\",\"red_world_id\":1,\"blue_world_id\":2,\"green_world_id\":3,"
                   u"\"start_time\":\"2014-05-02T18:00:00Z\",\"end_time\":\"x\"},";
    }
    worlds += u"]";
    matches += u"]}";
    EXPECT_EQ(CMatchListReader::ReadWorldNames(worlds).size(), 60u);
    // World names stop at 60 entries and matches at 30, keeping the first ones, as 1-30 at index
    // 29 shows; an end_time of x does not keep an entry from being read.
    const auto read = CMatchListReader::ReadMatchList(matches);
    ASSERT_EQ(read.size(), 30u);
    EXPECT_EQ(read[29].matchId, u"1-30");

    for (const std::u16string_view broken :
         {u"", u"{", u"[{\"id\":", u"{\"wvw_matches\":[{\"wvw_match_id\"", u"\"\"\"::,,}}"}) {
        // Nothing is read from them: at most one entry, and that one empty.
        SCOPED_TRACE(ToUtf8(broken));
        const auto brokenWorlds = CMatchListReader::ReadWorldNames(broken);
        EXPECT_LE(brokenWorlds.size(), 1u);
        for (const CWorldEntry& world : brokenWorlds) {
            EXPECT_EQ(world.id, 0);
            EXPECT_EQ(world.name, u"");
        }
        const auto brokenMatches = CMatchListReader::ReadMatchList(broken);
        EXPECT_LE(brokenMatches.size(), 1u);
        for (const CMatchEntry& match : brokenMatches) {
            EXPECT_EQ(match.matchId, u"");
            EXPECT_EQ(match.redWorld + match.blueWorld + match.greenWorld, 0);
            EXPECT_EQ(match.startText + match.endText, u"");
        }
    }
}

// Only whole documents of their kind are read; anything else is a failed
// fetch (the boxes keep what they show, the load is repeated).
TEST_F(MatchSelectionTest, OnlyWholeDocumentsOfTheirKindAreAccepted) {
    // Each fixture is accepted by its own check and refused by the other's.
    for (const char* name : {"matches-01.json", "matches-05.json", "matches-06.json"}) {
        EXPECT_TRUE(CMatchListReader::IsMatchList(Fixture(name))) << name;
        EXPECT_FALSE(CMatchListReader::IsWorldNames(Fixture(name))) << name;
    }
    for (const char* name : {"world_names-en-01.json", "world_names-en-02.json",
                             "world_names-de-01.json", "world_names-es-02.json"}) {
        EXPECT_TRUE(CMatchListReader::IsWorldNames(Fixture(name))) << name;
        EXPECT_FALSE(CMatchListReader::IsMatchList(Fixture(name))) << name;
    }
    const std::u16string matches = Fixture("matches-01.json");
    const std::u16string worlds = Fixture("world_names-en-01.json");
    // Both checks refuse these: empty text, error pages, empty lists, truncations, a match without
    // end_time, a world without name and an array with a non-object element.
    const std::u16string refusedByBoth[] = {
        u"",
        Fixture("error-world_names-01.json"),
        Fixture("error-notfound-01.html"),
        u"{\"wvw_matches\":[]}",
        u"[]",
        matches.substr(0, matches.size() / 2),
        worlds.substr(0, worlds.size() - 1),
        u"{\"wvw_matches\":[{\"wvw_match_id\":\"1-1\",\"red_world_id\":1,"
        u"\"blue_world_id\":2,\"green_world_id\":3,\"start_time\":\"x\"}]}",
        u"[{\"id\":\"1001\"}]",
        u"[{\"id\":\"1001\",\"name\":\"A\"},7]",
        u"\x1f\x8b\x08\x00",
    };
    for (const std::u16string& text : refusedByBoth) {
        SCOPED_TRACE(ToUtf8(text.substr(0, 60)));
        EXPECT_FALSE(CMatchListReader::IsMatchList(text));
        EXPECT_FALSE(CMatchListReader::IsWorldNames(text));
    }
    // A numeric id is accepted as well as the string ids of the fixtures.
    EXPECT_TRUE(CMatchListReader::IsWorldNames(u"[{\"id\":1001,\"name\":\"A\"}]"));
}

TEST_F(MatchSelectionTest, ServiceTimesConvertExactlyInWholeHourZones) {
    // UTC, two zones with daylight saving rules and one without: the Z suffix must make each
    // result the same whatever TZ says.
    const char* zones[] = {"UTC", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "JST-9"};
    for (const char* zone : zones) {
        UseZone(zone);
        // 1399053600 is 1388534400, the first second of that year, plus 121 days and 18 hours;
        // 1389315723 below is the same start plus 9 × 86400 and 3723 seconds.
        EXPECT_EQ(CMatchListReader::ServiceTimeToSeconds(u"2014-05-02T18:00:00Z"), 1399053600)
            << zone;
        EXPECT_EQ(CMatchListReader::ServiceTimeToSeconds(u"2014-01-10T01:02:03Z"), 1389315723)
            << zone;
    }
}

TEST_F(MatchSelectionTest, LoadSelectsHomeWorldMatchAndSide) {
    selection.SetHomeWorldId(2201); // blue in match 2-3
    EXPECT_EQ(Load("matches-01.json", "world_names-en-01.json"), 17);
    EXPECT_EQ(controls.statuses.back(), ESelectionStatus::Ready);
    EXPECT_EQ(controls.matches.size(), 17u);
    // Names of the recorded world names document.
    const std::u16string green = u"Abaddon's Mouth [DE]"; // 2204
    const std::u16string blue = u"Kodash [DE]";           // 2201
    const std::u16string red = u"Vizunah Square [FR]";    // 2104
    // Home world 2201 is blue in match 2-3, so the world box shows its name, match 0 is chosen and
    // the blue button, 2, is pressed.
    EXPECT_EQ(controls.worlds[static_cast<std::size_t>(controls.world)], blue);
    EXPECT_EQ(controls.match, 0);
    EXPECT_EQ(controls.pressed, 2);
    EXPECT_EQ(engine.HomeSide(), 2);
    EXPECT_EQ(engine.CurrentMatchId(), u"2-3");
    EXPECT_EQ(engine.MatchEndTime(), 1403892000);
    EXPECT_EQ(selection.WorldNameById(2201), blue);
    // A match label is the id in brackets and two spaces, then the green, blue and red names
    // joined by vs; the title adds the start with its time and the end date without.
    EXPECT_EQ(controls.matches[0], u"(2-3)  " + green + u" vs " + blue + u" vs " + red);
    EXPECT_EQ(controls.title, u"Velmora / " + green + u" vs " + blue + u" vs " + red +
                                  u"   Friday, June 20, 2014 18:00:00 - Friday, June 27, 2014");
    EXPECT_EQ(engine.State().working.greenWorldName, green);
    // The load clears the claims once but leaves tracking off.
    EXPECT_EQ(views.OfKind("claims_clear").size(), 1u);
    EXPECT_FALSE(engine.IsTracking());
}

TEST_F(MatchSelectionTest, LastMatchContainingTheWorldWins) {
    // Two matches with world 7: green in the first, red in the second.
    const std::u16string matches =
        u"{\"wvw_matches\":[" +
        std::u16string(u"{\"wvw_match_id\":\"1-1\",\"red_world_id\":1,\"blue_world_id\":2,"
                       u"\"green_world_id\":7,\"start_time\":\"\",\"end_time\":\"\"},"
                       u"{\"wvw_match_id\":\"1-2\",\"red_world_id\":7,\"blue_world_id\":5,"
                       u"\"green_world_id\":6,\"start_time\":\"\",\"end_time\":\"\"}") +
        u"]}";
    const std::u16string worlds =
        u"[{\"id\":\"7\",\"name\":\"Seven\"},{\"id\":\"5\",\"name\":\"Five\"}]";
    selection.SetHomeWorldId(7);
    // Two matches only: incomplete, nothing selected.
    EXPECT_EQ(selection.LoadMatchList(matches, worlds, MakeTempDir("sel")), 0);
    EXPECT_EQ(controls.statuses.back(), ESelectionStatus::Incomplete);
    EXPECT_EQ(controls.match, -1);
    // -1 means no match is selected, yet both matches are listed; ids without a name leave an
    // empty place between the vs.
    EXPECT_THAT(controls.matches,
                ElementsAre(u"(1-1)  Seven vs  vs ", u"(1-2)   vs Five vs Seven"));

    // The expected match 1 and side 3 are where world 7 plays red, in the later of its two
    // matches.
    controls.world = 0;
    selection.OnHomeWorldSelected();
    EXPECT_EQ(controls.match, 1);
    EXPECT_EQ(selection.HomeSide(), 3);
}

TEST_F(MatchSelectionTest, UnknownHomeWorldTakesFirstWorldAndKeepsMatch) {
    // 99999 is in no list, so the first world entry is chosen together with its match.
    selection.SetHomeWorldId(99999);
    EXPECT_EQ(Load("matches-01.json", "world_names-en-01.json"), 17);
    EXPECT_EQ(controls.world, 0);
    // World 1001 (the first of the list) plays in match 1-8.
    EXPECT_EQ(engine.CurrentMatchId(), u"1-8");

    // A world in no match: the match and title stay, tracking stops.
    controls.title = u"kept";
    engine.ToggleTracking();
    controls.world = 59; // an empty entry: world id 0 is in no match
    selection.OnHomeWorldSelected();
    // Choosing a world in no match leaves the title and current match alone but turns tracking
    // off.
    EXPECT_EQ(controls.title, u"kept");
    EXPECT_EQ(engine.CurrentMatchId(), u"1-8");
    EXPECT_FALSE(engine.IsTracking());
}

TEST_F(MatchSelectionTest, WorldNamesFallbackFileAndFailures) {
    const auto folder = MakeTempDir("fallback");
    // The fallback file mixes CRLF and LF line ends between entries.
    std::ofstream(folder / "WorldNames.txt")
        << "[{\"id\":\"2204\",\r\n\"name\":\"From File\"},\n{\"id\":\"2201\",\"name\":\"B\"}]\n";
    selection.SetHomeWorldId(2204);
    // No world names are given, so the selection shows Failed, then reads WorldNames.txt from
    // `folder` and ends Ready; 2204 is green in 2-3, so button 1 is pressed.
    EXPECT_EQ(selection.LoadMatchList(Fixture("matches-01.json"), std::nullopt, folder), 17);
    EXPECT_THAT(controls.statuses, ElementsAre(ESelectionStatus::Busy, ESelectionStatus::Failed,
                                               ESelectionStatus::Ready));
    EXPECT_EQ(selection.WorldNameById(2204), u"From File");
    EXPECT_EQ(controls.pressed, 1);

    controls.statuses.clear();
    // Without a match list the load fails even though world names are at hand, and the names read
    // before are dropped.
    EXPECT_EQ(selection.LoadMatchList(std::nullopt, Fixture("world_names-en-01.json"), folder), 0);
    EXPECT_THAT(controls.statuses, ElementsAre(ESelectionStatus::Busy, ESelectionStatus::Failed));
    EXPECT_EQ(selection.WorldNameById(2204), u"");
}

// Dates in words of the window's choosing, e.g. another language's.
class CMarkedDates final : public IDateWords {
public:
    // LongDateTime adds a T so that the title shows which call worded which date.
    std::u16string LongDateTime(TimeSec time) const override {
        return u"<" + FromLatin1(std::to_string(time)) + u" T>";
    }
    std::u16string LongDate(TimeSec time) const override {
        return u"<" + FromLatin1(std::to_string(time)) + u">";
    }
};

// The title's dates come from the words given; wording them again keeps the
// chosen match and its names even when a later load fails.
TEST_F(MatchSelectionTest, TitleDatesInTheGivenWordsAndRetitledOnDemand) {
    const std::u16string sides =
        u"Velmora / Abaddon's Mouth [DE] vs Kodash [DE] vs Vizunah Square [FR]   ";
    selection.SetHomeWorldId(2201);
    Load("matches-01.json", "world_names-en-01.json");
    EXPECT_EQ(controls.title, sides + u"Friday, June 20, 2014 18:00:00 - Friday, June 27, 2014");

    CMarkedDates marked;
    selection.SetDateWords(&marked);
    // 2014-06-20T18:00:00Z and 2014-06-27T18:00:00Z.
    const std::u16string markedTitle = sides + u"<1403287200 T> - <1403892000>";
    selection.Retitle();
    EXPECT_EQ(controls.title, markedTitle);
    EXPECT_EQ(selection.Title(), markedTitle);

    controls.title.clear();
    // A load with neither document fails, but the chosen match and its names survive, so Retitle
    // still yields the marked title.
    EXPECT_EQ(selection.LoadMatchList(std::nullopt, std::nullopt, MakeTempDir("sel")), 0);
    selection.Retitle();
    EXPECT_EQ(controls.title, markedTitle);

    // Passing nullptr returns the title to the default English wording.
    selection.SetDateWords(nullptr);
    selection.Retitle();
    EXPECT_EQ(controls.title, sides + u"Friday, June 20, 2014 18:00:00 - Friday, June 27, 2014");
}

TEST(MatchSelectionTitle, NothingToRetitleBeforeAMatchIsChosen) {
    CManualClock clock{1400000000};
    CRecordingViews views;
    CDashboardEngine engine{clock, views.Views()};
    CPlainSelectionView controls;
    CMatchSelection selection{controls, engine};
    // With no match chosen, Retitle writes nothing to the controls.
    selection.Retitle();
    EXPECT_TRUE(controls.title.empty());
}

TEST_F(MatchSelectionTest, MatchSelectedReleasesHomeButtonsAndSwitches) {
    selection.SetHomeWorldId(2201);
    Load("matches-01.json", "world_names-en-01.json");
    // Picking a match by hand releases every side button and resets the engine's home side and
    // snapshot count.
    controls.match = 3;
    selection.OnMatchSelected();
    EXPECT_EQ(controls.pressed, 0);
    EXPECT_EQ(engine.HomeSide(), 0);
    EXPECT_EQ(engine.CurrentMatchId(), selection.Matches()[3].matchId);
    EXPECT_EQ(engine.State().snapshotCount, 0);

    // SetHomeSide presses the matching button and passes the side to the engine.
    selection.SetHomeSide(3);
    EXPECT_EQ(controls.pressed, 3);
    EXPECT_EQ(engine.HomeSide(), 3);
}

// A new selection while the worker polls the old match stops the worker too,
// so no snapshot of the old match reaches the objective table afterwards.
TEST_F(MatchSelectionTest, SelectionStopsTheWorkerPollingTheOldMatch) {
    selection.SetHomeWorldId(2201);
    Load("matches-01.json", "world_names-en-01.json");
    // Tracking the recorded home match starts exactly one poll.
    engine.ToggleTracking();
    ASSERT_EQ(views.OfKind("poll_start").size(), 1u);

    views.ClearEvents();
    controls.match = 3;
    // Both a match choice and a home world choice must stop the poll of the match followed before.
    selection.OnMatchSelected();
    EXPECT_EQ(views.OfKind("poll_stop").size(), 1u);

    views.ClearEvents();
    controls.world = 0;
    selection.OnHomeWorldSelected();
    EXPECT_EQ(views.OfKind("poll_stop").size(), 1u);
}

// A new selection keeps the reset; tracking that was on starts again on the
// newly selected match, and tracking that was off stays off.
TEST_F(MatchSelectionTest, TrackingThatWasOnFollowsTheNewSelection) {
    selection.SetHomeWorldId(2201);
    Load("matches-01.json", "world_names-en-01.json");
    const std::u16string third = selection.Matches()[3].matchId;

    controls.match = 3;
    // With tracking off, a new match leaves it off and starts no poll.
    selection.OnMatchSelected();
    EXPECT_FALSE(engine.IsTracking());
    EXPECT_TRUE(views.OfKind("poll_start").empty());

    controls.match = 0;
    selection.OnMatchSelected();
    // Tracking is turned on for match 0, then the selection moves to match 3.
    engine.ToggleTracking();
    views.ClearEvents();
    controls.match = 3;
    selection.OnMatchSelected();
    EXPECT_TRUE(engine.IsTracking());
    EXPECT_EQ(engine.CurrentMatchId(), third);
    EXPECT_EQ(engine.State().snapshotCount, 0);
    // Stopped on the old match, then polling the new one.
    std::vector<std::string> kinds;
    for (const CViewEvent& event : views.events) {
        if (event.kind.starts_with("poll_") || event.kind == "match_id" ||
            event.kind == "tracking_button") {
            kinds.push_back(event.kind);
        }
    }
    // The order matters: the old poll stops before the button goes off and on again, and the new
    // match id and poll period are set before polling starts; the last button event carries 1,
    // meaning on.
    EXPECT_THAT(kinds, ElementsAre("poll_stop", "tracking_button", "tracking_button", "match_id",
                                   "poll_period", "poll_start"));
    ASSERT_EQ(views.OfKind("match_id").size(), 1u);
    EXPECT_EQ(views.OfKind("match_id")[0].texts[0], third);
    EXPECT_EQ(views.OfKind("tracking_button").back().numbers[0], 1);

    // Back to the home world: its match (2-3, blue) is tracked at once.
    views.ClearEvents();
    // HomeWorldIndex maps a world id to its entry in the world box.
    controls.world = selection.HomeWorldIndex(2201);
    selection.OnHomeWorldSelected();
    EXPECT_TRUE(engine.IsTracking());
    EXPECT_EQ(engine.CurrentMatchId(), u"2-3");
    EXPECT_EQ(engine.HomeSide(), 2);
    ASSERT_EQ(views.OfKind("match_id").size(), 1u);
    EXPECT_EQ(views.OfKind("match_id")[0].texts[0], u"2-3");
}

// A load for the names alone (a language change) renames the followed match
// and lets its tracking go on; the same match in another week, or a load not
// asked for its names, is a new selection.
TEST_F(MatchSelectionTest, ARenamingLoadKeepsTheFollowedMatchTracked) {
    struct CCase {
        const char* what;
        bool renameOnly;
        bool laterWeek;
        bool kept;
    };
    const CCase cases[] = {
        {"names alone", true, false, true},
        {"another week of the same match id", true, true, false},
        {"an ordinary load", false, false, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingViews caseViews;
        // Each case gets its own engine, views, controls and selection, all sharing the fixture's
        // clock.
        CDashboardEngine caseEngine{clock, caseViews.Views()};
        CPlainSelectionView caseControls;
        CMatchSelection caseSelection{caseControls, caseEngine};
        caseSelection.SetHomeWorldId(2201);
        ASSERT_EQ(caseSelection.LoadMatchList(Fixture("matches-01.json"),
                                              Fixture("world_names-en-01.json"),
                                              MakeTempDir("sel")),
                  17);
        caseEngine.ToggleTracking();
        const TimeSec since = caseEngine.State().trackingSince;
        caseViews.ClearEvents();
        // Advancing the clock makes a restarted tracking show a later trackingSince than `since`.
        clock.Advance(90);

        // The first entry is 2-3; a later week ends seven days later.
        std::string matches = ReadFixture("matches-01.json");
        if (c.laterWeek) {
            const std::string end = "\"end_time\":\"2014-06-27T18:00:00Z\"";
            // Moving the first entry's end time on by a week keeps the id 2-3 but makes it another
            // week's match.
            matches.replace(matches.find(end), end.size(), "\"end_time\":\"2014-07-04T18:00:00Z\"");
        }
        if (c.renameOnly) {
            caseSelection.RenameAtNextLoad();
        }
        ASSERT_EQ(caseSelection.LoadMatchList(CUtf8Decoder::Decode(matches),
                                              Fixture("world_names-fr-01.json"),
                                              MakeTempDir("sel")),
                  17);
        EXPECT_EQ(caseEngine.CurrentMatchId(), u"2-3");
        EXPECT_EQ(caseControls.match, 0);
        // The names are the new language's either way.
        EXPECT_EQ(caseSelection.WorldNameById(2104), caseControls.labels[2]);
        EXPECT_NE(caseControls.labels[2], u"Vizunah Square [FR]");
        EXPECT_EQ(caseEngine.State().working.redWorldName, caseControls.labels[2]);
        // Only the kept case sees no claims clear, no poll stop and the old trackingSince; the
        // other cases restart tracking on 2-3.
        EXPECT_EQ(caseViews.OfKind("claims_clear").empty(), c.kept);
        EXPECT_EQ(caseViews.OfKind("poll_stop").empty(), c.kept);
        EXPECT_TRUE(caseEngine.IsTracking());
        EXPECT_EQ(caseEngine.State().trackingSince == since, c.kept);
        EXPECT_EQ(caseEngine.HomeSide(), 2);
    }
}

// The timeline gains a point every minute of tracking: a new match or home
// world starts it afresh, so it never holds more than one selection's run.
TEST(MatchSelectionChartsTest, ANewSelectionEmptiesTheTimeline) {
    using Select = std::function<void(CPlainSelectionView&, CMatchSelection&)>;
    const std::pair<const char*, Select> selections[] = {
        {"another match",
         [](CPlainSelectionView& controls, CMatchSelection& selection) {
             controls.match = 3;
             selection.OnMatchSelected();
         }},
        {"another home world",
         [](CPlainSelectionView& controls, CMatchSelection& selection) {
             controls.world = 0;
             selection.OnHomeWorldSelected();
         }},
    };
    // This test has no fixture, so it sets the zone itself.
    UseZone("UTC");
    for (const auto& [what, select] : selections) {
        CManualClock clock{1400000000};
        CRecordingViews views;
        CDashboardChartModel charts;
        CDashboardViews wired = views.Views();
        // The chart model is wired into the views the engine gets, so timeline timer calls reach
        // it.
        wired.charts = &charts;
        CDashboardEngine engine{clock, wired};
        CPlainSelectionView controls;
        CMatchSelection selection{controls, engine};
        selection.SetHomeWorldId(2201);
        ASSERT_GT(selection.LoadMatchList(Fixture("matches-01.json"),
                                          Fixture("world_names-en-01.json"), MakeTempDir("sel")),
                  0);
        engine.ToggleTracking();
        charts.BuildPptTimeline();
        // Each of the 90 timer calls adds one point to the timeline's first series.
        for (int minute = 0; minute < 90; ++minute) {
            engine.OnTimelineTimer();
        }
        ASSERT_EQ(charts.Find(chart::kPptTimeline)->series.at(0).points.size(), 90u) << what;

        select(controls, selection);
        // After either kind of new selection the timeline holds no series at all.
        EXPECT_TRUE(charts.Find(chart::kPptTimeline)->series.empty()) << what;
    }
}

} // namespace
} // namespace velmora::test
