/*
 * Checks the download worker's command dispatch. Commands posted to a CDownloadThread run one at a
 * time in the order posted, each through its handler from CDownloadHandlers, and handlers post
 * reports to a bridge that the tests drain. A CFakeFetch answers every address and records the
 * ones asked for. Further tests confirm that unset handlers do nothing, that the update check asks
 * the update host from the settings, and that the reference downloads for the older and the
 * current service protocol fetch the build, store it in a memory profile and post one colour
 * report per dye.
 */
#include "FakeFetch.h"
#include "support/ReportText.h"

#include "support/Fixtures.h"

#include "core/messages/MessageCodes.h"
#include "core/settings/MemoryProfile.h"
#include "core/settings/ProfileStoredBuild.h"
#include "core/text/Utf8Decoder.h"
#include "net/workers/DownloadThread.h"
#include "net/workers/PlainReportBridge.h"

#include <gtest/gtest.h>

#include <mutex>

namespace velmora {
namespace {

using test::ReportTexts;
using Texts = std::vector<std::string>;

// Trace: the first build check comes before any settings, so its handler sees null and prints "-".
// kSettings takes a copy, so neither changing the local settings nor the null kSettings reaches
// the second check. Colours receives its argument as the build, 0 included. The update check is
// skipped for lack of an update host, and 0x4321 is ignored.
TEST(DownloadThread, CommandsRunInArrivalOrderThroughTheirHandlers) {
    std::mutex mutex;
    Texts calls;
    CDownloadHandlers handlers;
    handlers.buildCheck = [&](const COptions* settings, IDocumentFetcher&, IReportSink& owner) {
        // Handlers run on the worker thread, so calls is guarded even though it is read only after
        // idle.
        std::lock_guard lock(mutex);
        calls.push_back("build " + (settings ? settings->apiHost : std::string("-")));
        owner.Post(CReport::Value(report::kBuild, 0));
    };
    handlers.colours = [&](std::int64_t build, const COptions*, IDocumentFetcher&,
                           IReportSink& owner) {
        std::lock_guard lock(mutex);
        calls.push_back("colours " + std::to_string(build));
        owner.Post(CReport::Value(report::kStatusIcon, icon::kDownloadingColours));
    };
    test::CFakeFetch fetch(200, u"");
    CPlainReportBridge bridge;
    CDownloadThread thread(&bridge, handlers, fetch.Function());

    COptions settings;
    settings.apiHost = "http://api.test";
    thread.PostCommand(downloadcmd::kBuildCheck); // before any settings arrived
    thread.PostCommand(downloadcmd::kSettings, 0, &settings);
    settings.apiHost = "http://later.test";
    thread.PostCommand(downloadcmd::kSettings); // null: keeps the copy
    thread.PostCommand(downloadcmd::kBuildCheck);
    thread.PostCommand(downloadcmd::kColours, 0);  // build 0 still downloads
    thread.PostCommand(downloadcmd::kUpdateCheck); // no update host: skipped
    thread.PostCommand(downloadcmd::kColours, 1234);
    thread.PostCommand(0x4321);
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());

