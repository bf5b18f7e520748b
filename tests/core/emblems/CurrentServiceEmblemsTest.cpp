/*
 * Exercises the guild registry and the layer and reference downloaders against the current service
 * through an in-memory fetcher that records every address and size limit asked for. The fixture
 * serves one guild record, its background and foreground layer documents and their pictures, then
 * checks the order of fetches, where downloaded layers are stored and which dyes the composed
 * emblem shows. Further tests drive the layer downloader alone: id chunking, rests after failure,
 * refusal of incomplete parts and the rule limiting which layer addresses may be fetched. The last
 * test checks which status icons the build and colour checks post and when the build is stored.
 */
#include "LayerFiles.h"

#include "core/emblems/EmblemLayerDownloads.h"
#include "core/emblems/GWColor.h"
#include "core/emblems/GuildRegistry.h"
#include "core/emblems/PngCodec.h"
#include "core/emblems/ReferenceDownloads.h"
#include "core/messages/MessageCodes.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "support/Fixtures.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace velmora {
namespace {

// The guild id used throughout; its UTF-8 form appears both in the guild record's address and in
// the emblem file name "Guild-<id>.png".
constexpr char16_t kId[] = u"4E1B2C3D-0000-4000-8000-00000000ABCD";
// The manual clock starts here, so rests are tested by setting the clock to kNow plus a rest
// length.
constexpr TimeSec kNow = 1700000000;
// Prefix of every service document address; registries and downloaders are built with it and the
// fake web is keyed on it.
const std::string kHost = "http://api.test";

// The web of one test: text documents and pictures by address; anything else
// is 404. Every address asked for is kept, in order.
class CLayerWeb final : public IDocumentFetcher {
public:
    // Registering the same address again replaces the earlier answer, which is how tests swap the
    // guild record or one layer after the fixture has set them up.
    void Text(std::string url, std::string utf8, int status = 200) {
        texts_[std::move(url)] = {status, std::move(utf8)};
    }
    void Bytes(std::string url, std::string bytes, int status = 200) {
        bytes_[std::move(url)] = {status, std::move(bytes)};
    }
    // The address and limit are recorded before the lookup, so unknown addresses answering 404
    // still show up in urls. The stored status is returned as given, so a text can come back with
    // a failure status such as 503.
    int Fetch(const CDocumentRequest& request, std::u16string& body) override {
        urls.push_back(request.url);
        limits.push_back(request.maxBytes);
        const auto found = texts_.find(request.url);
        if (found == texts_.end()) {
            body.clear();
            return 404;
        }
        body = CUtf8Decoder::Decode(found->second.second);
        return found->second.first;
    }
    // An answer longer than the request's limit gives -1, as the real fetcher does.
    int FetchBytes(const CDocumentRequest& request, std::string& bytes) override {
        urls.push_back(request.url);
        limits.push_back(request.maxBytes);
        const auto found = bytes_.find(request.url);
        if (found == bytes_.end()) {
            bytes.clear();
            return 404;
        }
        // The size check runs before the stored status is looked at, so an oversized answer gives
        // -1 even when registered with status 200.
        if (found->second.second.size() > request.maxBytes) {
            bytes.clear();
            return -1;
        }
        bytes = found->second.second;
        return found->second.first;
    }
    // Tests compare this list exactly and clear it between phases to look only at later fetches.
    std::vector<std::string> urls;
    // The size limit of each fetch, in the order of urls.
    std::vector<std::size_t> limits;

private:
    // Status then UTF-8 body, keyed by the exact address string. Texts and bytes live apart, so an
    // address registered only as text is 404 to FetchBytes and the other way round.
    std::map<std::string, std::pair<int, std::string>> texts_;
    std::map<std::string, std::pair<int, std::string>> bytes_;
};

// A grey picture, white where inside(x, y).
std::string Layer(int width, int height, const std::function<bool(int, int)>& inside) {
    CBitmapEx picture;
    picture.Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels outside the shape are 0, so a layer is bright only where inside returns true.
            picture.SetPixel(x, y, inside(x, y) ? CBitmapEx::kWhite : 0);
        }
    }
    // Served as PNG bytes through FetchBytes; sizes other than 256 × 256 let tests feed pictures
    // the downloader must turn down.
    return CPngCodec::EncodeRgb(picture).value();
}

