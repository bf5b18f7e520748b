/*
 * Runs a replay server over a simulated service at a time when guilds hold objectives, and checks
 * the guild emblem pipeline against it. The fixture builds the service, a manual clock and the
 * server, starts the server in its constructor and stops it in its destructor, so each test gets
 * its own server. The first test finds a guild claiming an objective in match 1-1 and downloads
 * the build and colours. It then looks the guild up through the registry with no shipped layers,
 * so every layer must be downloaded. Finally it compares the downloaded layers and the composed
 * emblem with those made from the runtime files. The second test checks which emblem parts, layer
 * files and colour requests the server answers, and with which status.
 */
#include "ReplayServer.h"
#include "SimulatedService.h"
#include "V2Layout.h"

#include "core/emblems/GuildRegistry.h"
#include "core/emblems/PngCodec.h"
#include "core/emblems/ReferenceDownloads.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "net/http/UrlUtil.h"
#include "net/workers/WorkerFetcher.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora::replay {
namespace {

using nlohmann::json;

// Two days and four hours into a North American week: guilds hold objectives.
constexpr TimeSec kStart = 1765587600 + 2 * 86400 + 4 * 3600;

// Keeps the stored build number in memory instead of on disk; it starts at 0.
class CMemoryBuild final : public IStoredBuild {
public:
    int ReadStoredBuild() const override { return build; }
    void WriteStoredBuild(int value) override { build = value; }
    int build = 0;
};

// The first guild that claims an objective in the match document.
std::string ClaimingGuild(const std::string& match) {
    const json document = json::parse(match);
    for (const auto& map : document.at("maps")) {
        for (const auto& objective : map.at("objectives")) {
            const auto found = objective.find("claimed_by");
            if (found != objective.end() && found->is_string()) {
                return found->get<std::string>();
            }
        }
    }
    return {};
}

// Returns only the HTTP status; the body is discarded.
int Status(const std::string& url) {
    std::string bytes;
    return CUrlUtil::GetURLBytes(url, bytes);
}

class ReplayEmblems : public ::testing::Test {
protected:
    ReplayEmblems()
        : service_(5, kStart, "1.7.5.0", CV2Layout::Load(test::RuntimeDir()), test::RuntimeDir()),
          clock_(kStart), server_(service_, clock_, kStart, 1.0) {
        port_ = server_.Start(0);
        host_ = "http://127.0.0.1:" + std::to_string(port_);
    }
    // Stopping here also stops the server when an ASSERT ends a test early.
    ~ReplayEmblems() override { server_.Stop(); }