    EXPECT_EQ(calls, (Texts{"build -", "build http://api.test", "colours 0", "colours 1234"}));
    // One report per handler call, in the order the handlers ran.
    EXPECT_EQ(ReportTexts(bridge.Drain()), (Texts{"19:0", "19:0", "3:195", "3:195"}));
    // These handlers never fetch, and the skipped update check fetched nothing either.
    EXPECT_TRUE(fetch.Urls().empty());
}

TEST(DownloadThread, UnsetHandlersDoNothing) {
    test::CFakeFetch fetch(200, u"");
    CPlainReportBridge bridge;
    // Default-constructed handlers: both commands find nothing to call and post no report.
    CDownloadThread thread(&bridge, {}, fetch.Function());
    thread.PostCommand(downloadcmd::kBuildCheck);
    thread.PostCommand(downloadcmd::kColours, 77);
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    EXPECT_TRUE(bridge.Drain().empty());
    EXPECT_TRUE(fetch.Urls().empty());
}

// Each case asks updates_new.txt under the update host. The first list adds a report carrying its
// version, the second does not, and a 503 ends with a different report than the two answered
// lists.
TEST(DownloadThread, UpdateCheckAsksTheUpdateHostOfTheSettings) {
    struct Case {
        int result;
        std::u16string list;
        Texts reports;
    };
    const Case cases[] = {
        {200, u"[Velmora]\nversion=1.7.5.0\n", {"3:132", "51:7", "52:1.7.5.0", "3:133"}},
        {200, u"[Velmora]\nversion=1.7.4.0\n", {"3:132", "51:7", "3:133"}},
        {503, u"", {"3:132", "51:7", "3:138"}},
    };
    // A fresh fetch, bridge and thread per case keep the URLs and reports of one case apart from
    // the next.
    for (const Case& c : cases) {
        test::CFakeFetch fetch(c.result, c.list);
        CPlainReportBridge bridge;
        CDownloadThread thread(&bridge, {}, fetch.Function());
        COptions settings;
        settings.updateHost = "http://updates.test";
        thread.PostCommand(downloadcmd::kSettings, 0, &settings);
        thread.PostCommand(downloadcmd::kUpdateCheck);
        ASSERT_TRUE(thread.Worker().WaitUntilIdle());
        EXPECT_EQ(fetch.Urls(), Texts{"http://updates.test/updates_new.txt"});
        EXPECT_EQ(ReportTexts(bridge.Drain()), c.reports);
    }
}

TEST(DownloadThread, ReferenceDownloadsFetchTheBuildAndItsColours) {
    test::CFakeFetch fetch(200, u"");
    // Any address containing the part gets that body; all other addresses get the default empty
    // answer.
    fetch.Answer("/v1/build.json", CUtf8Decoder::Decode(test::ReadFixture("build-01.json")));
    fetch.Answer("/v1/colors.json", CUtf8Decoder::Decode(test::ReadFixture("colors-01.json")));
    CMemoryProfile profile;
    // The stored build writes into profile, which the GW2/Build check below reads back.
    auto storedBuild = std::make_shared<CProfileStoredBuild>(profile);
    CPlainReportBridge bridge;
    CDownloadThread thread(&bridge, CDownloadThread::ReferenceDownloads(storedBuild),
                           fetch.Function());
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    settings.apiHost = "http://api.test";
    settings.coloursFolder = test::MakeTempDir("download-colours").u16string();
    thread.PostCommand(downloadcmd::kSettings, 0, &settings);
    thread.PostCommand(downloadcmd::kBuildCheck);
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    std::int64_t build = 0;
    // The value of the last build report is kept.
    for (const CReport& report : bridge.Drain()) {
        if (report.code == report::kBuild) {
            build = report.value;
        }
    }
    EXPECT_EQ(build, 21361);

    // The window answers code 19 with command 32 and the build.
    thread.PostCommand(downloadcmd::kColours, build);
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    int colours = 0;
    for (const CReport& report : bridge.Drain()) {
        // Only colour reports that actually carry a colour are counted.
        colours += report.code == report::kColour && report.colour ? 1 : 0;
    }
    EXPECT_EQ(colours, 416) << "the dyes of the recorded document";
    EXPECT_EQ(profile.GetInt(u"GW2", u"Build", 0), 21361);
    EXPECT_EQ(fetch.Urls(),
              (Texts{"http://api.test/v1/build.json", "http://api.test/v1/colors.json"}));
}

TEST(DownloadThread, CurrentServiceBuildAndColours) {
    test::CFakeFetch fetch(200, u"");
    fetch.Answer("/v2/build", CUtf8Decoder::Decode(test::ReadV2Fixture("build-02.json")));
    // The current protocol asks for every colour in one request.
    fetch.Answer("/v2/colors?ids=all", CUtf8Decoder::Decode(test::ReadV2Fixture("colors-01.json")));
    CMemoryProfile profile;
    auto storedBuild = std::make_shared<CProfileStoredBuild>(profile);
    CPlainReportBridge bridge;
    CDownloadThread thread(&bridge, CDownloadThread::ReferenceDownloads(storedBuild),
                           fetch.Function());
    COptions settings;
    settings.protocol = EServiceProtocol::V2;
    settings.apiHost = "http://api.test";
    const auto folder = test::MakeTempDir("download-v2-colours");
    settings.coloursFolder = folder.u16string();
    thread.PostCommand(downloadcmd::kSettings, 0, &settings);
    thread.PostCommand(downloadcmd::kBuildCheck);
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    std::int64_t build = 0;
    for (const CReport& report : bridge.Drain()) {
        if (report.code == report::kBuild) {
            build = report.value;
        }
    }
    EXPECT_EQ(build, 110146);

    thread.PostCommand(downloadcmd::kColours, build);
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    std::vector<std::int64_t> colours;
    for (const CReport& report : bridge.Drain()) {
        if (report.code == report::kColour && report.colour) {
            colours.push_back(report.colour->id);
        }
    }
    // colors-01 lists colours 1, 2 and 3.
    EXPECT_EQ(colours, (std::vector<std::int64_t>{1, 2, 3}));
    // Colour 3 is written as the zero-padded file name 0003.color in the colours folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "0003.color"));
    EXPECT_EQ(profile.GetInt(u"GW2", u"Build", 0), 110146);
    EXPECT_EQ(fetch.Urls(),
              (Texts{"http://api.test/v2/build", "http://api.test/v2/colors?ids=all"}));
}

} // namespace
} // namespace velmora
