/*
 * Tests CGuildRegistry with a fake fetcher, a recording report sink, a manual clock and a fresh
 * temporary folder tree, so lookups can download, save and compose emblems without a network. The
 * fixture writes the test layer PNGs and copies them to the background and foreground numbers used
 * by the recorded guild document. It also makes the guild-details address answer with that
 * document. The tests cover when a lookup downloads (cache age, rests after failures, answers that
 * belong to something else), that an entry and its icon survive refreshes, that ids outside the
 * service form never reach the fetcher or the disk, the in-memory entry cap, and cache pruning at
 * start.
 */
#include "LayerFiles.h"

#include "core/emblems/GuildRegistry.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace velmora {
namespace {

// Same id as the one in guild_details-01.json, so the recorded answer is accepted as this guild's
// own document.
constexpr char16_t kId[] = u"E27EB3AA-EAFA-4C1B-BA7A-5202A519E291";
// Start time of the manual clock, and the point from which every cache age in these tests is
// measured.
constexpr TimeSec kNow = 1700000000;
constexpr TimeSec kHour = 3600;
// Only used to build addresses. The first test checks that the registry asks for exactly the
// address that Url() derives from it.
const std::string kHost = "http://127.0.0.1:1";

class GuildRegistryTest : public ::testing::Test {
protected:
    // Each test gets its own folder tree under dir_, so files written by one test never affect
    // another.
    GuildRegistryTest() {
        folders_.guilds = dir_ / "Guilds";
        folders_.emblems = dir_ / "Emblems";
        folders_.colours = dir_ / "Colors";
        folders_.layers = dir_ / "layers";
        // Writes the base layers: background GMb/01 and foreground GM/2 with its 2a and 2b
        // variants.
        test::WriteTestLayers(folders_.layers);
        // The recorded guild uses background 23 and foreground 70.
        std::filesystem::copy_file(folders_.layers / "GMb" / "01.png",
                                   folders_.layers / "GMb" / "23.png");
        // The empty suffix copies the main foreground image, and "a" and "b" copy its two
        // variants, giving 70.png, 70a.png and 70b.png.
        for (const char* suffix : {"", "a", "b"}) {
            std::filesystem::copy_file(
                folders_.layers / "GM" / (std::string("2") + suffix + ".png"),
                folders_.layers / "GM" / (std::string("70") + suffix + ".png"));
        }
        // Registered last, after the layer files exist, so a download in any test can compose the
        // emblem straight away.
        fetcher_.Answer(Url(), {200, RecordedGuild()});
    }

    static std::string Url() { return CEndpoints(kHost, "", "").GuildDetails(kId); }
    static std::u16string RecordedGuild() {
        // Fixtures are stored as UTF-8 bytes and decoded to the UTF-16 form a fetched body has.
        return CUtf8Decoder::Decode(test::ReadFixture("guild_details-01.json"));
    }

    // The tag is always "OLD", so a test can tell a cached answer (tag "OLD") from a downloaded
    // one (tag "VOTF").
    void WriteCache(std::u16string_view name, TimeSec stamp) {
        CGuild cached;
        cached.id = kId;
        cached.name.assign(name);
        cached.tag = u"OLD";
        cached.SaveToCache(folders_.guilds, stamp);
    }

    // Builds a new registry each time. It shares the same fetcher, sink, clock and folders, so
    // in-memory state starts empty while files on disk carry over.
    CGuildRegistry MakeRegistry() {
        return CGuildRegistry(fetcher_, &sink_, clock_, folders_, kHost);
    }

