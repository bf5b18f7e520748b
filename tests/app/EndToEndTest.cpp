#include "UiTestApp.h"
#include "app/WorkerSet.h"
#include "core/tracking/DashboardEngine.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/KorvaneDlg.h"
#include "ui/rankings/RankingDlg.h"
#include "ui/rankings/RankingListCtrl.h"

#include "ReplayServer.h"
#include "SimulatedService.h"
#include "core/tracking/DashboardTimers.h"
#include "net/http/CurlFetcher.h"
#include "platform/QSettingsProfile.h"
#include "platform/QtReportBridge.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QToolButton>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

// The dashboard with its real workers against the simulated service,
// running many times faster than a real match.
TEST(EndToEndTest, TrackingAgainstTheSimulatedServiceFillsClaimsAndMovesScores) {
    test::EnsureApp();
    const CSystemClock clock;
    replay::CSimulatedService service(7, clock.Now());
    replay::CReplayServer server(service, clock, clock.Now(), 600.0);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    const auto folder = test::MakeTempDir("end-to-end");
    const QString ini = QString::fromStdString((folder / "profile.ini").string());
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("General/Query Time", 1);
        settings.setValue("General/Sound", 0);
        settings.setValue("General/Check Updates", 0);
        const QString base = QString::fromStdString(folder.string());
        settings.setValue("Directories/Emblems", base + "/Emblems");
        settings.setValue("Directories/Guilds", base + "/Guilds");
        settings.setValue("Directories/Colors", base + "/Colors");
        settings.setValue("Directories/Logs", base + "/Logs");
    }
    CQSettingsProfile profile(ini);
    COptions settings;
    settings.LoadFromProfile(profile, u"", u"");
    settings.apiHost = address;

    CKorvaneDlg* window = nullptr;
    CQtReportBridge bridge([&window](CReport report) {
        if (window) {
            window->OnReport(std::move(report));
        }
    });
    CWorkerSet workers(bridge, VELMORA_RUNTIME_DIR, ini);
    CCurlFetcher fetcher;
    CKorvaneDeps deps;
    deps.profile = &profile;
    deps.workers = &workers;
    deps.fetcher = &fetcher;
    deps.dataDirectory = test::DataDir() / "objectives";
    deps.overrideSettings = [&](COptions& options) { options.apiHost = address; };
    CKorvaneDlg dashboard(std::move(deps));
    window = &dashboard;

    dashboard.OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil(
        [&] { return static_cast<QComboBox*>(dashboard.Control(1045))->currentIndex() >= 0; }));

    dashboard.ToggleTracking();
    auto* greenScore = static_cast<QLineEdit*>(dashboard.Control(1003));
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !greenScore->text().isEmpty(); }));
    const QString firstScore = greenScore->text();
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        return dashboard.ClaimsList()->topLevelItemCount() > 0 && greenScore->text() != firstScore;
    }));
    const int itemData = CClaimListCtrl::RowData(dashboard.ClaimsList()->topLevelItem(0));
    EXPECT_TRUE((itemData >= 1 && itemData <= 76) || itemData == 998 || itemData == 999);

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

    dashboard.close();
    bridge.Close();
    workers.Shutdown();
    server.Stop();
}

// The rankings button against the simulated ratings site: the window lists
// each region's worlds as a JSON parser reads them from the same document.
TEST(EndToEndTest, RankingsButtonShowsTheSimulatedRatings) {
    test::EnsureApp();
    const CSystemClock clock;
    replay::CSimulatedService service(11, clock.Now());
    replay::CReplayServer server(service, clock, clock.Now(), 1.0);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    // The document as served, read independently.
    CCurlFetcher fetcher;
    std::u16string served;
    ASSERT_EQ(fetcher.Fetch(address + "/api/ratings.json", served), 200);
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
    EXPECT_TRUE(window->isModal());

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

} // namespace
} // namespace velmora
