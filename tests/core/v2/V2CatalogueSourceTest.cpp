/*
 * Drives CV2CatalogueSource::Load against a fake fetcher. Load asks for the build, then the
 * objective catalogue in the chosen language, then the battle maps, and keeps the result in a
 * per-language cache file in its folder. A cache file whose build matches the service's build is
 * used without further requests. When the build or catalogue fails, failedFetch reports the HTTP
 * status or kUnreadable, and Load falls back to a cache of an older build or to nothing.
 * CV2BuildReader, which reads the build document, is tested last.
 */
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"

#include "core/fetch/Endpoints.h"
#include "core/text/TextOps.h"
#include "core/v2/V2BuildReader.h"
#include "core/v2/V2CatalogueSource.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr const char* kHost = "https://api.example";
constexpr const char* kMaps =
    R"([{"id":1099,"map_rect":[[-100,-100],[100,100]],"continent_rect":[[0,0],[10,10]]}])";

// A service with a build, the recorded English catalogue and one map.
struct CService {
    // The default build is a single object; the newer-build test passes a one-entry array, which
    // is read the same way.
    explicit CService(const std::string& build = R"({"id":110146})") {
        fetcher.Answer(std::string(kHost) + "/v2/build", {200, FromUtf8(build)});
        fetcher.Answer(std::string(kHost) + "/v2/wvw/objectives?ids=all&lang=en",
                       {200, FromUtf8(ReadV2Fixture("objectives-01.json"))});
        // The maps document holds only map 1099 of the four asked for, and the first load still
        // saves.
        fetcher.Answer(std::string(kHost) + "/v2/maps?ids=38,95,96,1099", {200, FromUtf8(kMaps)});
    }
    // Counts requested URLs containing the given text, which tells which language was asked for.
    std::size_t Asked(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& url : fetcher.Urls()) {
            count += url.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    CFakeFetcher fetcher;
    CEndpoints endpoints{kHost, "", ""};
};

TEST(V2CatalogueSource, FetchedOncePerBuildAndKeptInTheCacheFolder) {
    const auto folder = MakeTempDir("v2-catalogue");
    const CV2CatalogueSource source(folder);
    CService service;
    // Language 0 gives the en request and the en cache file; language 2 below asks lang=de.
    const auto first = source.Load(service.fetcher, service.endpoints, 0);
    ASSERT_TRUE(first.catalogue);
    EXPECT_EQ(first.failedFetch, 0);
    EXPECT_TRUE(first.fromService);
    EXPECT_TRUE(first.saved);
    EXPECT_EQ(first.catalogue->objectives.Size(), 178u);
    EXPECT_EQ(first.catalogue->build, 110146);
    EXPECT_TRUE(std::filesystem::exists(folder / "WvW Objectives.en.cache"));

    // The same build: only the build is asked for.
    CService again;
    const auto second = source.Load(again.fetcher, again.endpoints, 0);
    ASSERT_TRUE(second.catalogue);
    EXPECT_FALSE(second.fromService);
    // One URL means only /v2/build was asked; the catalogue comes from the file the first load
    // saved.
    EXPECT_EQ(again.fetcher.Urls().size(), 1u);
    EXPECT_EQ(second.catalogue->objectives.Find("1099-114")->name, u"Osprey's Palace");

    // A new build: fetched again.
    CService newer(R"([{"id":110147}])");
    const auto third = source.Load(newer.fetcher, newer.endpoints, 0);
    ASSERT_TRUE(third.catalogue);
    EXPECT_TRUE(third.fromService);
    EXPECT_EQ(third.catalogue->build, 110147);
}

TEST(V2CatalogueSource, FailuresFallBackToAnOlderCacheOrNothing) {
    const auto folder = MakeTempDir("v2-catalogue-failures");
    const CV2CatalogueSource source(folder);
    struct CCase {
        const char* name;
        std::string failingPart; // the document that fails
        int status;
        const char* body;
        int failedFetch;
        bool catalogue;
    };
    // failedFetch carries the failing HTTP status, or kUnreadable when a 200 answer is not a
    // usable document or the answer has no status. A failure of the maps alone still yields a
    // catalogue, but nothing is saved.
    const CCase cases[] = {
        {"build refused", "/v2/build", 429, "", 429, false},
        {"build unreadable", "/v2/build", 200, "{\"id\":\"x\"}", CV2CatalogueSource::kUnreadable,
         false},
        {"catalogue refused", "/v2/wvw/objectives", 503, "", 503, false},
        {"catalogue unreadable", "/v2/wvw/objectives", 200, "[{\"id\":1}]",
         CV2CatalogueSource::kUnreadable, false},
        {"build without a status", "/v2/build", 0, "", CV2CatalogueSource::kUnreadable, false},
        {"catalogue empty", "/v2/wvw/objectives", 200, "[]", CV2CatalogueSource::kUnreadable,
         false},
        {"catalogue a login page", "/v2/wvw/objectives", 200, "<html>Sign in</html>",
         CV2CatalogueSource::kUnreadable, false},
        // Without the maps the names still serve; nothing is kept.
        {"maps refused", "/v2/maps", 429, "", 429, true},
        {"maps empty", "/v2/maps", 200, "[]", CV2CatalogueSource::kUnreadable, true},
        {"maps cut short", "/v2/maps", 200, "[{\"id\":1099,", CV2CatalogueSource::kUnreadable,
         true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CService service;
        service.fetcher.AnswerContaining(c.failingPart, {c.status, FromUtf8(c.body)});
        const auto result = source.Load(service.fetcher, service.endpoints, 0);
        EXPECT_EQ(result.failedFetch, c.failedFetch);
        EXPECT_EQ(result.catalogue.has_value(), c.catalogue);
        EXPECT_FALSE(result.saved);
        // All cases share the folder, and no case may leave a file in it for the next.
        EXPECT_FALSE(std::filesystem::exists(folder / "WvW Objectives.en.cache"));
    }

    // With an older build's file: that file serves while the service fails.
    CService once(R"({"id":1})");
    // Saves a file for build 1, so the next load, seeing build 110146, treats that file as older.
    ASSERT_TRUE(source.Load(once.fetcher, once.endpoints, 0).saved);
    CService failing;
    failing.fetcher.AnswerContaining("/v2/wvw/objectives", {429, u""});
    const auto fallback = source.Load(failing.fetcher, failing.endpoints, 0);
    ASSERT_TRUE(fallback.catalogue);
    EXPECT_EQ(fallback.catalogue->build, 1);
    EXPECT_EQ(fallback.failedFetch, 429);
    // Another language's file is never taken.
    CService french;
    french.fetcher.AnswerContaining("/v2/build", {500, u""});
    // With language 1 and the build refused, the en file is not taken and no fr catalogue is
    // requested.
    EXPECT_FALSE(source.Load(french.fetcher, french.endpoints, 1).catalogue);
    EXPECT_EQ(french.Asked("lang=fr"), 0u);
}

TEST(V2CatalogueSource, EachDocumentIsAskedForWithItsOwnSizeLimit) {
    const CV2CatalogueSource source{std::filesystem::path()};
    CService service;
    ASSERT_TRUE(source.Load(service.fetcher, service.endpoints, 0).catalogue);
    // Each request carries its own limit, in the order build, objectives, maps.
    EXPECT_EQ(service.fetcher.Limits(),
              (std::vector<std::size_t>{doclimit::kV2Build, doclimit::kV2Objectives,
                                        doclimit::kV2BattleMaps}));
    // A catalogue longer than its limit is refused like a broken answer.
    CService huge;
    huge.fetcher.AnswerContaining("/v2/wvw/objectives",
                                  {200, std::u16string(doclimit::kV2Objectives + 1, u' ') + u"[]"});
    const auto result = source.Load(huge.fetcher, huge.endpoints, 0);
    EXPECT_FALSE(result.catalogue);
    // A body over the limit is expected to report -1 rather than its 200 status.
    EXPECT_EQ(result.failedFetch, -1);
}

TEST(V2CatalogueSource, WithoutAFolderNothingIsReadOrKept) {
    const CV2CatalogueSource source{std::filesystem::path()};
    CService service;
    // An empty path gives nowhere to save, yet the de catalogue is still asked for once.
    const auto result = source.Load(service.fetcher, service.endpoints, 2);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(service.Asked("lang=de"), 1u);
}

TEST(V2BuildReader, BuildRecordsAndWhatIsNotOne) {
    // Only a positive integer id is a build. Zero, a negative id, a quoted number, another key,
    // 2^32, a cut document and an array of two entries or none are refused. Valid JSON padded with
    // 5000 leading spaces is refused too.
    const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
        {ReadV2Fixture("build-01.json"), 90556},
        {ReadV2Fixture("build-02.json"), 110146},
        {"{\"id\":0}", std::nullopt},
        {"{\"id\":-5}", std::nullopt},
        {"{\"id\":\"110146\"}", std::nullopt},
        {"{\"build_id\":110146}", std::nullopt},
        {"[{\"id\":1},{\"id\":2}]", std::nullopt},
        {"[]", std::nullopt},
        {"{\"id\":4294967296}", std::nullopt},
        {"{\"id\":1", std::nullopt},
        {std::string(5000, ' ') + "{\"id\":1}", std::nullopt},
    };
    for (const auto& [text, build] : cases) {
        EXPECT_EQ(CV2BuildReader::ReadDocument(text), build) << text.substr(0, 40);
    }
}

} // namespace
} // namespace velmora::test
