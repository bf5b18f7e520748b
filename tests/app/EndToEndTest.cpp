#include "UiTestApp.h"
#include "app/WorkerSet.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/KorvaneDlg.h"

#include "ReplayServer.h"
#include "SimulatedService.h"
#include "V2Layout.h"
#include "core/selection/MatchSelection.h"
#include "core/tracking/DashboardTimers.h"
#include "core/v2/V2CatalogueCache.h"
#include "net/http/CurlFetcher.h"
#include "platform/QSettingsProfile.h"
#include "platform/QtReportBridge.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include <gtest/gtest.h>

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

// The dashboard with its real workers against the simulated service,
// running many times faster than a real match, on either service.
class EndToEndTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EndToEndTest, TrackingAgainstTheSimulatedServiceFillsClaimsAndMovesScores) {
    const bool current = std::string(GetParam()) == "v2";
    test::EnsureApp();
    const CSystemClock clock;
    replay::CSimulatedService service(7, clock.Now(), "1.7.5.0",
                                      replay::CV2Layout::Load(test::RuntimeDir()));
    ASSERT_TRUE(service.SpeaksCurrent());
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
        settings.setValue("Network/Protocol", GetParam());
        const QString base = QString::fromStdString(folder.string());
        settings.setValue("Directories/Emblems", base + "/Emblems");
        settings.setValue("Directories/Guilds", base + "/Guilds");
        settings.setValue("Directories/Colors", base + "/Colors");
        settings.setValue("Directories/Logs", base + "/Logs");
    }
    CQSettingsProfile profile(ini);

    CKorvaneDlg* window = nullptr;
    CQtReportBridge bridge([&window](CReport report) {
        if (window) {
            window->OnReport(std::move(report));
        }
    });
    CWorkerSet workers(bridge, VELMORA_RUNTIME_DIR, ini, folder / "shared");
    CCurlFetcher fetcher;
    CKorvaneDeps deps;
    deps.profile = &profile;
    deps.workers = &workers;
    deps.fetcher = &fetcher;
    deps.dataDirectory = test::RuntimeDir();
    deps.overrideSettings = [&](COptions& options) { options.apiHost = address; };
    CKorvaneDlg dashboard(std::move(deps));
    window = &dashboard;

    dashboard.OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil(
        [&] { return static_cast<QComboBox*>(dashboard.Control(1045))->currentIndex() >= 0; }));
    EXPECT_EQ(dashboard.Selection().MatchCount(), current ? 9 : 17);

    dashboard.ToggleTracking();
    auto* greenScore = static_cast<QLineEdit*>(dashboard.Control(1003));
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !greenScore->text().isEmpty(); }));
    const QString firstScore = greenScore->text();
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        return dashboard.ClaimsList()->topLevelItemCount() > 0 && greenScore->text() != firstScore;
    }));
    const int itemData = CClaimListCtrl::RowData(dashboard.ClaimsList()->topLevelItem(0));
    EXPECT_TRUE((itemData >= 1 && itemData <= 76) || itemData == 998 || itemData == 999);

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
    }

    dashboard.close();
    bridge.Close();
    workers.Shutdown();
    server.Stop();
}

INSTANTIATE_TEST_SUITE_P(BothServices, EndToEndTest, ::testing::Values("v1", "v2"));

} // namespace
} // namespace velmora
