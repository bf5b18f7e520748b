/*
 * Tests the simulated service behind the replay tools: its match list, match details, world names,
 * colours, guild details, ratings and update list. The JSON is parsed with nlohmann::json or with
 * the application's own match details reader, so the output must stay readable by the real client.
 * A service is built from a seed and a start time, and AdvanceTo moves it forward. Two services
 * with the same seed and steps must give identical documents, and a different seed must differ.
 * CRegionWeek supplies each region's weekly reset: the score tick test counts 900-second ticks
 * from it, and a week later the matches start over.
 */
#include "RegionWeek.h"
#include "SimulatedService.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/model/Codes.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/TextOps.h"
#include "core/version/UpdateCheck.h"
#include "core/version/VersionInfo.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace velmora::replay {
namespace {

using nlohmann::json;

// Two days into a North American week.
constexpr TimeSec kStart = 1765587600 + 2 * 86400;

// Match ids in the order the wvw_matches array lists them.
std::vector<std::string> MatchIds(const CSimulatedService& service) {
    std::vector<std::string> ids;
    const json list = json::parse(service.MatchList());
    for (const auto& match : list["wvw_matches"]) {
        ids.push_back(match["wvw_match_id"].get<std::string>());
    }
    return ids;
}

// Returns nullptr when the service has no document for the id. Otherwise it reads the document as
// of time, with a resolver that keeps guilds as bare ids.
std::unique_ptr<CWvWMatch> ReadMatch(const CSimulatedService& service, const std::string& id,
                                     TimeSec time) {
    const auto document = service.MatchDetails(id);
    if (!document) {
        return nullptr;
    }
    CIdOnlyGuildResolver guilds;
    return CMatchDetailsReader::ReadDocument(FromUtf8(*document), time, guilds);
}

// WeekStart(region, t) gives the latest reset at or before t. Region 2 resets 18 hours into the
// Friday, and region 1 at 25 hours (the next day, 01:00 UTC). One second before a reset gives the
// reset seven days earlier. Region 1 at Friday 12:00 is still before its reset, so it gets friday
// + 25h - 7 days.
TEST(ReplaySimulation, WeekStartsAtTheRegionsResetTimes) {
    const TimeSec friday = 1796947200; // 2026-12-11, a Friday, 00:00 UTC
    EXPECT_EQ(CRegionWeek::WeekStart(2, friday + 18 * 3600), friday + 18 * 3600);
    EXPECT_EQ(CRegionWeek::WeekStart(2, friday + 18 * 3600 - 1), friday + 18 * 3600 - 7 * 86400);
    EXPECT_EQ(CRegionWeek::WeekStart(1, friday + 12 * 3600), friday + 25 * 3600 - 7 * 86400);
    EXPECT_EQ(CRegionWeek::WeekStart(1, friday + 25 * 3600), friday + 25 * 3600);
}

TEST(ReplaySimulation, MatchListPairsEveryWorldOnce) {
    const CSimulatedService service(11, kStart);
    const std::string text = service.MatchList();
    // The text must put each array item on its own line, so "},\n{" appears between items.
    EXPECT_NE(text.find("},\n{"), std::string::npos) << "items of an array end their line";
    const auto matches = json::parse(text)["wvw_matches"];
    ASSERT_GE(matches.size(), 17u);

    std::multiset<int> worlds;
    std::set<std::string> ids;
    for (const auto& match : matches) {
        ids.insert(match["wvw_match_id"].get<std::string>());
        const int red = match["red_world_id"], blue = match["blue_world_id"],
                  green = match["green_world_id"];
        worlds.insert({red, blue, green});
        // World ids carry their region in the thousands (1xxx or 2xxx), the three worlds of a
        // match share it, and the match id's first digit is that region.
        EXPECT_EQ(red / 1000, blue / 1000);
        EXPECT_EQ(red / 1000, green / 1000);
        EXPECT_EQ(match["wvw_match_id"].get<std::string>().front() - '0', red / 1000);
    }
    EXPECT_EQ(ids.size(), matches.size());
    // 51 insertions into the multiset and 51 distinct values together mean every world plays in
    // exactly one match.
    EXPECT_EQ(worlds.size(), 51u);
    EXPECT_EQ(std::set<int>(worlds.begin(), worlds.end()).size(), 51u);
    EXPECT_EQ(worlds.count(1020), 1u);

    const auto names = json::parse(service.WorldNames(0));
    std::set<int> named;
    for (const auto& entry : names) {
        named.insert(std::stoi(entry["id"].get<std::string>()));
    }
    // The English world names list covers exactly the worlds paired in matches, no more and no
    // fewer.
    EXPECT_EQ(named, std::set<int>(worlds.begin(), worlds.end()));
}

TEST(ReplaySimulation, WorldNamesInFourLanguages) {
    const CSimulatedService service(11, kStart);
    std::vector<std::map<std::string, std::string>> byLanguage(4);
    // Indexes 0 to 3 each list all 51 worlds. The names below show that index 1 is French, 2
    // German and 3 Spanish.
    for (int language = 0; language < 4; ++language) {
        for (const auto& entry : json::parse(service.WorldNames(language))) {
            byLanguage[static_cast<std::size_t>(language)][entry["id"]] = entry["name"];
        }
        EXPECT_EQ(byLanguage[static_cast<std::size_t>(language)].size(), 51u);
    }
    EXPECT_EQ(byLanguage[0]["1020"], "Ferguson's Crossing");
    EXPECT_EQ(byLanguage[0]["2104"], "Vizunah Square [FR]");
    EXPECT_EQ(byLanguage[1]["2104"], "Place de Vizunah [FR]");
    EXPECT_EQ(byLanguage[2]["2006"], "Unterwelt");
    EXPECT_EQ(byLanguage[3]["2301"], "Bahía de Baruch [SP]");
}

TEST(ReplaySimulation, EveryMatchReadsBackWithConsistentScores) {
    CSimulatedService service(5, kStart);
    const auto ids = MatchIds(service);
    ASSERT_GE(ids.size(), 17u);
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        const auto document = service.MatchDetails(id);
        ASSERT_TRUE(document);
        // rfind at position 0 is a prefix test: match_id must come first, followed directly by the
        // scores array.
        EXPECT_EQ(document->rfind("{\"match_id\":\"" + id + "\",\"scores\":[", 0), 0u);
        const auto match = ReadMatch(service, id, kStart);
        ASSERT_TRUE(match);
        std::int64_t red = 0, blue = 0, green = 0;
        // scores[0] is the total: for each team it must equal the sum over maps kMapGreen to
        // kMapCenter.
        for (int map = kMapGreen; map <= kMapCenter; ++map) {
            red += match->scores[static_cast<std::size_t>(map)].redScore;
            blue += match->scores[static_cast<std::size_t>(map)].blueScore;
            green += match->scores[static_cast<std::size_t>(map)].greenScore;
        }
        EXPECT_EQ(match->scores[0].redScore, red);
        EXPECT_EQ(match->scores[0].blueScore, blue);
        EXPECT_EQ(match->scores[0].greenScore, green);
        EXPECT_GT(red + blue + green, 0);
        // Every objective in the id range is placed on a known map, so the reader matched each
        // one.
        for (int objective = kFirstObjectiveId; objective <= kLastObjectiveId; ++objective) {
            const auto& read = match->objectives[static_cast<std::size_t>(objective)];
            EXPECT_NE(read.map, kMapUnknown) << "objective " << objective;
        }
    }
}

