#include "UiTestApp.h"
#include "app/WorkerSet.h"
#include "core/tracking/ClaimsListView.h"
#include "core/tracking/DashboardEngine.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/KorvaneDlg.h"
#include "ui/map/WvWMapDlg.h"
#include "ui/rankings/RankingDlg.h"
#include "ui/rankings/RankingListCtrl.h"

#include "ReplayServer.h"
#include "SimulatedService.h"
#include "V2Layout.h"
#include "core/map/MapCanvas.h"
#include "core/selection/MatchSelection.h"
#include "core/tracking/DashboardTimers.h"
#include "core/v2/V2CatalogueCache.h"
#include "net/http/CurlFetcher.h"
#include "platform/QSettingsProfile.h"
#include "platform/QtReportBridge.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QToolButton>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <map>
#include <set>

namespace velmora {
namespace {

// The row of the objectives list that carries the objective id.
QTreeWidgetItem* ObjectiveRow(CClaimListCtrl& list, int id) {
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (CClaimListCtrl::RowData(list.topLevelItem(i)) == id) {
            return list.topLevelItem(i);
        }
    }
    return nullptr;
}

// The simulated service's clock, moved on by the test only; the replay
// server's threads read it.
class CSteppedClock final : public IClock {
public:
    explicit CSteppedClock(TimeSec now) : now_(now) {}
    TimeSec Now() const override { return now_; }
    std::int64_t TickMs() const override { return tickMs_; }
    void Advance(TimeSec seconds) {
        tickMs_ += seconds * 1000;
        now_ += seconds;
    }

private:
    std::atomic<TimeSec> now_;
    std::atomic<std::int64_t> tickMs_{0};
};

// A profile that polls every second, silent, without update checks, its
// cache folders inside folder.
QString TrackingProfile(const std::filesystem::path& folder, const char* protocol) {
    const QString ini = QString::fromStdString((folder / "profile.ini").string());
    QSettings settings(ini, QSettings::IniFormat);
    settings.setValue("General/Query Time", 1);
    settings.setValue("General/Sound", 0);
    settings.setValue("General/Check Updates", 0);
    settings.setValue("Network/Protocol", protocol);
    const QString base = QString::fromStdString(folder.string());
    settings.setValue("Directories/Emblems", base + "/Emblems");
    settings.setValue("Directories/Guilds", base + "/Guilds");
    settings.setValue("Directories/Colors", base + "/Colors");
    settings.setValue("Directories/Logs", base + "/Logs");
    return ini;
}

// The dashboard with its real workers against the simulated service, whose
// match moves on only when the test says so, on either service.
class EndToEndTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EndToEndTest, TrackingAgainstTheSimulatedServiceFillsClaimsAndMovesScores) {
    const bool current = std::string(GetParam()) == "v2";
    test::EnsureApp();
    const TimeSec start = CSystemClock().Now();
    CSteppedClock clock(start);
    replay::CSimulatedService service(7, start, "1.7.5.0",
                                      replay::CV2Layout::Load(test::RuntimeDir()));
    ASSERT_TRUE(service.SpeaksCurrent());
    replay::CReplayServer server(service, clock, start, 1.0);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    const auto folder = test::MakeTempDir("end-to-end");
    const QString ini = TrackingProfile(folder, GetParam());
    CQSettingsProfile profile(ini);

    CKorvaneDlg* window = nullptr;
    CQtReportBridge bridge([&window](CReport report) {
        if (window) {
            window->OnReport(std::move(report));
        }
    });
    CWorkerSet workers(bridge, VELMORA_RUNTIME_DIR, ini, folder / "shared");
    const auto fetcher = CCurlFetcher::ReportingLatency("", bridge);
    CKorvaneDeps deps;
    deps.profile = &profile;
    deps.workers = &workers;
    deps.fetcher = fetcher.get();
    deps.dataDirectory = test::RuntimeDir();
    deps.overrideSettings = [&](COptions& options) { options.apiHost = address; };
    CKorvaneDlg dashboard(std::move(deps));
    window = &dashboard;