    CSimulatedService service_;
    CManualClock clock_;
    CReplayServer server_;
    int port_ = 0;
    std::string host_;
};

TEST_F(ReplayEmblems, AGuildsEmblemIsComposedFromLayersDownloadedFromTheService) {
    ASSERT_GT(port_, 0);
    // The comparisons below need the generated layers in the runtime directory.
    ASSERT_TRUE(std::filesystem::exists(test::RuntimeDir() / "GM" / "1a.png"))
        << "the generated emblem layers are missing in " << test::RuntimeDir();
    std::u16string match;
    ASSERT_EQ(CUrlUtil::GetURLSite(host_ + "/v2/wvw/matches/1-1", match), 200);
    const std::string guildId = ClaimingGuild(ToUtf8(match));
    ASSERT_FALSE(guildId.empty());

    const auto dir = test::MakeTempDir("replay-emblems");
    CGuildFolders folders;
    folders.guilds = dir / "Guilds";
    folders.emblems = dir / "Emblems";
    folders.colours = dir / "Colors";
    // Nothing shipped: every layer has to come from the service.
    folders.layers = dir / "no-layers";
    // Downloaded layers go into a folder derived from the emblems folder.
    folders.downloadedLayers = CGuildFolders::DownloadedLayersOf(folders.emblems);

    CWorkerFetcher fetcher(DefaultFetchFunction(), "", nullptr, nullptr);
    CReferenceDownloads reference(fetcher, nullptr, host_, EServiceProtocol::V2);
    // The build found here is needed to download the colours.
    const auto build = reference.CheckBuild();
    ASSERT_TRUE(build);
    CMemoryBuild stored;
    ASSERT_TRUE(reference.DownloadColours(*build, folders.colours, stored));
    // More than a full set, every file readable.
    EXPECT_TRUE(CReferenceDownloads::HoldsReadableSet(folders.colours));

    // The simulated service keeps its layers on loopback over http: allowed
    // by name, as a user would allow a local service.
    CGuildRegistry registry(fetcher, nullptr, clock_, folders, host_, EServiceProtocol::V2, host_);
    // Each char becomes one UTF-16 unit, which gives the right id only for ASCII text.
    const std::u16string id(guildId.begin(), guildId.end());
    // The lookup must give a name, a record and an icon that is ready.
    const CResolvedGuild resolved = registry.LookUp(id);
    ASSERT_FALSE(resolved.name.empty());
    ASSERT_NE(resolved.record, nullptr);
    EXPECT_NE(resolved.record->IconIfReady(), nullptr);

    const CGuild& guild = *resolved.record;
    // Name and emblem part ids must equal the service's own guild record.
    const json record = json::parse(*service_.CurrentGuild(guildId));
    EXPECT_EQ(ToUtf8(guild.name), record.at("name").get<std::string>());
    EXPECT_EQ(guild.backgroundId, record.at("emblem").at("background").at("id").get<int>());
    EXPECT_EQ(guild.foregroundId, record.at("emblem").at("foreground").at("id").get<int>());

    // The layers arrived byte for byte as the service keeps them.
    char background[16];
    // Backgrounds are zero-padded to two digits, so id 7 gives "GMb/07.png". Foregrounds have
    // three files: id 200 gives GM/200.png, GM/200a.png and GM/200b.png.
    std::snprintf(background, sizeof background, "GMb/%02d.png", guild.backgroundId);
    std::vector<std::string> names = {background};
    for (const char* suffix : {"", "a", "b"}) {
        names.push_back("GM/" + std::to_string(guild.foregroundId) + suffix + ".png");
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Each file is read with a limit of 1 << 22 = 4194304 bytes.
        const auto got = ReadFileBytes(folders.downloadedLayers / name, 1 << 22);
        const auto want = ReadFileBytes(test::RuntimeDir() / name, 1 << 22);
        ASSERT_TRUE(got);
        ASSERT_TRUE(want);
        EXPECT_TRUE(*got == *want);
    }

    // The same emblem as composed straight from those layers.
    const auto emblem = CPngCodec::LoadFile(guild.EmblemPath(folders.emblems));
    ASSERT_TRUE(emblem);
    guild.ComposeEmblem(dir / "direct", folders.colours, test::RuntimeDir());
    const auto direct = CPngCodec::LoadFile(guild.EmblemPath(dir / "direct"));
    ASSERT_TRUE(direct);
    EXPECT_TRUE(emblem->Pixels() == direct->Pixels());
    // And not a blank picture.
    std::set<std::uint32_t> colours(emblem->Pixels().begin(), emblem->Pixels().end());
    // More than three different pixel values, so the emblem is not blank.
    EXPECT_GT(colours.size(), 3u);
}

TEST_F(ReplayEmblems, PartsAndLayersOnlyForWhatTheServiceHas) {
    ASSERT_GT(port_, 0);
    std::u16string body;
    // Of the ids 1, 200, 201 and x, only two parts come back, and the third layer URL of the
    // second part can be fetched.
    ASSERT_EQ(CUrlUtil::GetURLSite(host_ + "/v2/emblem/foregrounds?ids=1,200,201,x", body), 200);
    const json parts = json::parse(ToUtf8(body));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].at("layers").size(), 3u);
    EXPECT_EQ(parts[1].at("layers")[2].get<std::string>(), host_ + "/emblem-layers/GM/200b.png");
    EXPECT_EQ(Status(parts[1].at("layers")[2].get<std::string>()), 200);

    // Builds a list of 201 ids (1 to 201), which the server must refuse with 400.
    std::string ids = "1";
    for (int id = 2; id <= 201; ++id) {
        ids += "," + std::to_string(id);
    }
    // An unknown background, a malformed name, an unknown foreground, an encoded "../" path and an
    // unknown folder are each answered 404; an existing layer is answered 200.
    const std::pair<std::string, int> answers[] = {
        {host_ + "/v2/emblem/backgrounds?ids=" + ids, 400},
        {host_ + "/v2/emblem/backgrounds?ids=61", 404},
        {host_ + "/emblem-layers/GMb/07.png", 200},
        {host_ + "/emblem-layers/GMb/7a.png", 404},
        {host_ + "/emblem-layers/GM/999.png", 404},
        {host_ + "/emblem-layers/GM/..%2F..%2FGMb%2F07.png", 404},
        {host_ + "/emblem-layers/x/7.png", 404},
    };
    for (const auto& [url, status] : answers) {
        EXPECT_EQ(Status(url), status) << url;
    }
    std::string bytes;
    ASSERT_EQ(CUrlUtil::GetURLBytes(host_ + "/emblem-layers/GMb/07.png", bytes), 200);
    // value() throws if the runtime file cannot be read, which fails the test.
    EXPECT_TRUE(bytes == ReadFileBytes(test::RuntimeDir() / "GMb" / "07.png", 1 << 22).value());

    ASSERT_EQ(CUrlUtil::GetURLSite(host_ + "/v2/colors?ids=all", body), 200);
    const json colours = json::parse(ToUtf8(body));
    ASSERT_FALSE(colours.empty());
    // In the first colour entry, fur must equal cloth.
    EXPECT_EQ(colours[0].at("fur"), colours[0].at("cloth"));
}

} // namespace
} // namespace velmora::replay