TEST(ReplaySimulation, ClaimsNameServedGuildsWithShippedLayers) {
    CSimulatedService service(5, kStart);
    std::set<int> dyeIds;
    const auto colours = json::parse(service.Colours())["colors"];
    // 432 dyes, each with a name, a base RGB and an RGB triple for cloth, leather and metal, every
    // channel in 0 to 255. Their ids feed the emblem colour check below.
    EXPECT_EQ(colours.size(), 432u) << "the simulated catalogue's dyes";
    for (const auto& [id, dye] : colours.items()) {
        dyeIds.insert(std::stoi(id));
        EXPECT_FALSE(dye["name"].get<std::string>().empty());
        EXPECT_EQ(dye["base_rgb"].size(), 3u);
        for (const char* material : {"cloth", "leather", "metal"}) {
            ASSERT_EQ(dye[material]["rgb"].size(), 3u);
            for (const int channel : dye[material]["rgb"]) {
                EXPECT_TRUE(channel >= 0 && channel <= 255);
            }
        }
    }

    std::set<std::string> claimed;
    // Collects the guild id of every claimed objective in every match at kStart.
    for (const auto& id : MatchIds(service)) {
        const auto match = ReadMatch(service, id, kStart);
        for (const auto& objective : match->objectives) {
            if (!objective.guildId.empty()) {
                claimed.insert(ToUtf8(objective.guildId));
            }
        }
    }
    ASSERT_GT(claimed.size(), 17u);
    // Each claimed guild must have details whose emblem uses background ids 1 to 60, foreground
    // ids 1 to 200, and colour ids from the dye list above.
    for (const auto& guildId : claimed) {
        SCOPED_TRACE(guildId);
        const auto document = service.GuildDetails(guildId);
        ASSERT_TRUE(document);
        const auto guild = json::parse(*document);
        EXPECT_EQ(guild["guild_id"], guildId);
        const auto& emblem = guild["emblem"];
        EXPECT_TRUE(emblem["background_id"] >= 1 && emblem["background_id"] <= 60);
        EXPECT_TRUE(emblem["foreground_id"] >= 1 && emblem["foreground_id"] <= 200);
        for (const char* key : {"background_color_id", "foreground_primary_color_id",
                                "foreground_secondary_color_id"}) {
            EXPECT_EQ(dyeIds.count(emblem[key].get<int>()), 1u) << key;
        }
    }
    // An id no match claims gets no document.
    EXPECT_FALSE(service.GuildDetails("00000000-0000-0000-0000-000000000000"));
}