void WriteDye(const std::filesystem::path& folder, int id, int red, int green, int blue) {
    // Only the first material's channels are set; the fixture writes ids 10, 11 and 12 as green,
    // red and blue so the guild's colours [10] and [11, 12] each resolve.
    CGWColor colour;
    colour.id = id;
    colour.materials[0].red = red;
    colour.materials[0].green = green;
    colour.materials[0].blue = blue;
    colour.SaveToFile(folder);
}

std::string LayerAddress(const std::string& name) {
    // Its host is the one MakeRegistry passes as the layer host, so the address rule lets these
    // layers be fetched.
    return "https://render.test/file/" + name + ".png";
}

// A guild on the current service whose emblem is background 1 (colour 10,
// green) and foreground 2 (colours 11 red and 12 blue). The shipped layers
// are the small test set; the service's own layers differ from them: the
// background is bright everywhere, the foreground covers the top half only,
// dyed primary there.
class CurrentServiceEmblems : public ::testing::Test {
protected:
    CurrentServiceEmblems() {
        // dir_ is already made here because members are initialised in declaration order before
        // the constructor body runs.
        folders_.guilds = dir_ / "Guilds";
        folders_.emblems = dir_ / "Emblems";
        folders_.colours = dir_ / "Colors";
        folders_.layers = dir_ / "shipped";
        // Downloaded layers sit under the emblems folder, apart from the shipped set written next.
        folders_.downloadedLayers = CGuildFolders::DownloadedLayersOf(folders_.emblems);
        test::WriteTestLayers(folders_.layers);
        WriteDye(folders_.colours, 10, 0, 255, 0);
        WriteDye(folders_.colours, 11, 255, 0, 0);
        WriteDye(folders_.colours, 12, 0, 0, 255);
        ServeGuild(kId, 1, 2);
        // One layer for the background and three for the foreground; after download they are
        // stored as GMb/01.png and GM/2.png, GM/2a.png, GM/2b.png.
        web_.Text(kHost + "/v2/emblem/backgrounds?ids=1",
                  R"([{"id":1,"layers":[")" + LayerAddress("bg1") + R"("]}])");
        web_.Text(kHost + "/v2/emblem/foregrounds?ids=2",
                  R"([{"id":2,"layers":[")" + LayerAddress("fg2") + R"(",")" +
                      LayerAddress("fg2a") + R"(",")" + LayerAddress("fg2b") + R"("]}])");
        // Rows 0 to 127 of 256, the top half.
        const auto top = [](int, int y) { return y < 128; };
        web_.Bytes(LayerAddress("bg1"), Layer(256, 256, [](int, int) { return true; }));
        web_.Bytes(LayerAddress("fg2"), Layer(256, 256, top));
        web_.Bytes(LayerAddress("fg2a"), Layer(256, 256, top));
        // fg2 and fg2a bright on top and fg2b dark everywhere: the tests expect the top half in
        // the primary dye and no secondary colour anywhere.
        web_.Bytes(LayerAddress("fg2b"), Layer(256, 256, [](int, int) { return false; }));
    }

    // The body's id matches the address it is served under; a record whose id differs is refused,
    // as ARecordOfAnotherGuildIsRefused shows.
    void ServeGuild(std::u16string_view id, int background, int foreground) {
        const std::string utf8 = ToUtf8(id);
        web_.Text(kHost + "/v2/guild/" + utf8,
                  R"({"id":")" + utf8 + R"(","name":"Lantern Wardens","tag":"LW","emblem":{)" +
                      R"("background":{"id":)" + std::to_string(background) +
                      R"(,"colors":[10]},"foreground":{"id":)" + std::to_string(foreground) +
                      R"(,"colors":[11,12]},"flags":[]}})");
    }

    // Each call builds a fresh registry over the same fake web, sink, clock and folders, so files
    // written by an earlier registry are still found. "render.test" is the host layers may come
    // from.
    CGuildRegistry MakeRegistry() {
        return CGuildRegistry(web_, &sink_, clock_, folders_, kHost, EServiceProtocol::V2,
                              "render.test");
    }

    // Empty when no emblem file exists, which tests use to check that nothing was composed.
    std::optional<CBitmapEx> Emblem(std::u16string_view id = kId) const {
        return CPngCodec::LoadFile(folders_.emblems / ("Guild-" + ToUtf8(id) + ".png"));
    }

    static std::uint32_t Rgb(int red, int green, int blue) {
        return CBitmapEx::MakePixel(red, green, blue);
    }

    std::filesystem::path dir_ = test::MakeTempDir("v2-emblems");
    CGuildFolders folders_;
    CLayerWeb web_;
    test::CRecordingSink sink_;
    CManualClock clock_{kNow};
};

