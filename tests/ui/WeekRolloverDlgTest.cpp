// The dashboard across the weekly reset: the match list is loaded again at
// the followed match's end until the home's new match is in it, which is
// then followed with the tracking going on.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/KorvaneDlg.h"
#include "ui/dashboard/ControlIds.h"

#include "core/messages/MessageCodes.h"
#include "core/selection/MatchSelection.h"
#include "core/text/TextOps.h"
#include "core/time/Clock.h"
#include "core/tracking/DashboardTimers.h"
#include "platform/QSettingsProfile.h"

#include <QComboBox>
#include <QSettings>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

constexpr int kHome = 2203;
constexpr const char* kOverviewPath = "/v2/wvw/matches/overview";

// The recorded overview, or the next week's: every match in the week after,
// the home world moved from match 2-3 to match 2-1.
std::u16string Overview(bool nextWeek) {
    auto overview = nlohmann::json::parse(test::ReadV2Fixture("matches-overview-01.json"));
    if (nextWeek) {
        for (auto& match : overview) {
            match["start_time"] = "2020-12-25T18:00:00Z";
            match["end_time"] = "2021-01-01T17:58:00Z";
            for (const char* side : {"red", "blue", "green"}) {
                auto& worlds = match["all_worlds"][side];
                worlds.erase(std::remove(worlds.begin(), worlds.end(), kHome), worlds.end());
            }
        }
        // Its old match's blue side is led by its other world now.
        overview[2]["worlds"]["blue"] = 2206;
        overview[0]["all_worlds"]["blue"].push_back(kHome);
    }
    return FromUtf8(overview.dump());
}

class WeekRolloverDlgTest : public test::CUiTest {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        folder_ = test::MakeTempDir("week-rollover");
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        QSettings settings(iniPath_, QSettings::IniFormat);
        settings.setValue("Network/Protocol", "v2");
        settings.setValue("General/Home Server", kHome);
        settings.setValue("General/Language", 0);
        fetcher_.SetDefault({200, {}});
        fetcher_.AnswerContaining(kOverviewPath, {200, Overview(false)});
        fetcher_.AnswerContaining("/v2/worlds",
                                  {200, FromUtf8(test::ReadV2Fixture("worlds-01.json"))});
        // A week before the recorded match's end (2020-12-25 17:58 UTC).
        clock_.Set(1'608'919'080 - 3600);
    }

    std::unique_ptr<CKorvaneDlg> MakeWindow() {
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.workers = &workers_;
        deps.fetcher = &fetcher_;
        deps.clock = &clock_;
        deps.dataDirectory = test::RuntimeDir();
        return std::make_unique<CKorvaneDlg>(std::move(deps));
    }

    std::size_t OverviewLoads() const {
        std::size_t loads = 0;
        for (const std::string& url : fetcher_.Urls()) {
            loads += url.find(kOverviewPath) != std::string::npos ? 1 : 0;
        }
        return loads;
    }

    std::u16string FollowedMatch(CKorvaneDlg& window) const {
        const int current = window.Selection().CurrentMatch();
        return current < 0 ? u"" : window.Selection().Matches()[current].matchId;
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
};

TEST_F(WeekRolloverDlgTest, TheHomesNewMatchIsFollowedAfterTheReset) {
    auto window = MakeWindow();
    window->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));
    ASSERT_EQ(FollowedMatch(*window), u"2-3");
    const TimeSec end = window->Selection().Matches()[window->Selection().CurrentMatch()].endTime;
    window->ToggleTracking();
    auto* matchBox = static_cast<QComboBox*>(window->Control(ctl::kMatchCombo));

    // Before the end nothing is loaded again.
    window->OnTimer(timer::kClocks);
    EXPECT_EQ(OverviewLoads(), 1u);

    // At the end: a reload, which still lists the ended match.
    clock_.Set(end);
    window->OnTimer(timer::kClocks);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return OverviewLoads() == 2u; }));
    EXPECT_FALSE(window->IsTracking());
    ASSERT_TRUE(test::ProcessEventsUntil(
        [&] { return matchBox->placeholderText() == "Waiting for the new matchup"; }));
    EXPECT_EQ(FollowedMatch(*window), u"2-3");

    // Then once a minute.
    clock_.Advance(30);
    window->OnTimer(timer::kClocks);
    EXPECT_EQ(OverviewLoads(), 2u);
    fetcher_.AnswerContaining(kOverviewPath, {200, Overview(true)});
    clock_.Advance(30);
    window->OnTimer(timer::kClocks);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return FollowedMatch(*window) == u"2-1"; }));

    // Followed as if chosen: the home side found, the tracking on again and
    // polling the new match.
    EXPECT_EQ(window->HomeSide(), 2);
    EXPECT_TRUE(window->IsTracking());
    ASSERT_FALSE(workers_.matchIds.empty());
    EXPECT_EQ(workers_.matchIds.back(), u"2-1");
    EXPECT_GT(window->Selection().Matches()[window->Selection().CurrentMatch()].endTime, end);
    EXPECT_NE(matchBox->placeholderText(), "Waiting for the new matchup");
}

// The original service: its match list gives the end, but the service may
// report the end itself (its answers counting afresh). The list is loaded
// again at once, and the home's match of the next week, under the same id,
// is followed.
TEST_F(WeekRolloverDlgTest, AnEndReportedByTheOriginalServiceReloadsTheMatchList) {
    constexpr int kV1Home = 2104;
    constexpr const char* kMatchesPath = "/v1/wvw/matches.json";
    constexpr TimeSec kListedEnd = 1'403'892'000; // 2014-06-27 18:00 UTC
    {
        QSettings settings(iniPath_, QSettings::IniFormat);
        settings.setValue("Network/Protocol", "v1");
        settings.setValue("General/Home Server", kV1Home);
    }
    // Read by position as the service writes it: the text itself, not a re-dump.
    std::string matches = test::ReadFixture("matches-01.json");
    fetcher_.AnswerContaining(kMatchesPath, {200, FromUtf8(matches)});
    fetcher_.AnswerContaining("/v1/world_names.json",
                              {200, FromUtf8(test::ReadFixture("world_names-en-01.json"))});
    clock_.Set(kListedEnd - 3600);
    auto window = MakeWindow();
    window->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));
    ASSERT_EQ(FollowedMatch(*window), u"2-3");
    window->ToggleTracking();
    const auto loads = [&] {
        const std::vector<std::string> urls = fetcher_.Urls();
        return std::count_if(urls.begin(), urls.end(), [&](const std::string& url) {
            return url.find(kMatchesPath) != std::string::npos;
        });
    };
    ASSERT_EQ(loads(), 1);

    // The next week: every match a week later.
    for (const auto& [from, to] : {std::pair{"2014-06-27T18", "2014-07-04T18"},
                                   std::pair{"2014-06-20T18", "2014-06-27T18"}}) {
        for (std::size_t at = matches.find(from); at != std::string::npos;
             at = matches.find(from, at + 1)) {
            matches.replace(at, std::string(from).size(), to);
        }
    }
    fetcher_.AnswerContaining(kMatchesPath, {200, FromUtf8(matches)});
    window->OnReport(CReport::Value(report::kMatchEnded, 0));
    EXPECT_FALSE(window->IsTracking());
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return loads() == 2; }));
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        const int current = window->Selection().CurrentMatch();
        return current >= 0 && window->Selection().Matches()[current].endTime > kListedEnd;
    }));
    EXPECT_EQ(FollowedMatch(*window), u"2-3");
    EXPECT_TRUE(window->IsTracking());
}

} // namespace
} // namespace velmora