// Points per tick of each team from the shipped catalogue, not from the replay.
std::array<int, 4> PointsPerTick(const CWvWMatch& match, const ObjectiveTable& catalogue) {
    // Indexed directly by team code; neutral owners are skipped by IsTeam, so they add nothing.
    std::array<int, 4> ppt{};
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        const int owner = match.objectives[static_cast<std::size_t>(id)].owner;
        if (IsTeam(owner)) {
            ppt[static_cast<std::size_t>(owner)] += catalogue[static_cast<std::size_t>(id)].points;
        }
    }
    return ppt;
}

TEST(ReplaySimulation, ScoreTickAddsEachTeamsPointsPerTick) {
    ObjectiveTable catalogue;
    CObjectiveCatalogue files(test::DataDir() / "objectives");
    // The shipped objective files give each objective's points; the load must report 0.
    ASSERT_EQ(files.LoadObjectiveCatalogue(false, {&catalogue}), 0);

    CSimulatedService service(3, kStart);
    const TimeSec weekStart = CRegionWeek::WeekStart(1, kStart);
    // The next 900-second boundary after kStart, counted from the week start. For example, 1000
    // seconds into the week gives 1000 / 900 = 1, plus 1, so the tick falls at weekStart + 1800.
    const TimeSec tick = weekStart + ((kStart - weekStart) / 900 + 1) * 900;
    // One simulation step before the tick, so the score gain between the two readings spans
    // exactly that tick.
    const TimeSec before = tick - CMatchSimulation::kStepSeconds;
    service.AdvanceTo(before);
    const auto earlier = ReadMatch(service, "1-2", before);
    service.AdvanceTo(tick);
    const auto later = ReadMatch(service, "1-2", tick);
    const auto ppt = PointsPerTick(*later, catalogue);
    const std::pair<std::int64_t, std::int64_t> gains[] = {
        {later->scores[0].greenScore - earlier->scores[0].greenScore, ppt[kTeamGreen]},
        {later->scores[0].blueScore - earlier->scores[0].blueScore, ppt[kTeamBlue]},
        {later->scores[0].redScore - earlier->scores[0].redScore, ppt[kTeamRed]},
    };
    // Each team's gain is at least its points per tick, taken from ownership at the tick, and at
    // most 16 more for kills.
    for (const auto& [gain, points] : gains) {
        EXPECT_GT(points, 0);
        EXPECT_GE(gain, points);
        EXPECT_LE(gain, points + 16) << "at most a few kill points per map in one step";
    }
}

TEST(ReplaySimulation, MatchesMoveAndStayDeterministic) {
    CSimulatedService first(9, kStart);
    CSimulatedService same(9, kStart);
    CSimulatedService other(10, kStart);
    const auto ids = MatchIds(first);
    int changedMatches = 0;
    // Six 600-second steps bring all three services to kStart + 3600.
    for (TimeSec step = 1; step <= 6; ++step) {
        const TimeSec time = kStart + step * 600;
        first.AdvanceTo(time);
        same.AdvanceTo(time);
        other.AdvanceTo(time);
    }
    for (const auto& id : ids) {
        // The same seed with the same steps gives byte-identical details; seed 10 must differ for
        // 1-1.
        EXPECT_EQ(first.MatchDetails(id), same.MatchDetails(id));
    }
    EXPECT_NE(first.MatchDetails("1-1"), other.MatchDetails("1-1"));

    // Within an hour every match sees captures or claims.
    CSimulatedService start(9, kStart);
    // start stays at kStart, so each match is compared across exactly one hour of simulation.
    for (const auto& id : ids) {
        const auto before = ReadMatch(start, id, kStart);
        const auto after = ReadMatch(first, id, kStart + 3600);
        bool changed = false;
        for (int objective = kFirstObjectiveId; objective <= kLastObjectiveId; ++objective) {
            const auto& a = before->objectives[static_cast<std::size_t>(objective)];
            const auto& b = after->objectives[static_cast<std::size_t>(objective)];
            changed = changed || a.owner != b.owner || a.guildId != b.guildId;
        }
        changedMatches += changed ? 1 : 0;
    }
    EXPECT_EQ(changedMatches, static_cast<int>(ids.size()));
}