    std::filesystem::path dir_ = test::MakeTempDir("registry");
    CGuildFolders folders_;
    test::CFakeFetcher fetcher_;
    test::CRecordingSink sink_;
    // Starts at kNow. Tests move it with Set or Advance to cross cache ages and rest ends.
    CManualClock clock_{kNow};
};

TEST_F(GuildRegistryTest, FirstSightingDownloadsSavesAndComposes) {
    CGuildRegistry registry = MakeRegistry();
    const CResolvedGuild resolved = registry.LookUp(kId);

    // With no cache file the first lookup must ask the service exactly once.
    EXPECT_EQ(fetcher_.Urls(), std::vector<std::string>{Url()});
    EXPECT_EQ(resolved.name, u"Valour Of The Forsaken");
    EXPECT_EQ(resolved.tag, u"VOTF");
    ASSERT_NE(resolved.record, nullptr);
    EXPECT_EQ(resolved.record->name, u"Valour Of The Forsaken");
    // The new record is stamped with the clock time, not with any time taken from the document.
    EXPECT_EQ(resolved.record->lastUpdate, kNow);
    EXPECT_NE(resolved.record->IconIfReady(), nullptr);
    // The recording sink sees the status icon 132 posted twice during this first download.
    EXPECT_EQ(sink_.StatusIcons(), (std::vector<int>{132, 132}));

    CGuild cached;
    // The download was written through to the cache, so a separate CGuild can reload it from disk.
    EXPECT_EQ(cached.LoadCached(folders_.guilds, kId), CGuild::kLoaded);
    EXPECT_EQ(cached.foregroundId, 70);
    EXPECT_EQ(cached.lastUpdate, kNow);
    // The emblem file name is "Guild-" followed by the id and ".png".
    EXPECT_TRUE(std::filesystem::exists(folders_.emblems /
                                        "Guild-E27EB3AA-EAFA-4C1B-BA7A-5202A519E291.png"));

    // Fresh now: the same entry comes back without a download.
    const CResolvedGuild again = registry.LookUp(kId);
    // A second lookup within the freshness window returns the same pointer, so callers holding the
    // entry see no change.
    EXPECT_EQ(again.record, resolved.record);
    EXPECT_EQ(again.tag, u"VOTF");
    EXPECT_EQ(fetcher_.Urls().size(), 1u);
}

// Cases on either side of the refresh age: 24 h 59 min does not download, 25 h does. A stamp in
// the future counts as fresh, and an empty cached name downloads even at age 0.
TEST_F(GuildRegistryTest, CacheAgeDecidesTheRefresh) {
    const struct {
        const char* what;
        std::u16string cachedName;
        TimeSec age;
        bool downloads;
    } cases[] = {
        {"24 h 59 min", u"Cached", 24 * kHour + 59 * 60, false},
        {"25 h", u"Cached", 25 * kHour, true},
        {"written in the future", u"Cached", -100 * kHour, false},
        {"empty name", u"", 0, true},
    };
    for (const auto& c : cases) {
        // Clears the guild folder so each case starts from its own single cache file.
        std::filesystem::remove_all(folders_.guilds);
        WriteCache(c.cachedName, kNow - c.age);
        fetcher_.ClearUrls();
        // A new registry per case, so no entry from an earlier case answers from memory.
        CGuildRegistry registry = MakeRegistry();
        const CResolvedGuild resolved = registry.LookUp(kId);
        EXPECT_EQ(fetcher_.Urls().size(), c.downloads ? 1u : 0u) << c.what;
        EXPECT_EQ(resolved.tag, c.downloads ? u"VOTF" : u"OLD") << c.what;
    }
}

// A failed lookup changes nothing and rests the guild: five minutes, then
// twice as long after each further failure, at most an hour.
TEST_F(GuildRegistryTest, FailedDownloadChangesNothingAndRests) {
    // A 30-hour-old cache makes the lookup due, so every status below gets one download attempt.
    WriteCache(u"Cached", kNow - 30 * kHour);
    // A not-found, a server error and two negative statuses are all treated the same way as
    // failures.
    for (int status : {404, 500, -1, -2}) {
        fetcher_.Answer(Url(), {status, RecordedGuild()});
        fetcher_.ClearUrls();
        sink_.reports.clear();
        // Each status starts its rest sequence from kNow on a new registry, so earlier rests do
        // not carry over.
        clock_.Set(kNow);
        CGuildRegistry registry = MakeRegistry();
        const CResolvedGuild first = registry.LookUp(kId);
        // Asked again at once: the guild is resting, so the fetch count stays at one.
        const CResolvedGuild second = registry.LookUp(kId);
        EXPECT_EQ(fetcher_.Urls().size(), 1u) << status;
        EXPECT_TRUE(registry.IsResting(kId)) << status;
        EXPECT_EQ(first.name, u"Cached") << status;
        EXPECT_EQ(second.name, u"Cached") << status;
        // The failure leaves the cached stamp alone, so the guild stays due for a refresh.
        EXPECT_EQ(second.record->lastUpdate, kNow - 30 * kHour) << status;
        EXPECT_EQ(sink_.StatusIcons(), (std::vector<int>{132})) << status;
        // No emblem folder is created, because nothing is composed from a failed answer.
        EXPECT_FALSE(std::filesystem::exists(folders_.emblems)) << status;

        // Asked again once each rest is over: 5, 10, 20, 40, 60, 60 minutes.
        TimeSec at = kNow;
        // For each rest the clock goes one second short of its end (no fetch expected) and then to
        // the end (one fetch expected). For example, the first rest checks kNow+299 and then
        // kNow+300 seconds.
        for (const TimeSec rest : {5, 10, 20, 40, 60, 60}) {
            clock_.Set(at + rest * 60 - 1);
            registry.LookUp(kId);
            const std::size_t asked = fetcher_.Urls().size();
            clock_.Set(at + rest * 60);
            registry.LookUp(kId);
            EXPECT_EQ(fetcher_.Urls().size(), asked + 1) << status << " after " << rest;
            // The next rest is counted from the moment of this fetch. The fetch fails again, so
            // the rest doubles from here until it reaches the one-hour cap.
            at += rest * 60;
        }
    }
    // A success ends the rest.
    CGuildRegistry registry = MakeRegistry();
    // The failure at kNow starts a five-minute rest. The success at kNow plus five minutes then
    // replaces the cached name and clears the rest.
    clock_.Set(kNow);
    fetcher_.Answer(Url(), {500, u""});
    registry.LookUp(kId);
    fetcher_.Answer(Url(), {200, RecordedGuild()});
    clock_.Set(kNow + 5 * 60);
    EXPECT_NE(registry.LookUp(kId).name, u"Cached");
    EXPECT_FALSE(registry.IsResting(kId));
}

// Answers that are not this guild's document are never read: the cache file,
// the emblem and the registry entry stay as they were, the objective shows the
// cached name and tag, and the guild is asked again once its rest is over.
TEST_F(GuildRegistryTest, AnAnswerThatIsNotThisGuildsDocumentChangesNothing) {
    // other keeps everything after the first comma of the recorded document, which gives a
    // well-formed guild document with a different guild_id.
    const std::u16string recorded = RecordedGuild();
    const std::u16string other = u"{\"guild_id\":\"0000AAAA-EAFA-4C1B-BA7A-5202A519E291\"" +
                                 recorded.substr(recorded.find(u','));
    // Each body below must be rejected: the cases lack the id, name another guild, are cut short,
    // or put the keys in another order.
    const struct {
        const char* what;
        int status;
        std::u16string body;
    } cases[] = {
        {"no status", 0, u""},
        {"empty answer", 200, u""},
        {"empty object", 200, u"{}"},
        {"error document", 200,
         CUtf8Decoder::Decode(test::ReadFixture("error-guild_details-01.json"))},
        {"login page", 200, u"<html><body>Sign in</body></html>"},
        {"another guild", 200, other},
        {"cut short", 200, recorded.substr(0, recorded.size() - 40)},
        {"name before id", 200,
         u"{\"guild_name\":\"X\",\"guild_id\":\"E27EB3AA-EAFA-4C1B-BA7A-5202A519E291\","
         u"\"tag\":\"T\"}"},
    };
    for (const auto& c : cases) {
        // Labels the failures of every expectation in this iteration with the case name.
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folders_.guilds);
        WriteCache(u"Cached", kNow - 30 * kHour);
        fetcher_.Answer(Url(), {c.status, c.body});
        fetcher_.ClearUrls();
        sink_.reports.clear();
        CGuildRegistry registry = MakeRegistry();
        const CResolvedGuild resolved = registry.LookUp(kId);
        // The objective still shows the cached name and tag, because a rejected body is never read
        // into the record.
        EXPECT_EQ(resolved.name, u"Cached");
        EXPECT_EQ(resolved.tag, u"OLD");
        EXPECT_EQ(resolved.record->name, u"Cached");
        EXPECT_EQ(sink_.StatusIcons(), std::vector<int>{132});
        CGuild cached;
        EXPECT_EQ(cached.LoadCached(folders_.guilds, kId), CGuild::kLoaded);
        EXPECT_EQ(cached.name, u"Cached");
        // The cache file keeps its name and its 30-hour-old stamp, so the guild stays due.
        EXPECT_EQ(cached.lastUpdate, kNow - 30 * kHour);
        EXPECT_FALSE(std::filesystem::exists(folders_.emblems));
        // The rejection starts a rest just as a failed status does: an immediate second lookup
        // does not fetch.
        registry.LookUp(kId);
        EXPECT_EQ(fetcher_.Urls().size(), 1u);
        // Exactly kFirstRest later the guild is asked again, for a total of two fetches.
        clock_.Set(kNow + CGuildRegistry::kFirstRest);
        registry.LookUp(kId);
        EXPECT_EQ(fetcher_.Urls().size(), 2u);
        // Resets the clock for the next case, whose registry starts with no rests.
        clock_.Set(kNow);
    }
}

