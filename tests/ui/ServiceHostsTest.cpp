// The service hosts in the options: edited hosts are used at once and stored;
// the default button puts back the defaults; a text that is no address
// changes nothing.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/KorvaneDlg.h"

#include "core/time/Clock.h"
#include "core/tracking/DashboardTimers.h"
#include "platform/QSettingsProfile.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class ServiceHostsTest : public test::CUiTest {
protected:
    void SetUp() override {
        folder_ = test::MakeTempDir("service-hosts");
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v2");
        fetcher_.SetDefault({0, {}});
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.workers = &workers_;
        deps.fetcher = &fetcher_;
        deps.clock = &clock_;
        deps.dataDirectory = test::RuntimeDir();
        window_ = std::make_unique<CKorvaneDlg>(std::move(deps));
    }

    // Opens the options, lets `edit` change the hosts box, then OK.
    void EditHosts(const std::function<void(QDialog&)>& edit) {
        test::OnNextModalDialog([&](QDialog& dialog) {
            edit(dialog);
            dialog.accept();
        });
        window_->OpenOptions();
    }

    static void Type(QDialog& dialog, const char* field, const QString& text) {
        dialog.findChild<QLineEdit*>(field)->setText(text);
    }

    QString Stored(const QString& key) {
        profile_->Sync();
        return QSettings(iniPath_, QSettings::IniFormat).value(key).toString();
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_{1'700'000'000};
    std::unique_ptr<CKorvaneDlg> window_;
};

TEST_F(ServiceHostsTest, EditedHostsAreUsedAtOnceAndStored) {
    EditHosts([](QDialog& dialog) {
        Type(dialog, "apiHost", " http://127.0.0.1:8080/ ");
        Type(dialog, "ratingsHost", "not a host");
        Type(dialog, "updateHost", "");
    });
    EXPECT_EQ(window_->Settings().apiHost, "http://127.0.0.1:8080");
    EXPECT_EQ(window_->Settings().ratingsHost, COptions{}.ratingsHost);
    EXPECT_EQ(window_->Settings().updateHost, "");
    EXPECT_EQ(Stored("Network/ApiHost"), "http://127.0.0.1:8080");
    // The workers and the next match list load use it without a restart.
    ASSERT_FALSE(workers_.posted.empty());
    EXPECT_TRUE(workers_.posted.back().hasSettings);
    fetcher_.ClearUrls();
    window_->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !fetcher_.Urls().empty(); }));
    EXPECT_EQ(fetcher_.Urls().front().rfind("http://127.0.0.1:8080/v2/", 0), 0u)
        << fetcher_.Urls().front();

    // The default button puts the shipped hosts back.
    EditHosts([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("defaultHostsButton")->click();
        EXPECT_EQ(dialog.findChild<QLineEdit*>("apiHost")->text(),
                  QString::fromStdString(COptions{}.apiHost));
    });
    EXPECT_EQ(window_->Settings().apiHost, COptions{}.apiHost);
    EXPECT_EQ(Stored("Network/ApiHost"), QString::fromStdString(COptions{}.apiHost));
}

} // namespace
} // namespace velmora
