/*
 * Checks that COptions round-trips through a CMemoryProfile. LoadFromProfile fills every missing
 * key with a default, building the data folders from the shared path passed in and the logs folder
 * from the documents path. SaveToProfile writes values under the General, Directories and Network
 * sections. Values that do not parse or are too long fall back to their defaults, numbers outside
 * their ranges are clamped, and the protocol is read from a stored name.
 */
#include "core/settings/Options.h"
#include "core/settings/MemoryProfile.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Default data folders are this path followed by a subfolder, as in "/Emblems".
constexpr std::u16string_view kShared = u"/data/Lumenfold/Velmora";
constexpr std::u16string_view kDocuments = u"/home/user/Documents";

TEST(OptionsProfile, FreshProfileGivesTheDefaults) {
    const CMemoryProfile profile;
    COptions options;
    // Presetting two fields shows that loading overwrites them instead of keeping earlier values.
    options.emblemsFolder = u"changed";
    options.queryTime = 99;
    options.LoadFromProfile(profile, kShared, kDocuments);

    EXPECT_EQ(options.emblemsFolder, u"/data/Lumenfold/Velmora/Emblems");
    EXPECT_EQ(options.guildsFolder, u"/data/Lumenfold/Velmora/Guilds");
    EXPECT_EQ(options.coloursFolder, u"/data/Lumenfold/Velmora/Colors");
    EXPECT_EQ(options.logsFolder, kDocuments);
    EXPECT_EQ(options.homeWorld, 1020);
    EXPECT_EQ(options.language, -1);
    EXPECT_EQ(options.sound, 1);
    EXPECT_EQ(options.popupMessage, 1);
    EXPECT_EQ(options.notifyDuration, 5);
    EXPECT_EQ(options.queryTime, 10);
    EXPECT_EQ(options.useLcd, 1);
    EXPECT_EQ(options.logMatch, 0);
    EXPECT_EQ(options.notifyRuins, 0);
    EXPECT_EQ(options.checkUpdates, 1);
    EXPECT_EQ(options.displayEmblems, 1);
    // Comparing against a fresh COptions keeps the test tied to the built-in default host rather
    // than a literal.
    EXPECT_EQ(options.apiHost, COptions().apiHost);
    EXPECT_TRUE(options.updateHost.empty());
    EXPECT_EQ(options.protocol, EServiceProtocol::V2);
}

TEST(OptionsProfile, SavedValuesComeBackUnderTheirSectionsAndNames) {
    COptions saved;
    saved.emblemsFolder = u"/e";
    saved.guildsFolder = u"/g";
    saved.coloursFolder = u"/c";
    // A non-ASCII character checks that the stored text keeps its full Unicode.
    saved.logsFolder = u"/l\u00e9";
    saved.homeWorld = 2003;
    // The home world's name is not saved, so after loading it must be empty and is copied over
    // before the whole structs are compared.
    saved.homeWorldName = u"Not stored";
    saved.language = 2;
    saved.sound = 2;
    saved.popupMessage = 0;
    saved.queryTime = 30;
    saved.useLcd = 0;
    saved.logMatch = 1;
    saved.displayEmblems = 0;
    saved.notifyRuins = 1;
    saved.notifyDuration = 20;
    saved.checkUpdates = 0;
    saved.apiHost = "http://127.0.0.1:8080";
    saved.ratingsHost = "http://127.0.0.1:8081";
    saved.updateHost = "http://127.0.0.1:8082";
    saved.caFile = "/etc/ca.pem";
    saved.protocol = EServiceProtocol::V1;

    CMemoryProfile profile;
    saved.SaveToProfile(profile);
    EXPECT_EQ(profile.GetInt(u"General", u"Query Time", 0), 30);
    EXPECT_EQ(profile.GetInt(u"General", u"Sound", 0), 2);
    EXPECT_EQ(profile.GetString(u"Directories", u"Logs", u""), u"/l\u00e9");
    EXPECT_EQ(profile.GetString(u"Network", u"UpdateHost", u""), u"http://127.0.0.1:8082");
    // The protocol is stored as its name, here "v1".
    EXPECT_EQ(profile.GetString(u"Network", u"Protocol", u""), u"v1");

    COptions loaded;
    loaded.LoadFromProfile(profile, kShared, kDocuments);
    EXPECT_TRUE(loaded.homeWorldName.empty());
    loaded.homeWorldName = saved.homeWorldName;
    EXPECT_EQ(loaded, saved);
}

