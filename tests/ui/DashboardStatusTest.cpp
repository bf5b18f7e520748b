// The dashboard's status line: the age of its numbers, stale numbers greyed,
// and the reason a load fails, whole, with the time to the next try.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/KorvaneDlg.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/StatusLine.h"

#include "core/messages/MessageCodes.h"
#include "core/model/GuildResolver.h"
#include "core/model/MatchDetails.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/Utf8Decoder.h"
#include "core/time/Clock.h"
#include "core/tracking/DashboardTimers.h"
#include "platform/QSettingsProfile.h"
#include "support/RecordingSink.h"

#include <QLineEdit>
#include <QSettings>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// This is the poll interval the window is checked to use. Numbers count as stale once they are
// older than twice this, that is, more than 20 s.
constexpr int kPollSeconds = 10;

class DashboardStatusTest : public test::CUiTest {
protected:
    void SetUp() override {
        folder_ = test::MakeTempDir("dashboard-status");
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        QSettings settings(iniPath_, QSettings::IniFormat);
        settings.setValue("Network/Protocol", "v1");
        settings.setValue("General/Language", 0);
        // Status 0 with an empty body makes every request fail as unreachable, so no network data
        // ever arrives.
        fetcher_.SetDefault({0, {}});
        clock_.Set(1'700'000'000);
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.workers = &workers_;
        deps.fetcher = &fetcher_;
        deps.clock = &clock_;
        deps.dataDirectory = test::RuntimeDir();
        window_ = std::make_unique<CKorvaneDlg>(std::move(deps));
        // The status line is found by its object name; the lookup yields null if no child has that
        // name.
        line_ = window_->findChild<CStatusLine*>("statusLine");
    }

    // Parses the fixture as read at the current clock time and hands the window a kSnapshot
    // report, just as the worker posts one. This resets the age shown to 0 s.
    void Snapshot() {
        auto snapshot = CMatchDetailsReader::ReadDocument(
            CUtf8Decoder::Decode(test::ReadFixture("match_details-01.json")), clock_.Now(),
            *std::make_unique<CIdOnlyGuildResolver>());
        ASSERT_NE(snapshot, nullptr);
        CReport report;
        report.code = report::kSnapshot;
        report.snapshot = std::move(snapshot);
        window_->OnReport(std::move(report));
    }

    QColor ScoreColour() const {
        // The text colour of the green score field shows whether the numbers are greyed.
        return window_->Control(ctl::kGreenScoreField)->palette().color(QPalette::Text);
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
    std::unique_ptr<CKorvaneDlg> window_;
    CStatusLine* line_ = nullptr;
};

TEST_F(DashboardStatusTest, SaysHowOldTheNumbersAreAndGreysThemWhenStale) {
    ASSERT_NE(line_, nullptr);
    ASSERT_EQ(window_->Settings().queryTime, kPollSeconds);
    // Tracking is switched on first, so that the snapshots count as the followed match's numbers.
    window_->ToggleTracking();
    const QColor own = ScoreColour();
    Snapshot();
    EXPECT_EQ(line_->text(), "Updated 0 s ago");

    clock_.Advance(8);
    // The clocks timer redraws the age; 8 s is below 20 s, so nothing is greyed yet.
    window_->OnTimer(timer::kClocks);
    EXPECT_EQ(line_->text(), "Updated 8 s ago");
    EXPECT_FALSE(line_->IsStale());
    EXPECT_EQ(ScoreColour(), own);

    // 2 × 10 − 8 + 1 = 13 s more makes the numbers 21 s old, one second past the stale bound.
    clock_.Advance(2 * kPollSeconds - 8 + 1);
    window_->OnTimer(timer::kClocks);
    EXPECT_EQ(line_->text(), "Updated 21 s ago");
    EXPECT_TRUE(line_->IsStale());
    EXPECT_NE(ScoreColour(), own);

    // A snapshot again: current, in the fields' own colours.
    Snapshot();
    EXPECT_FALSE(line_->IsStale());
    EXPECT_EQ(ScoreColour(), own);
    EXPECT_EQ(line_->text(), "Updated 0 s ago");
}

// The reason is never cut: the whole host and the seconds to the next try.
TEST_F(DashboardStatusTest, AFailedLoadShowsItsWholeReasonAndCountsDownToTheRetry) {
    // With every fetch failing, the first try to load matches fails and schedules a retry 5 s
    // later.
    window_->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !line_->text().isEmpty(); }));
    EXPECT_EQ(line_->text(), "Cannot reach api.guildwars2.com; retrying in 5 s");
    clock_.Advance(3);
    window_->OnTimer(timer::kClocks);
    // After 3 s the countdown shows 2 s, and a failure line is not marked stale.
    EXPECT_EQ(line_->text(), "Cannot reach api.guildwars2.com; retrying in 2 s");
    EXPECT_FALSE(line_->IsStale());
}

// A failed poll of the followed match says why, from the worker's report,
// until a snapshot comes again; the numbers meanwhile grow stale.
TEST_F(DashboardStatusTest, AFailedMatchPollShowsItsReasonUntilTheNextSnapshot) {
    struct Case {
        int fetchResult;
        QString reason;
    };
    // Status 0 means the host could not be reached, 503 is an error answer, and 200 with "{}" is a
    // readable answer that holds no match.
    const Case cases[] = {
        {0, "Cannot reach api.guildwars2.com"},
        {503, "api.guildwars2.com answered 503"},
        {200, "The answer from api.guildwars2.com was no match"},
    };
    window_->ToggleTracking();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fetchResult);
        // A fresh snapshot before each case makes any staleness come from this case's own clock
        // advance.
        Snapshot();
        // What the match-details worker posts after a failed read.
        test::CFakeFetcher failing(c.fetchResult, c.fetchResult == 200 ? u"{}" : u"");
        test::CRecordingSink sink;
        CMatchDetails details;
        details.SetMatchId(u"1-5");
        // The sink collects the reports from the failed read, and they are passed to the window in
        // order.
        details.ReadMatchDetails(&window_->Settings(), failing, &sink, clock_);
        for (CReport& report : sink.reports) {
            window_->OnReport(std::move(report));
        }
        EXPECT_EQ(window_->StatusIcon(), icon::kFailed);
        // The retry is one poll interval away.
        EXPECT_EQ(line_->text(), c.reason + "; retrying in 10 s");

        clock_.Advance(2 * kPollSeconds + 1);
        window_->OnTimer(timer::kClocks);
        // After 21 s the countdown stops at 0 instead of going negative, and the numbers have
        // turned stale.
        EXPECT_EQ(line_->text(), c.reason + "; retrying in 0 s");
        EXPECT_TRUE(line_->IsStale());
    }
    // A snapshot clears the failure reason again.
    Snapshot();
    EXPECT_EQ(line_->text(), "Updated 0 s ago");
    EXPECT_FALSE(line_->IsStale());
}

} // namespace
} // namespace velmora