TEST_F(CurrentServiceEmblems, TheGuildsEmblemIsComposedFromTheDownloadedLayers) {
    CGuildRegistry registry = MakeRegistry();
    const CResolvedGuild resolved = registry.LookUp(kId);
    EXPECT_EQ(resolved.name, u"Lantern Wardens");
    EXPECT_EQ(resolved.tag, u"LW");
    ASSERT_NE(resolved.record, nullptr);
    EXPECT_NE(resolved.record->IconIfReady(), nullptr);
    // Each part's document is fetched before its pictures, and the background part before the
    // foreground.
    EXPECT_EQ(web_.urls,
              (std::vector<std::string>{kHost + "/v2/guild/4E1B2C3D-0000-4000-8000-00000000ABCD",
                                        kHost + "/v2/emblem/backgrounds?ids=1", LayerAddress("bg1"),
                                        kHost + "/v2/emblem/foregrounds?ids=2", LayerAddress("fg2"),
                                        LayerAddress("fg2a"), LayerAddress("fg2b")}));
    const std::size_t picture = CEmblemLayerDownloads::kMaxLayerBytes;
    // Index for index with urls: document limits for the JSON, the layer limit for every picture.
    EXPECT_EQ(web_.limits,
              (std::vector<std::size_t>{doclimit::kV2Guild, doclimit::kV2EmblemLayers, picture,
                                        doclimit::kV2EmblemLayers, picture, picture, picture}));
    // Stored under the names the compositor reads.
    for (const char* name : {"GMb/01.png", "GM/2.png", "GM/2a.png", "GM/2b.png"}) {
        EXPECT_TRUE(std::filesystem::exists(folders_.downloadedLayers / name)) << name;
    }
    CGuild cached;
    EXPECT_EQ(cached.LoadCached(folders_.guilds, kId), CGuild::kLoaded);
    // The foreground's second colour, 12, is kept from the colours [11, 12].
    EXPECT_EQ(cached.foregroundSecondaryColourId, 12);

    const auto emblem = Emblem();
    ASSERT_TRUE(emblem);
    // Top half: the primary dye (255, 0, 0 in full). Bottom half: the
    // background dye, the service's background being bright everywhere. The
    // shipped layers would give green at the top left (their foreground is a
    // square in the middle) and white at the bottom right (their background
    // covers the left half only).
    EXPECT_EQ(emblem->Pixel(10, 10), Rgb(255, 0, 0));
    EXPECT_EQ(emblem->Pixel(245, 245), Rgb(0, 255, 0));

    // A second guild with the same parts asks for no layer again.
    constexpr char16_t kOther[] = u"4E1B2C3D-0000-4000-8000-00000000ABCE";
    // Same background 1 and foreground 2, so the layers already on disk are used and only the new
    // record is fetched.
    ServeGuild(kOther, 1, 2);
    web_.urls.clear();
    registry.LookUp(kOther);
    EXPECT_EQ(web_.urls, std::vector<std::string>{kHost + "/v2/guild/" + ToUtf8(kOther)});
    ASSERT_TRUE(Emblem(kOther));
    // Same layers and same dyes give the same picture pixel for pixel.
    EXPECT_EQ(Emblem(kOther)->Pixels(), emblem->Pixels());
}