    auto* latency = static_cast<QLineEdit*>(dashboard.Control(1080));
    EXPECT_TRUE(latency->text().isEmpty());
    dashboard.OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil(
        [&] { return static_cast<QComboBox*>(dashboard.Control(1045))->currentIndex() >= 0; }));
    EXPECT_EQ(dashboard.Selection().MatchCount(), current ? 9 : 17);
    // The match list's own requests show their latency before tracking starts.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !latency->text().isEmpty(); }));
    EXPECT_TRUE(latency->text().endsWith(" ms")) << latency->text().toStdString();

    dashboard.ToggleTracking();
    auto* greenScore = static_cast<QLineEdit*>(dashboard.Control(1003));
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !greenScore->text().isEmpty(); }));
    const QString firstScore = greenScore->text();
    // Past the next score tick (every quarter of an hour).
    clock.Advance(16 * 60);
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        return dashboard.ClaimsList()->topLevelItemCount() > 0 && greenScore->text() != firstScore;
    }));
    const int itemData = CClaimListCtrl::RowData(dashboard.ClaimsList()->topLevelItem(0));
    // An objective still counting down, or a finished, ruin or released row.
    EXPECT_TRUE((itemData >= 1 && itemData <= 76) || itemData == kClaimRowDone ||
                itemData == kClaimRowRuin || itemData == kClaimRowReleased)
        << itemData;

    // The siege table knows every place, and the objectives' map codes
    // follow the snapshots.
    const CSiegeTable& siege = dashboard.SiegeEntries();
    EXPECT_EQ(siege.Place(77).name, u"Citadel (Green)");
    EXPECT_EQ(siege.Place(88).map, 4);
    for (int id = 1; id <= 76; ++id) {
        EXPECT_FALSE(siege.Place(id).name.empty()) << id;
        EXPECT_EQ(siege.Place(id).map,
                  dashboard.Engine().State().objectives[static_cast<std::size_t>(id)].map)
            << id;
        EXPECT_GE(siege.Place(id).map, 1) << id;
    }

    if (current) {
        // Teams name the sides; the desert borderland's names come from the
        // service's catalogue, which is kept for the next start.
        const QString title = dashboard.windowTitle();
        const auto teams = CTeamNames::Load(test::RuntimeDir());
        ASSERT_TRUE(teams);
        int named = 0;
        for (const auto& team : teams->Teams()) {
            named += title.contains(QString::fromStdU16String(team.names[0])) ? 1 : 0;
        }
        EXPECT_EQ(named, 3) << title.toStdString();
        QTreeWidgetItem* redKeep = ObjectiveRow(*dashboard.ObjectivesList(), 32);
        ASSERT_NE(redKeep, nullptr);
        EXPECT_EQ(redKeep->text(3), "Emberdune Keep");

        EXPECT_TRUE(CV2CatalogueCache::Load(folder / "shared" / CV2CatalogueCache::FileName("en")));
        ASSERT_TRUE(
            test::ProcessEventsUntil([&] { return !dashboard.BattleMaps().Maps().empty(); }));
        EXPECT_NE(dashboard.BattleMaps().Find(1099), nullptr);
        // The position link places a player at the desert borderland's
        // centre in the top borderland's slot of the canvas.
        const auto centre = dashboard.MapWindow()->PositionTable().ToCanvas({1099, 0.0f, 0.0f});
        ASSERT_TRUE(centre.has_value());
        const CCanvasRect& slot = CMapCanvas::kTopBorderlandSlot;
        EXPECT_TRUE(centre->x >= slot.left && centre->x < slot.right && centre->y >= slot.top &&
                    centre->y < slot.bottom)
            << centre->x << " " << centre->y;
    }

    dashboard.close();
    bridge.Close();
    workers.Shutdown();
    server.Stop();
}

INSTANTIATE_TEST_SUITE_P(BothServices, EndToEndTest, ::testing::Values("v1", "v2"));