TEST(OptionsProfile, UnreadableValuesFallBackToTheDefaults) {
    CMemoryProfile profile;
    // Text that is not a number makes Query Time fall back to 10.
    profile.SetString(u"General", u"Query Time", u"fast");
    // An integer where a folder string belongs falls back to the default, and the shared path's
    // trailing slash gives no doubled slash.
    profile.SetInt(u"Directories", u"Guilds", 7);
    // A 5000-character host is rejected in favour of the default.
    profile.SetString(u"Network", u"ApiHost", std::u16string(5000, u'x'));
    // Zero is a valid Sound value and is kept.
    profile.SetInt(u"General", u"Sound", 0);

    COptions options;
    options.LoadFromProfile(profile, u"/shared/", kDocuments);
    EXPECT_EQ(options.queryTime, 10);
    EXPECT_EQ(options.guildsFolder, u"/shared/Guilds");
    EXPECT_EQ(options.apiHost, COptions().apiHost);
    EXPECT_EQ(options.sound, 0);
}

// A hand-edited or damaged settings file: the sliders get a position they
// can show and the service is never polled faster than every 5 seconds.
TEST(OptionsProfile, OutOfRangeValuesAreBroughtIntoTheirRanges) {
    struct CCase {
        std::u16string_view key;
        int stored;
        // A pointer to member lets one loop check different int fields.
        int COptions::*field;
        int loaded;
    };
    // The ranges shown are Query Time 5 to 30, Notify Duration 1 to 20, Sound 0 to 2 and the flags
    // 0 to 1.
    const CCase cases[] = {
        {u"Query Time", 1, &COptions::queryTime, 5},
        {u"Query Time", 0, &COptions::queryTime, 5},
        {u"Query Time", 3600, &COptions::queryTime, 30},
        {u"Query Time", 30, &COptions::queryTime, 30},
        {u"Notify Duration", 0, &COptions::notifyDuration, 1},
        {u"Notify Duration", -4, &COptions::notifyDuration, 1},
        {u"Notify Duration", 99, &COptions::notifyDuration, 20},
        {u"Sound", 7, &COptions::sound, 2},
        {u"Sound", -1, &COptions::sound, 0},
        {u"Popup Message", 5, &COptions::popupMessage, 1},
        {u"Log Match", -2, &COptions::logMatch, 0},
        {u"Check Updates", 2, &COptions::checkUpdates, 1},
        // A language that does not exist follows the system's again.
        {u"Language", 9, &COptions::language, -1},
        {u"Language", -7, &COptions::language, -1},
        {u"Language", 3, &COptions::language, 3},
        {u"Home Server", 2104, &COptions::homeWorld, 2104},
    };
    for (const CCase& c : cases) {
        // A fresh profile for each case keeps one stored key from affecting another case.
        CMemoryProfile profile;
        profile.SetInt(u"General", c.key, c.stored);
        COptions options;
        options.LoadFromProfile(profile, kShared, kDocuments);
        EXPECT_EQ(options.*c.field, c.loaded)
            << std::string(c.key.begin(), c.key.end()) << " " << c.stored;
    }
}

TEST(OptionsProfile, ProtocolIsReadFromItsStoredName) {
    struct CCase {
        std::u16string_view stored;
        EServiceProtocol expected;
    };
    // Matching ignores case and surrounding spaces, but only the exact names v1 and v2 count.
    const CCase cases[] = {
        {u"v1", EServiceProtocol::V1},
        {u"V1", EServiceProtocol::V1},
        {u" v1 ", EServiceProtocol::V1},
        {u"v2", EServiceProtocol::V2},
        // Anything else is the current service.
        {u"v3", EServiceProtocol::V2},
        {u"1", EServiceProtocol::V2},
        {u"v12", EServiceProtocol::V2},
        {u"", EServiceProtocol::V2},
    };
    for (const CCase& c : cases) {
        CMemoryProfile profile;
        profile.SetString(u"Network", u"Protocol", std::u16string(c.stored));
        COptions options;
        // Starting from the opposite protocol proves the stored name decides the result, not the
        // initial value.
        options.protocol =
            c.expected == EServiceProtocol::V1 ? EServiceProtocol::V2 : EServiceProtocol::V1;
        options.LoadFromProfile(profile, kShared, kDocuments);
        EXPECT_EQ(options.protocol, c.expected) << std::string(c.stored.begin(), c.stored.end());
    }
}

} // namespace
} // namespace velmora