TEST_F(CurrentServiceEmblems, UnusableLayersLeaveThePartToTheShippedOnes) {
    struct CCase {
        const char* what;
        std::string answer;
        int status;
    };
    // Each case replaces only fg2a; fg2 and fg2b stay good, yet none of the foreground's layers
    // may be kept, so a part is stored whole or not at all. The oversized case is the 8-byte PNG
    // signature followed by 3u << 20 = 3,145,728 filler bytes; the cut case is the first 60 bytes
    // of a valid PNG.
    const CCase cases[] = {
        {"an error page", "<html><body>Service unavailable</body></html>", 200},
        {"a failed download", "", 503},
        {"a picture too wide", Layer(1100, 4, [](int, int) { return true; }), 200},
        {"far too many bytes", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3u << 20, 'x'),
         200},
        {"a cut picture", Layer(256, 256, [](int x, int) { return x < 5; }).substr(0, 60), 200},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so each case starts without the layers or guild cache left by the one before;
        // otherwise a stored part would be reused and nothing refetched.
        std::filesystem::remove_all(folders_.downloadedLayers);
        std::filesystem::remove_all(folders_.guilds);
        // Failure status in the "failed download" case, 200 in every other.
        web_.Bytes(LayerAddress("fg2a"), c.answer, c.status);
        CGuildRegistry registry = MakeRegistry();
        const CResolvedGuild resolved = registry.LookUp(kId);
        EXPECT_EQ(resolved.name, u"Lantern Wardens");
        // The background came; none of the foreground's layers was kept.
        EXPECT_TRUE(std::filesystem::exists(folders_.downloadedLayers / "GMb/01.png"));
        for (const char* name : {"GM/2.png", "GM/2a.png", "GM/2b.png"}) {
            EXPECT_FALSE(std::filesystem::exists(folders_.downloadedLayers / name)) << name;
        }
        const auto emblem = Emblem();
        ASSERT_TRUE(emblem);
        // The shipped foreground (a square in the middle, primary on its
        // left half) over the downloaded background.
        EXPECT_EQ(emblem->Pixel(10, 10), Rgb(0, 255, 0));
        EXPECT_EQ(emblem->Pixel(100, 128), Rgb(255, 0, 0));
        EXPECT_EQ(emblem->Pixel(160, 128), Rgb(0, 0, 255));
    }
}

TEST_F(CurrentServiceEmblems, ARecordOfAnotherGuildIsRefused) {
    // A record from the fixtures served under this guild's address; the registry must reject it
    // for not naming kId.
    web_.Text(kHost + "/v2/guild/" + ToUtf8(kId),
              ReadFileBytes(test::FixturesV2Dir() / "guild-01.json", 1 << 16).value());
    CGuildRegistry registry = MakeRegistry();
    const CResolvedGuild resolved = registry.LookUp(kId);
    EXPECT_EQ(resolved.name, u"");
    // Only the record was fetched: a refused record leads to no layer documents.
    EXPECT_EQ(web_.urls.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folders_.guilds));
    EXPECT_FALSE(Emblem());
    // Tried again once its rest is over.
    registry.LookUp(kId);
    // A lookup during the rest fetches nothing.
    EXPECT_EQ(web_.urls.size(), 1u);
    // Setting the clock to exactly kNow + kFirstRest is enough for the next lookup to ask again.
    clock_.Set(kNow + CGuildRegistry::kFirstRest);
    registry.LookUp(kId);
    EXPECT_EQ(web_.urls.size(), 2u);
}

