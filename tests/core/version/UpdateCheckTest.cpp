/*
 * Checks the update check through a fake fetcher and a recording sink. A run shows a working icon,
 * fetches the list from the given URL, then shows a done or failed icon. It reports a notice when
 * the announced version sorts above the running one as text. Any report other than a status icon
 * or a version notice fails the test.
 */
#include "core/version/UpdateCheck.h"
#include "core/messages/MessageCodes.h"
#include "support/FakeFetcher.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

struct CSeen {
    std::vector<std::int64_t> icons;
    std::vector<std::u16string> notices;
};

// Status icons and version notices; any other report is a failure.
CSeen Seen(const std::vector<CReport>& reports) {
    CSeen seen;
    for (const CReport& report : reports) {
        if (report.code == report::kStatusIcon) {
            seen.icons.push_back(report.value);
        } else if (report.code == report::kNewVersion && report.text) {
            seen.notices.push_back(*report.text);
        } else {
            ADD_FAILURE() << "unexpected report " << report.code;
        }
    }
    return seen;
}

// The running version is 1.7.4.0. An empty URL must cause no fetch at all; otherwise exactly one
// fetch of the default URL is expected.
CSeen RunCheck(int result, std::u16string list,
               std::string url = "http://updates.test/updates_new.txt") {
    test::CFakeFetcher fetcher(result, std::move(list));
    test::CRecordingSink sink;
    CUpdateCheck::Run(url, u"1.7.4.0", fetcher, sink);
    if (!url.empty()) {
        EXPECT_EQ(fetcher.Urls(), std::vector<std::string>{"http://updates.test/updates_new.txt"});
    } else {
        EXPECT_TRUE(fetcher.Urls().empty());
    }
    return Seen(sink.reports);
}

TEST(UpdateCheck, AnnouncedVersionIsComparedAsText) {
    struct Case {
        std::u16string list;
        std::vector<std::u16string> notices;
    };
    const std::vector<std::int64_t> done = {icon::kWorking, icon::kDone};
    const Case cases[] = {
        {u"[Velmora]\nversion=1.7.5.0\n", {u"1.7.5.0"}},
        {u"[Velmora]\nversion=1.7.4.0\n", {}},
        {u"[Velmora]\nversion=1.10.0.0\n", {}},
        {u"[Velmora]\nversion=2.0\nnotes=x\nurl=y\n", {u"2.0"}},
        {u"[Velmora]\r\nversion=1.7.4.0\r\nnotes=x\r\n", {}},
        {u"[Velmora]\r\nversion=1.7.5.0\r\n", {u"1.7.5.0"}},
        {u"", {}},
        {u"no section, no pairs", {}},
    };
    for (const Case& c : cases) {
        const CSeen seen = RunCheck(200, c.list);
        EXPECT_EQ(seen.icons, done);
        EXPECT_EQ(seen.notices, c.notices) << std::string(c.list.begin(), c.list.end());
    }
}

TEST(UpdateCheck, FailedFetchShowsTheFailureIconAndNoNotice) {
    // Every result other than 200 is a failure, whether 0, negative, a redirect code or a server
    // error.
    for (const int result : {0, -1, 404, 500, 300}) {
        const CSeen seen = RunCheck(result, u"[Velmora]\nversion=9.9.9.9\n");
        EXPECT_EQ(seen.icons, (std::vector<std::int64_t>{icon::kWorking, icon::kFailed})) << result;
        EXPECT_TRUE(seen.notices.empty());
    }
}

// With no URL, neither icon appears, so the user sees nothing at all.
TEST(UpdateCheck, NoUpdateHostSkipsTheCheckSilently) {
    const CSeen seen = RunCheck(200, u"[Velmora]\nversion=9.9.9.9\n", "");
    EXPECT_TRUE(seen.icons.empty());
    EXPECT_TRUE(seen.notices.empty());
}

} // namespace
} // namespace velmora