// Checks that the id in the document is compared without regard to letter case, and that a
// document for another id is refused.
TEST_F(GuildRegistryTest, TheGuildsOwnDocumentIsAcceptedWhateverTheLetterCaseOfItsId) {
    std::u16string lower = RecordedGuild();
    const std::u16string upperId = kId;
    std::u16string lowerId = upperId;
    // Lowers only ASCII A–Z. Digits and dashes in the id stay as they are.
    for (char16_t& c : lowerId) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    // Replaces the first place the id occurs in the document with its lower-case form.
    lower.replace(lower.find(upperId), upperId.size(), lowerId);
    EXPECT_TRUE(CGuild::IsGuildDetails(RecordedGuild(), kId));
    EXPECT_TRUE(CGuild::IsGuildDetails(lower, kId));
    EXPECT_TRUE(
        CGuild::IsGuildDetails(CUtf8Decoder::Decode(test::ReadFixture("guild_details-02.json")),
                               u"75FD83CF-0C45-4834-BC4C-097F93A487AF"));
    EXPECT_FALSE(CGuild::IsGuildDetails(RecordedGuild(), u"75FD83CF-0C45-4834-BC4C-097F93A487AF"));
}

// The cache is written fresh at kNow, so the first lookup answers from disk without composing an
// emblem.
TEST_F(GuildRegistryTest, RefreshKeepsTheEntryAndItsIcon) {
    WriteCache(u"Cached", kNow);
    CGuildRegistry registry = MakeRegistry();
    const auto entry = registry.LookUp(kId).record;
    EXPECT_EQ(entry->IconIfReady(), nullptr); // no emblem file yet
    // After 25 hours the cache is stale and the lookup downloads again.
    clock_.Advance(25 * kHour);
    const CResolvedGuild refreshed = registry.LookUp(kId);
    // The refresh updates the existing entry in place rather than replacing it, so the pointer
    // taken earlier stays valid.
    EXPECT_EQ(refreshed.record, entry);
    EXPECT_EQ(entry->name, u"Valour Of The Forsaken");
    // The download composed the emblem, so the icon is now ready.
    const CBitmapEx* icon = entry->IconIfReady();
    ASSERT_NE(icon, nullptr);
    clock_.Advance(25 * kHour);
    registry.LookUp(kId);
    // A later refresh keeps the same icon object instead of building a new one.
    EXPECT_EQ(entry->IconIfReady(), icon);
    EXPECT_EQ(registry.Size(), 1u);
}