TEST_F(CurrentServiceEmblems, AGuildWithoutEmblemIsKeptWithoutPicture) {
    // A record with name and tag but no emblem object.
    web_.Text(kHost + "/v2/guild/" + ToUtf8(kId),
              R"({"id":")" + ToUtf8(kId) + R"(","name":"Plain","tag":"PL"})");
    CGuildRegistry registry = MakeRegistry();
    EXPECT_EQ(registry.LookUp(kId).tag, u"PL");
    // No layer documents are asked for when there is no emblem.
    EXPECT_EQ(web_.urls.size(), 1u);
    CGuild cached;
    EXPECT_EQ(cached.LoadCached(folders_.guilds, kId), CGuild::kLoaded);
    // The cached record keeps backgroundId at 0 and no picture is composed.
    EXPECT_EQ(cached.backgroundId, 0);
    EXPECT_FALSE(Emblem());
}

TEST(EmblemLayerDownloads, AtMostTwoHundredIdsARequestAndFailuresRest) {
    CLayerWeb web;
    const auto folder = test::MakeTempDir("layer-chunks");
    CEmblemLayerDownloads downloads(web, kHost, folder);
    std::vector<int> ids;
    // Ids 450 down to 1, each twice: 900 entries, 450 distinct.
    for (int id = 450; id >= 1; --id) {
        ids.push_back(id);
        ids.push_back(id); // repeated ids are asked for once
    }
    // The empty background list means only foreground documents are asked for.
    downloads.Download({}, ids, kNow);
    ASSERT_EQ(web.urls.size(), 3u);
    std::vector<std::size_t> counts;
    std::set<int> asked;
    for (const std::string& url : web.urls) {
        const std::string prefix = kHost + "/v2/emblem/foregrounds?ids=";
        ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
        std::size_t count = 0;
        // Splits the ids after the prefix on commas; on the last id find gives npos and substr
        // takes the rest of the address.
        for (std::size_t at = prefix.size(); at < url.size();) {
            const auto comma = url.find(',', at);
            asked.insert(std::stoi(url.substr(at, comma - at)));
            ++count;
            at = comma == std::string::npos ? url.size() : comma + 1;
        }
        counts.push_back(count);
    }
    // 450 distinct ids in chunks of at most 200: 200, 200, then 50.
    EXPECT_EQ(counts, (std::vector<std::size_t>{200, 200, 50}));
    EXPECT_EQ(asked.size(), 450u);
    EXPECT_EQ(*asked.begin(), 1);
    EXPECT_EQ(*asked.rbegin(), 450);

    // Nothing came: not asked again within the hour, asked again after it.
    web.urls.clear();
    // The fake web has nothing registered, so every chunk failed with 404 and id 7 is resting
    // since kNow.
    downloads.Download({}, {7}, kNow + CEmblemLayerDownloads::kRetrySeconds - 1);
    EXPECT_TRUE(web.urls.empty());
    // At exactly kNow + kRetrySeconds the rest is over.
    downloads.Download({}, {7}, kNow + CEmblemLayerDownloads::kRetrySeconds);
    EXPECT_EQ(web.urls, std::vector<std::string>{kHost + "/v2/emblem/foregrounds?ids=7"});
}