// The weekly reset on the simulated service, its clock moved past the end of
// the followed match: the dashboard loads the match list again and follows
// the home's match of the new week with the tracking on and the lists afresh.
TEST(EndToEndTest, TheWeeklyResetIsFollowedOnTheSimulatedService) {
    test::EnsureApp();
    const TimeSec start = CSystemClock().Now();
    CSteppedClock clock(start);
    replay::CSimulatedService service(5, start, "1.7.5.0",
                                      replay::CV2Layout::Load(test::RuntimeDir()));
    replay::CReplayServer server(service, clock, start, 1.0);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    const auto folder = test::MakeTempDir("end-to-end-week");
    const QString ini = TrackingProfile(folder, "v2");
    QSettings(ini, QSettings::IniFormat).setValue("General/Popup Message", 0);
    CQSettingsProfile profile(ini);

    CKorvaneDlg* window = nullptr;
    CQtReportBridge bridge([&window](CReport report) {
        if (window) {
            window->OnReport(std::move(report));
        }
    });
    CWorkerSet workers(bridge, VELMORA_RUNTIME_DIR, ini, folder / "shared");
    const auto fetcher = CCurlFetcher::ReportingLatency("", bridge);
    CKorvaneDeps deps;
    deps.profile = &profile;
    deps.workers = &workers;
    deps.fetcher = fetcher.get();
    deps.clock = &clock;
    deps.dataDirectory = test::RuntimeDir();
    deps.overrideSettings = [&](COptions& options) { options.apiHost = address; };
    CKorvaneDlg dashboard(std::move(deps));
    window = &dashboard;

    auto followed = [&dashboard]() -> const CMatchEntry* {
        const int current = dashboard.Selection().CurrentMatch();
        return current < 0 ? nullptr : &dashboard.Selection().Matches()[current];
    };
    dashboard.OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return followed() != nullptr; }));
    const TimeSec end = followed()->endTime;
    ASSERT_GT(end, start);
    dashboard.ToggleTracking();
    ASSERT_TRUE(
        test::ProcessEventsUntil([&] { return dashboard.Engine().State().snapshotCount > 0; }));

    // Past the end: reloaded, and once a minute until the new week is listed.
    constexpr TimeSec kMinute = 60;
    constexpr TimeSec kWaitBound = 6 * 3600;
    clock.Advance(end - start + 1);
    // The service lists the new week a little after the end: a minute passes
    // between the rounds, as the reloads wait.
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        if (clock.Now() < end + kWaitBound) {
            clock.Advance(kMinute);
        }
        dashboard.OnTimer(timer::kClocks);
        const CMatchEntry* match = followed();
        return match && match->endTime > end && dashboard.IsTracking();
    })) << (followed() ? followed()->endTime - end : -1)
        << " tracking " << dashboard.IsTracking() << " "
        << static_cast<QComboBox*>(dashboard.Control(1045))->placeholderText().toStdString()
        << " matches " << dashboard.Selection().MatchCount();
    EXPECT_GE(followed()->endTime - end, 6 * 24 * 3600) << "the next week's match";
    // The new match's snapshots, counted from the start.
    ASSERT_TRUE(
        test::ProcessEventsUntil([&] { return dashboard.Engine().State().snapshotCount > 0; }));
    EXPECT_EQ(dashboard.ClaimsList()->topLevelItemCount(), 0);

    dashboard.close();
    bridge.Close();
    workers.Shutdown();
    server.Stop();
}