TEST(ReplaySimulation, AHalfDayBringsEveryKindOfEvent) {
    CSimulatedService service(13, kStart);
    const auto ids = MatchIds(service);
    std::map<std::string, std::unique_ptr<CWvWMatch>> last;
    for (const auto& id : ids) {
        last[id] = ReadMatch(service, id, kStart);
    }
    int captures = 0, claims = 0, releases = 0, bloodlustMoves = 0;
    // 72 steps of 600 seconds cover twelve hours. last holds each match's previous reading and is
    // replaced every step, so events are counted between consecutive steps.
    for (TimeSec time = kStart + 600; time <= kStart + 12 * 3600; time += 600) {
        service.AdvanceTo(time);
        for (const auto& id : ids) {
            auto now = ReadMatch(service, id, time);
            const auto& before = *last[id];
            for (int objective = kFirstObjectiveId; objective <= kLastObjectiveId; ++objective) {
                const auto& a = before.objectives[static_cast<std::size_t>(objective)];
                const auto& b = now->objectives[static_cast<std::size_t>(objective)];
                // A capture is an owner change. A claim is a new non-empty guild. A release is the
                // same owner losing its guild.
                captures += a.owner != b.owner ? 1 : 0;
                claims += !b.guildId.empty() && a.guildId != b.guildId ? 1 : 0;
                releases += a.owner == b.owner && !a.guildId.empty() && b.guildId.empty() ? 1 : 0;
            }
            // Only the three home maps can move bloodlust; the centre map must always hold 0.
            for (int map = kMapGreen; map <= kMapRed; ++map) {
                const int from = before.scores[static_cast<std::size_t>(map)].bloodlustHolder;
                const int to = now->scores[static_cast<std::size_t>(map)].bloodlustHolder;
                bloodlustMoves += from != to ? 1 : 0;
            }
            EXPECT_EQ(now->scores[kMapCenter].bloodlustHolder, 0) << "the centre has no ruins";
            last[id] = std::move(now);
        }
    }
    EXPECT_GT(captures, 0);
    EXPECT_GT(claims, 0);
    EXPECT_GT(releases, 0);
    EXPECT_GT(bloodlustMoves, 0);
}

TEST(ReplaySimulation, AWeekLaterTheMatchesAreNew) {
    CSimulatedService service(4, kStart);
    const auto before = json::parse(service.MatchList())["wvw_matches"][0];
    // Exactly seven days later the first match keeps its id but gets a new start time, and 1-1's
    // total red score is small again.
    service.AdvanceTo(kStart + 7 * 86400);
    const auto after = json::parse(service.MatchList())["wvw_matches"][0];
    EXPECT_EQ(before["wvw_match_id"], after["wvw_match_id"]);
    EXPECT_NE(before["start_time"], after["start_time"]);
    const auto match = ReadMatch(service, "1-1", kStart + 7 * 86400);
    EXPECT_LT(match->scores[0].redScore, 100000) << "scores start again";
}

TEST(ReplaySimulation, RatingsForEveryWorld) {
    const CSimulatedService service(2, kStart);
    const auto ratings = json::parse(service.Ratings(kStart));
    std::size_t count = 0;
    for (const char* region : {"na", "eu"}) {
        // Ratings are keyed by world id, and each entry repeats that id. na and eu together hold
        // all 51 worlds.
        for (const auto& [id, entry] : ratings[region]["ratings"].items()) {
            EXPECT_EQ(entry["world_id"].get<int>(), std::stoi(id));
            EXPECT_FALSE(entry["world_name"].get<std::string>().empty());
            EXPECT_TRUE(entry["data"]["current_rating"].is_number());
            ++count;
        }
    }
    EXPECT_EQ(count, 51u);
}

// Unless told otherwise the update list announces the running version, so
// Velmora's update check finds nothing newer; a version asked for is announced.
TEST(ReplaySimulation, UpdateListAnnouncesTheRunningVersionUnlessTold) {
    CVersionInfo running;
    ASSERT_TRUE(running.Read(0x0409));
    const std::u16string ours = running.GetProductVersion();
    ASSERT_FALSE(ours.empty());

    const CSimulatedService plain(1, kStart);
    // Built without a version, the service announces the running version, so the update check sees
    // nothing newer.
    const std::u16string announced = CUpdateCheck::AnnouncedVersion(FromUtf8(plain.UpdateList()));
    EXPECT_EQ(announced, ours);
    EXPECT_FALSE(CUpdateCheck::IsNewer(announced, ours));

    const CSimulatedService newer(1, kStart, "9.0.0.0");
    const std::u16string asked = CUpdateCheck::AnnouncedVersion(FromUtf8(newer.UpdateList()));
    EXPECT_EQ(asked, u"9.0.0.0");
    EXPECT_TRUE(CUpdateCheck::IsNewer(asked, ours));
}

} // namespace
} // namespace velmora::replay