TEST(EmblemLayerDownloads, OnlyWholePartsOfTheIdsAskedForAreStored) {
    CLayerWeb web;
    const auto folder = test::MakeTempDir("layer-parts");
    // An 8 × 8 picture bright in columns 0 to 3.
    const std::string good = Layer(8, 8, [](int x, int) { return x < 4; });
    // Id 3 lists two layers only, id 9 was not asked for and id 4 starts with an ftp address;
    // foreground parts here need three layers, as fg2 does in the fixture.
    web.Text(
        kHost + "/v2/emblem/foregrounds?ids=3,4",
        R"([{"id":3,"layers":["https://r.test/a.png","https://r.test/b.png"]},)"
        R"({"id":9,"layers":["https://r.test/a.png","https://r.test/a.png","https://r.test/a.png"]},)"
        R"({"id":4,"layers":["ftp://r.test/a.png","https://r.test/a.png","https://r.test/a.png"]}])");
    web.Bytes("https://r.test/a.png", good);
    web.Bytes("https://r.test/b.png", good);
    web.Bytes("ftp://r.test/a.png", good);
    // Allows layer addresses on r.test only.
    CEmblemLayerDownloads downloads(web, kHost, folder, CLayerAddressRule("r.test"));
    downloads.Download({}, {3, 4}, kNow);
    // 3 lists two layers only, 9 was not asked for, 4's first address is not
    // a web address.
    EXPECT_FALSE(std::filesystem::exists(folder / "GM"));
    // The ftp address is never fetched, though the fake web would answer it.
    EXPECT_EQ(std::count(web.urls.begin(), web.urls.end(), "ftp://r.test/a.png"), 0);
}

// Layer addresses come from the service's documents: only https from the
// listed hosts is fetched, never a local or private address.
TEST(EmblemLayerDownloads, LayersComeOnlyOverHttpsFromTheListedHosts) {
    const CLayerAddressRule standard;
    // Entries are split on commas and spaces; an entry with a scheme and port stands for that
    // exact origin.
    const CLayerAddressRule local("render.test, 10.1.2.3 localhost http://127.0.0.1:8123");
    const struct {
        const char* address;
        bool standard;
        bool local;
    } cases[] = {
        {"https://render.guildwars2.com/file/AB/1.png", true, false},
        {"HTTPS://Render.GuildWars2.com./file/AB/1.png", true, false},
        {"https://render.guildwars2.com:443/file/AB/1.png", true, false},
        {"https://render.guildwars2.com:8443/file/AB/1.png", false, false},
        {"http://render.guildwars2.com/file/AB/1.png", false, false},
        {"https://render.guildwars2.com@127.0.0.1/file/AB/1.png", false, false},
        {"https://render.guildwars2.com.evil.test/file/AB/1.png", false, false},
        {"https://render.test/1.png", false, true},
        {"ftp://render.test/1.png", false, false},
        // Listed, but local or private: never.
        {"https://10.1.2.3/1.png", false, false},
        {"https://localhost/1.png", false, false},
        // Named as an origin with its scheme: exactly that origin.
        {"http://127.0.0.1:8123/1.png", false, true},
        {"http://127.0.0.1:8124/1.png", false, false},
        {"https://127.0.0.1:8123/1.png", false, false},
        {"not an address", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standard.Allows(c.address), c.standard) << c.address;
        EXPECT_EQ(local.Allows(c.address), c.local) << c.address;
    }
    const std::pair<const char*, bool> hosts[] = {
        {"localhost", true},
        {"a.b.localhost", true},
        {"127.0.0.1", true},
        {"127.1", true},
        {"2130706433", true},
        {"0x7f000001", true},
        {"0.0.0.0", true},
        {"10.0.0.1", true},
        {"172.16.0.1", true},
        {"172.32.0.1", false},
        {"192.168.1.1", true},
        {"169.254.169.254", true},
        {"100.64.0.1", true},
        {"224.0.0.1", true},
        {"8.8.8.8", false},
        {"::1", true},
        {"::", true},
        {"fd00::1", true},
        {"fe80::1", true},
        {"::ffff:127.0.0.1", true},
        {"::ffff:8.8.8.8", false},
        {"2001:db8::1", false},
        {"render.guildwars2.com", false},
    };
    for (const auto& [host, local] : hosts) {
        EXPECT_EQ(CLayerAddressRule::IsLocalOrPrivateHost(host), local) << host;
    }

    // A document naming a loopback server: nothing is asked of it.
    CLayerWeb web;
    const auto folder = test::MakeTempDir("layer-hosts");
    // Ids 5 and 6 name loopback layer addresses over IPv4 and IPv6.
    web.Text(kHost + "/v2/emblem/backgrounds?ids=5",
             R"([{"id":5,"layers":["http://127.0.0.1:9/x.png"]},)"
             R"({"id":6,"layers":["https://[::1]/x.png"]}])");
    CEmblemLayerDownloads downloads(web, kHost, folder);
    downloads.Download({5, 6}, {}, kNow);
    // The document was fetched, but neither loopback layer was.
    EXPECT_EQ(web.urls, std::vector<std::string>{kHost + "/v2/emblem/backgrounds?ids=5,6"});
}

TEST(CurrentServiceReferenceDownloads, BuildRecordsAndColourDocuments) {
    const struct {
        const char* what;
        int status;
        std::string body;
        std::optional<int> build;
        std::vector<int> icons;
    } builds[] = {
        {"recorded", 200, test::ReadV2Fixture("build-01.json"), 90556, {132, 133}},
        {"recorded in an array", 200, test::ReadV2Fixture("build-02.json"), 110146, {132, 133}},
        // Anything else is a failed check: no build is posted.
        {"not a build record", 200, R"({"text":"maintenance"})", std::nullopt, {132, 138}},
        {"empty", 200, "", std::nullopt, {132, 138}},
        {"no status", 0, "", std::nullopt, {132, 138}},
        {"cut short", 200, R"({"id":1101)", std::nullopt, {132, 138}},
        {"failed", 503, "busy", std::nullopt, {132, 138}},
    };
    // Fresh web and sink per case so icons and fetches don't carry over. Every case posts 132
    // first; the second icon is 133 after a build was read and 138 otherwise.
    for (const auto& c : builds) {
        CLayerWeb web;
        web.Text(kHost + "/v2/build", c.body, c.status);
        test::CRecordingSink sink;
        CReferenceDownloads downloads(web, &sink, kHost, EServiceProtocol::V2);
        EXPECT_EQ(downloads.CheckBuild(), c.build) << c.what;
        EXPECT_EQ(sink.StatusIcons(), c.icons) << c.what;
    }

    // Starts at 5, so a build that was not written still reads 5 afterwards.
    class CStored final : public IStoredBuild {
    public:
        int ReadStoredBuild() const override { return build; }
        void WriteStoredBuild(int value) override { build = value; }
        int build = 5;
    };
    const struct {
        const char* what;
        std::string body;
        int colours;
        int storedAfter;
        std::vector<int> icons;
    } colours[] = {
        {"recorded", test::ReadV2Fixture("colors-02.json"), 3, 77, {195, 133}},
        // Without a colour the build is not stored: the next start asks again.
        {"no colours", "[]", 0, 5, {195, 138}},
        {"damaged", test::ReadV2Fixture("colors-02.json").substr(0, 300), 0, 5, {195, 138}},
        {"the original service's", test::ReadFixture("colors-01.json"), 0, 5, {195, 138}},
    };
    // Every case posts 195 first, then 133 after at least one colour and 138 otherwise.
    for (const auto& c : colours) {
        CLayerWeb web;
        web.Text(kHost + "/v2/colors?ids=all", c.body);
        test::CRecordingSink sink;
        CStored stored;
        const auto folder = test::MakeTempDir("v2-colour-download");
        CReferenceDownloads downloads(web, &sink, kHost, EServiceProtocol::V2);
        // Build 77 is written to the store only when the document gave at least one colour; a
        // damaged, empty or other-format document posts no colour and leaves the stored build
        // alone.
        downloads.DownloadColours(77, folder, stored);
        EXPECT_EQ(static_cast<int>(sink.Values(report::kColour).size()), c.colours) << c.what;
        EXPECT_EQ(stored.build, c.storedAfter) << c.what;
        EXPECT_EQ(sink.StatusIcons(), c.icons) << c.what;
    }
}

} // namespace
} // namespace velmora
