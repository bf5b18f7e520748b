
#include "core/emblems/ReferenceDownloads.h"
#include "core/text/Utf8Decoder.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

const std::string kHost = "http://127.0.0.1:1";

class CMemoryBuild final : public IStoredBuild {
public:
    explicit CMemoryBuild(int build) : build(build) {}
    int ReadStoredBuild() const override { return build; }
    void WriteStoredBuild(int value) override { build = value; }
    int build;
};

TEST(BuildCheckTest, PostsTheBuildOrTheFailure) {
    const struct {
        const char* what;
        int status;
        std::u16string body;
        std::vector<int> icons;
        std::optional<int> build;
    } cases[] = {
        {"recorded",
         200,
         CUtf8Decoder::Decode(test::ReadFixture("build-01.json")),
         {132, 133},
         21361},
        {"with spaces",
         200,
         CUtf8Decoder::Decode(test::ReadFixture("build-02.json")),
         {132, 133},
         113813},
        {"not a number", 200, u"{\"build_id\":\"x\"}", {132, 133}, 0},
        {"empty", 200, u"", {132, 133}, std::nullopt},
        {"failed", 503, u"busy", {132, 138}, std::nullopt},
    };
    for (const auto& c : cases) {
        test::CFakeFetcher fetcher;
        fetcher.Answer(kHost + "/v1/build.json", {c.status, c.body});
        test::CRecordingSink sink;
        CReferenceDownloads downloads(fetcher, &sink, kHost);
        EXPECT_EQ(downloads.CheckBuild(), c.build) << c.what;
        EXPECT_EQ(sink.StatusIcons(), c.icons) << c.what;
        const auto builds = sink.Values(19);
        if (c.build) {
            EXPECT_EQ(builds, std::vector<std::int64_t>{*c.build}) << c.what;
        } else {
            EXPECT_TRUE(builds.empty()) << c.what;
        }
    }
}

TEST(ColoursDownloadTest, DownloadsWhenTheBuildChangedOrTheSetIsIncomplete) {
    const struct {
        const char* what;
        int stored;
        int build;
        int files;
        bool downloads;
    } cases[] = {
        {"same build, 450 files", 40000, 40000, 450, false},
        {"new build", 40000, 40100, 450, true},
        {"same build, 400 files", 40000, 40000, 400, true},
        {"never stored, no build, 401 files", 0, 0, 401, false},
        {"never stored, no build, no folder", 0, 0, -1, true},
    };
    for (const auto& c : cases) {
        const auto folder = test::MakeTempDir("colour-download") / "Colors";
        if (c.files >= 0) {
            std::filesystem::create_directories(folder / "a folder");
            for (int i = 0; i < c.files; ++i) {
                std::ofstream(folder / ("old-" + std::to_string(i)));
            }
        }
        test::CFakeFetcher fetcher;
        fetcher.Answer(kHost + "/v1/colors.json",
                       {200, CUtf8Decoder::Decode(test::ReadFixture("colors-01.json"))});
        test::CRecordingSink sink;
        CMemoryBuild stored(c.stored);
        CReferenceDownloads downloads(fetcher, &sink, kHost);

        EXPECT_EQ(downloads.DownloadColours(c.build, folder, stored), c.downloads) << c.what;
        if (!c.downloads) {
            EXPECT_TRUE(sink.reports.empty()) << c.what;
            EXPECT_TRUE(fetcher.Urls().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(sink.StatusIcons(), (std::vector<int>{195, 133})) << c.what;
        EXPECT_EQ(stored.build, c.build) << c.what;
        std::size_t colours = 0;
        for (const auto& report : sink.reports) {
            if (report.code == 20) {
                ASSERT_NE(report.colour, nullptr);
                EXPECT_EQ(report.colour->id, report.value);
                ++colours;
            }
        }
        EXPECT_EQ(colours, 416u) << c.what;
        EXPECT_TRUE(std::filesystem::exists(folder / "0668.color")) << c.what;
    }
}

TEST(ColoursDownloadTest, FailureKeepsTheStoredBuild) {
    const auto folder = test::MakeTempDir("colour-download-fail");
    test::CFakeFetcher fetcher; // answers 404
    test::CRecordingSink sink;
    CMemoryBuild stored(40000);
    CReferenceDownloads downloads(fetcher, &sink, kHost);
    EXPECT_FALSE(downloads.DownloadColours(40100, folder, stored));
    EXPECT_EQ(sink.StatusIcons(), (std::vector<int>{195, 138}));
    EXPECT_EQ(stored.build, 40000);
    EXPECT_TRUE(sink.Values(20).empty());

    // No sink at all is allowed.
    CReferenceDownloads silent(fetcher, nullptr, kHost);
    EXPECT_FALSE(silent.DownloadColours(40100, folder, stored));
}

} // namespace
} // namespace velmora