// The ids are a path escape, a space and quote, and an empty id.
TEST_F(GuildRegistryTest, IdsNotOfTheServiceFormAreShownButNeverFetchedOrStored) {
    CGuildRegistry registry = MakeRegistry();
    for (const char16_t* id : {u"../../secret", u" \"ABC", u""}) {
        const CResolvedGuild resolved = registry.LookUp(id);
        ASSERT_NE(resolved.record, nullptr);
        // An entry is still made, holding the id as given, with an empty name.
        EXPECT_EQ(resolved.record->id, id);
        EXPECT_EQ(resolved.name, u"");
    }
    // No fetch, no guild folder, and no file written outside the tree.
    EXPECT_TRUE(fetcher_.Urls().empty());
    EXPECT_FALSE(std::filesystem::exists(folders_.guilds));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "secret.gld"));
}

TEST_F(GuildRegistryTest, SnapshotsCarryTheNamesOfClaimingGuilds) {
    // Every guild is "Guild <first four characters of its id>".
    fetcher_.SetFallback([](const std::string& url) {
        const std::string id = url.substr(url.find('=') + 1);
        return FromLatin1("{\"guild_id\":\"" + id + "\",\"guild_name\":\"Guild " + id.substr(0, 4) +
                          "\",\"tag\":\"" + id.substr(0, 2) +
                          "\",\"emblem\":{\"background_id\":1,\"foreground_id\":2,"
                          "\"flags\":[],\"background_color_id\":0,"
                          "\"foreground_primary_color_id\":0,"
                          "\"foreground_secondary_color_id\":0}}");
    });
    CGuildRegistry registry = MakeRegistry();
    const std::u16string document =
        CUtf8Decoder::Decode(test::ReadFixture("match_details-02.json"));
    // Reading never asks the service: the guilds are not known yet.
    const auto unnamed = CMatchDetailsReader::ReadDocument(document, kNow, registry);
    EXPECT_TRUE(fetcher_.Urls().empty());
    std::vector<std::u16string> ids;
    for (const CWvWObjective& objective : unnamed->objectives) {
        EXPECT_TRUE(objective.guildName.empty());
        if (!objective.guildId.empty()) {
            ids.push_back(objective.guildId);
        }
    }
    // Downloads the guilds collected from the claimed objectives.
    registry.LookUpDue(ids);
    // The second read of the same document now finds each claiming guild, with its name, tag,
    // entry and composed emblem.
    const auto snapshot = CMatchDetailsReader::ReadDocument(document, kNow, registry);
    int claimed = 0;
    for (const CWvWObjective& objective : snapshot->objectives) {
        if (objective.guildId.empty()) {
            continue;
        }
        ++claimed;
        EXPECT_EQ(objective.guildName, u"Guild " + objective.guildId.substr(0, 4));
        EXPECT_EQ(objective.guildTag, objective.guildId.substr(0, 2));
        ASSERT_NE(objective.guild, nullptr);
        EXPECT_NE(objective.guild->IconIfReady(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(objective.guild->EmblemPath(folders_.emblems)));
    }
    EXPECT_GT(claimed, 0);
    // Each known guild was fetched exactly once, so entries and fetches match in number.
    EXPECT_EQ(registry.Size(), fetcher_.Urls().size());
}

// A service naming a new guild on every claim: memory keeps the 2,000 most
// recently named guilds, and the ones named again stay.
TEST_F(GuildRegistryTest, AGuildFloodKeepsTheMostRecentlyNamedGuilds) {
    CGuildRegistry registry = MakeRegistry();
    // Formats n as eight upper-case hex digits, lowest digit last. For example, 255 gives
    // "000000FF".
    const auto id = [](std::size_t n) {
        std::string hex = "00000000";
        for (std::size_t i = 0; i < hex.size(); ++i) {
            hex[hex.size() - 1 - i] = "0123456789ABCDEF"[(n >> (4 * i)) & 0xF];
        }
        return FromLatin1(hex);
    };
    const std::u16string regular = id(0);
    // Resolves three times the cap in distinct ids, renaming the regular guild after every
    // hundredth one.
    for (std::size_t n = 1; n <= 3 * CGuildRegistry::kMaxEntries; ++n) {
        registry.ResolveGuild(id(n));
        if (n % 100 == 0) {
            registry.ResolveGuild(regular);
        }
        // The entry count never exceeds the cap, even while the flood is under way.
        ASSERT_LE(registry.Size(), CGuildRegistry::kMaxEntries);
    }
    EXPECT_EQ(registry.Size(), CGuildRegistry::kMaxEntries);
    // The regular guild survives because it is named again every hundred ids, so it is always
    // recent. The first flood id is long gone.
    EXPECT_NE(registry.Find(regular), nullptr);
    EXPECT_NE(registry.Find(id(3 * CGuildRegistry::kMaxEntries)), nullptr);
    EXPECT_EQ(registry.Find(id(1)), nullptr);
}

// At start, cache files not used for 30 days go with their emblems, and of
// the rest only the newest 10,000 records stay.
TEST_F(GuildRegistryTest, OldAndSurplusCacheFilesArePrunedAtStart) {
    namespace fs = std::filesystem;
    fs::create_directories(folders_.guilds);
    fs::create_directories(folders_.emblems);
    // Converts seconds since the epoch to a file time, so write times can be set relative to kNow.
    const auto at = [](TimeSec time) {
        return std::chrono::file_clock::from_sys(
            std::chrono::sys_seconds(std::chrono::seconds(time)));
    };
    // Writes a record and its emblem with the same last-write time, standing for when they were
    // last used.
    const auto write = [&](const std::string& name, TimeSec used) {
        const fs::path record = folders_.guilds / (name + ".gld");
        const fs::path emblem = folders_.emblems / ("Guild-" + name + ".png");
        for (const fs::path& path : {record, emblem}) {
            std::ofstream(path) << "x";
            fs::last_write_time(path, at(used));
        }
    };
    const TimeSec day = 24 * kHour;
    // AAAA is 31 days unused and goes by age. BBBB is 29 days old and stays by age.
    write("AAAA", kNow - 31 * day);
    write("BBBB", kNow - 29 * day);
    // A non-.gld file is left alone whatever its age.
    std::ofstream(folders_.guilds / "notes.txt") << "kept";
    fs::last_write_time(folders_.guilds / "notes.txt", at(kNow - 90 * day));
    // kMaxCacheFiles more records keep the write time of the moment they are written. Together
    // with BBBB that is one record over the limit.
    for (std::size_t n = 0; n < CGuildRegistry::kMaxCacheFiles; ++n) {
        std::ofstream(folders_.guilds / ("C" + std::to_string(n) + ".gld")) << "x";
    }
    MakeRegistry();
    EXPECT_FALSE(fs::exists(folders_.guilds / "AAAA.gld"));
    EXPECT_FALSE(fs::exists(folders_.emblems / "Guild-AAAA.png"));
    // The oldest beyond the limit: BBBB is older than every C file.
    EXPECT_FALSE(fs::exists(folders_.guilds / "BBBB.gld"));
    EXPECT_FALSE(fs::exists(folders_.emblems / "Guild-BBBB.png"));
    EXPECT_TRUE(fs::exists(folders_.guilds / "notes.txt"));
    std::size_t records = 0;
    for (const auto& entry : fs::directory_iterator(folders_.guilds)) {
        records += entry.path().extension() == ".gld" ? 1 : 0;
    }
    // After pruning exactly the limit remains: every C file survives, and BBBB went as the oldest.
    EXPECT_EQ(records, CGuildRegistry::kMaxCacheFiles);

    // A record younger than 30 days under the limit stays.
    write("DDDD", kNow - 29 * day);
    fs::remove(folders_.guilds / "C0.gld");
    MakeRegistry();
    EXPECT_TRUE(fs::exists(folders_.guilds / "DDDD.gld"));
    EXPECT_TRUE(fs::exists(folders_.emblems / "Guild-DDDD.png"));
}

} // namespace
} // namespace velmora