// The rankings button against the simulated ratings site: the window lists
// each region's worlds as a JSON parser reads them from the same document.
TEST(EndToEndTest, RankingsButtonShowsTheSimulatedRatings) {
    test::EnsureApp();
    const CSteppedClock clock(CSystemClock().Now());
    replay::CSimulatedService service(11, clock.Now());
    replay::CReplayServer server(service, clock, clock.Now(), 1.0);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    // The document as served, read independently.
    CCurlFetcher fetcher;
    std::u16string served;
    ASSERT_EQ(fetcher.Fetch({address + "/api/ratings.json"}, served), 200);
    const auto document =
        nlohmann::ordered_json::parse(QString::fromStdU16String(served).toStdString());
    std::vector<std::pair<int, QString>> expected;
    for (const char* region : {"na", "eu"}) {
        for (const auto& [key, world] : document[region]["ratings"].items()) {
            expected.emplace_back(world["world_id"].get<int>(),
                                  QString::fromStdString(world["world_name"].get<std::string>()));
        }
    }
    ASSERT_GT(expected.size(), 2u);
    ASSERT_LE(expected.size(), 60u);

    const auto folder = test::MakeTempDir("end-to-end-rankings");
    CQSettingsProfile profile(QString::fromStdString((folder / "profile.ini").string()));
    CKorvaneDeps deps;
    deps.profile = &profile;
    deps.fetcher = &fetcher;
    deps.dataDirectory = test::DataDir() / "objectives";
    deps.overrideSettings = [&](COptions& options) {
        // The ratings site belongs to the original service.
        options.protocol = EServiceProtocol::V1;
        options.apiHost = address;
        options.ratingsHost = address;
    };
    CKorvaneDlg dashboard(std::move(deps));

    static_cast<QToolButton*>(dashboard.Control(1095))->click();
    EXPECT_EQ(dashboard.StatusIcon(), 132);
    CRankingDlg* window = nullptr;
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        window = dashboard.findChild<CRankingDlg*>();
        return window != nullptr && window->isVisible();
    }));
    EXPECT_EQ(dashboard.StatusIcon(), 133);
    EXPECT_FALSE(window->isModal());

    for (const int button : {1093, 1094}) {
        static_cast<QToolButton*>(window->Control(button))->click();
        std::vector<QString> names;
        for (const auto& [id, name] : expected) {
            if ((id < 2000) == (button == 1093)) {
                names.push_back(name);
            }
        }
        const CRankingListCtrl& list = *window->List();
        ASSERT_EQ(list.topLevelItemCount(), static_cast<int>(names.size())) << button;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            EXPECT_EQ(list.topLevelItem(row)->text(0), names[static_cast<std::size_t>(row)]);
        }
    }
    window->accept();
    dashboard.close();
    server.Stop();
}

// On the current service the same button shows every match's standings:
// each region's teams, as a JSON parser reads them from the served matches.
TEST(EndToEndTest, RankingsButtonShowsTheSimulatedStandings) {
    test::EnsureApp();
    const CSteppedClock clock(CSystemClock().Now());
    replay::CSimulatedService service(11, clock.Now(), "1.7.5.0",
                                      replay::CV2Layout::Load(test::RuntimeDir()));
    replay::CReplayServer server(service, clock, clock.Now(), 1.0);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    CCurlFetcher fetcher;
    std::u16string served;
    ASSERT_EQ(fetcher.Fetch({address + "/v2/wvw/matches?ids=all", doclimit::kV2AllMatches}, served),
              200);
    const auto matches = nlohmann::json::parse(QString::fromStdU16String(served).toStdString());
    ASSERT_EQ(matches.size(), 9u);
    // Per region: the team ids of its matches.
    std::map<char, std::multiset<int>> teams;
    for (const auto& match : matches) {
        for (const char* side : {"red", "blue", "green"}) {
            teams[match.at("id").get<std::string>()[0]].insert(
                match.at("all_worlds").at(side).at(0).get<int>());
        }
    }

    const auto folder = test::MakeTempDir("end-to-end-standings");
    CQSettingsProfile profile(QString::fromStdString((folder / "profile.ini").string()));
    CKorvaneDeps deps;
    deps.profile = &profile;
    deps.fetcher = &fetcher;
    deps.dataDirectory = test::RuntimeDir();
    deps.overrideSettings = [&](COptions& options) {
        options.protocol = EServiceProtocol::V2;
        options.apiHost = address;
    };
    CKorvaneDlg dashboard(std::move(deps));
    static_cast<QToolButton*>(dashboard.Control(1095))->click();
    CRankingDlg* window = nullptr;
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        window = dashboard.findChild<CRankingDlg*>();
        return window != nullptr && window->isVisible();
    }));
    EXPECT_EQ(dashboard.StatusIcon(), 133);
    EXPECT_EQ(window->List()->headerItem()->text(3), "Victory Points");
    CTeamNames names = CTeamNames::Load(test::RuntimeDir()).value();
    for (const int button : {1093, 1094}) {
        static_cast<QToolButton*>(window->Control(button))->click();
        std::multiset<QString> want;
        for (const int team : teams[button == 1093 ? '1' : '2']) {
            want.insert(QString::fromStdU16String(names.Name(team, dashboard.Language())));
        }
        std::multiset<QString> shown;
        const CRankingListCtrl& list = *window->List();
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            shown.insert(list.topLevelItem(row)->text(0));
        }
        EXPECT_EQ(shown, want) << button;
    }
    window->accept();
    dashboard.close();
    server.Stop();
}

} // namespace
} // namespace velmora
