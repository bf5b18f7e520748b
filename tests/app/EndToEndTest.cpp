#include "UiTestApp.h"
#include "app/WorkerSet.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/KorvaneDlg.h"

#include "ReplayServer.h"
#include "SimulatedService.h"
#include "core/tracking/DashboardTimers.h"
#include "net/http/CurlFetcher.h"
#include "platform/QSettingsProfile.h"
#include "platform/QtReportBridge.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include <gtest/gtest.h>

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

    dashboard.close();
    bridge.Close();
    workers.Shutdown();
    server.Stop();
}

} // namespace
} // namespace velmora
