#include "FakeFetch.h"
#include "support/Fixtures.h"
#include "support/ReportText.h"

#include "core/messages/MessageCodes.h"
#include "core/text/Utf8Decoder.h"
#include "net/workers/MatchDetailThread.h"
#include "net/workers/PlainReportBridge.h"

#include <gtest/gtest.h>

#include <atomic>

namespace velmora {
namespace {

using test::ReportTexts;
using Texts = std::vector<std::string>;

const Texts kOneRead = {"3:132", "51:7", "3:132", "4:snapshot"};

// A match-details worker on a hand-moved tick count, reading from a fake web.
class MatchDetailThreadTest : public ::testing::Test {
protected:
    MatchDetailThreadTest()
        : fetch_(200, CUtf8Decoder::Decode(test::ReadFixture("match_details-01.json"))),
          thread_(&bridge_, fetch_.Function(), nullptr, std::make_shared<CManualClock>(1700000000),
                  [this] { return ticks_.load(); }) {
        settings_.apiHost = "http://api.test";
        settings_.protocol = EServiceProtocol::V1;
        settings_.queryTime = 10;
        thread_.SetMatchId(u"1-5");
    }

    void MoveTicksTo(std::int64_t ms) {
        ticks_ = ms;
        thread_.Worker().Wake();
    }
    void WaitIdle() { ASSERT_TRUE(thread_.Worker().WaitUntilIdle()); }
    std::size_t Reads() { return fetch_.Urls().size(); }
    Texts Reports() { return ReportTexts(bridge_.Drain()); }

    std::atomic<std::int64_t> ticks_{0};
    COptions settings_;
    CPlainReportBridge bridge_;
    test::CFakeFetch fetch_;
    CMatchDetailThread thread_;
};

TEST_F(MatchDetailThreadTest, PollingReadsAtOnceThenOncePerPeriod) {
    thread_.PostCommand(matchcmd::kPeriod, 25);
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    WaitIdle();
    EXPECT_EQ(fetch_.Urls(),
              std::vector<std::string>{"http://api.test/v1/wvw/match_details.json?match_id=1-5"});
    EXPECT_EQ(Reports(), kOneRead);

    // The period comes from the settings' query time (10 s), not command 5.
    MoveTicksTo(9999);
    WaitIdle();
    EXPECT_EQ(Reads(), 1u);
    MoveTicksTo(10000);
    WaitIdle();
    EXPECT_EQ(Reads(), 2u);
    EXPECT_EQ(Reports(), kOneRead);

    // A tick of another timer id is not a poll tick.
    thread_.Worker().PostTimerTick(matchcmd::kPollTimerId + 1);
    WaitIdle();
    EXPECT_EQ(Reads(), 2u);
    thread_.Worker().PostTimerTick(matchcmd::kPollTimerId);
    WaitIdle();
    EXPECT_EQ(Reads(), 3u);
}

TEST_F(MatchDetailThreadTest, TicksDueDuringAReadMergeIntoOne) {
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    WaitIdle();
    fetch_.Hold();
    MoveTicksTo(10000);
    ASSERT_TRUE(fetch_.WaitForStarted(2));
    MoveTicksTo(45000); // the ticks of 20, 30 and 40 s fall due while reading
    fetch_.Release();
    WaitIdle();
    EXPECT_EQ(Reads(), 3u);
    MoveTicksTo(49999);
    WaitIdle();
    EXPECT_EQ(Reads(), 3u);
    MoveTicksTo(50000);
    WaitIdle();
    EXPECT_EQ(Reads(), 4u);
}

TEST_F(MatchDetailThreadTest, StopWaitsForTheReadAndEndsPolling) {
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    WaitIdle();
    fetch_.Hold();
    MoveTicksTo(10000);
    ASSERT_TRUE(fetch_.WaitForStarted(2));
    thread_.PostCommand(matchcmd::kPoll); // stop, queued behind the read
    MoveTicksTo(30000);
    fetch_.Release();
    WaitIdle();
    EXPECT_EQ(Reads(), 2u);
    MoveTicksTo(100000);
    thread_.Worker().PostTimerTick(matchcmd::kPollTimerId);
    WaitIdle();
    EXPECT_EQ(Reads(), 2u);
    EXPECT_EQ(Reports().back(), "4:snapshot"); // the read in progress was completed

    // Starting again reads at once and sets up a fresh timer.
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    WaitIdle();
    EXPECT_EQ(Reads(), 3u);
    MoveTicksTo(110000);
    WaitIdle();
    EXPECT_EQ(Reads(), 4u);
}

TEST_F(MatchDetailThreadTest, StopWhenNotPollingAndNullArgumentsDoNothing) {
    thread_.PostCommand(matchcmd::kPoll);     // polling, but no timer yet
    thread_.PostCommand(matchcmd::kPoll);     // not polling any more
    thread_.PostCommand(matchcmd::kSettings); // no settings: ignored
    thread_.PostCommand(0x1234, 5);           // unknown: ignored
    thread_.Worker().PostTimerTick(matchcmd::kPollTimerId);
    MoveTicksTo(1000000);
    WaitIdle();
    EXPECT_EQ(Reads(), 0u);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MatchDetailThreadTest, WorkerUsesTheCopyTakenAtTheCommand) {
    settings_.caFile = "/first/ca.pem";
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    settings_.apiHost = "http://changed.test";
    settings_.caFile = "/changed/ca.pem";
    settings_.queryTime = 1;
    thread_.SetMatchId(u"2-1");
    WaitIdle();
    MoveTicksTo(1000);
    WaitIdle();
    EXPECT_EQ(Reads(), 1u); // still the 10 s period of the copy
    MoveTicksTo(10000);
    WaitIdle();
    const auto urls = fetch_.Urls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "http://api.test/v1/wvw/match_details.json?match_id=1-5");
    // The match id changed through its own message; the host is the copy's.
    EXPECT_EQ(urls[1], "http://api.test/v1/wvw/match_details.json?match_id=2-1");
    EXPECT_EQ(fetch_.CaFiles(), (std::vector<std::string>{"/first/ca.pem", "/first/ca.pem"}));
}

// Settings sent while polling: the next read uses their host, and a changed
// query time re-arms the poll timer from the moment they arrive.
TEST_F(MatchDetailThreadTest, SettingsSentWhilePollingTakeEffect) {
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    WaitIdle();
    MoveTicksTo(1000);
    WaitIdle();
    COptions changed = settings_;
    changed.apiHost = "http://changed.test";
    changed.queryTime = 20;
    thread_.PostCommand(matchcmd::kSettings, 0, &changed);
    WaitIdle();
    MoveTicksTo(10000);
    WaitIdle();
    EXPECT_EQ(Reads(), 1u) << "the 10 s period is gone";
    MoveTicksTo(21000);
    WaitIdle();
    const auto urls = fetch_.Urls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[1], "http://changed.test/v1/wvw/match_details.json?match_id=1-5");

    // The same query time leaves the timer as it runs.
    thread_.PostCommand(matchcmd::kSettings, 0, &changed);
    MoveTicksTo(41000);
    WaitIdle();
    EXPECT_EQ(Reads(), 3u);
}

// A junk answer between two good ones: the failure icon, no snapshot, and so
// nothing for the dashboard to count as captures, popups or sounds.
TEST_F(MatchDetailThreadTest, AJunkAnswerBetweenTwoGoodOnesIsNoSnapshot) {
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    WaitIdle();
    EXPECT_EQ(Reports(), kOneRead);

    fetch_.Answer("match_details", u"<html><body>Please sign in</body></html>");
    MoveTicksTo(10000);
    WaitIdle();
    EXPECT_EQ(Reports(), (Texts{"3:132", "51:7", "3:132", "3:138"}));

    fetch_.Answer("match_details",
                  CUtf8Decoder::Decode(test::ReadFixture("match_details-01.json")));
    MoveTicksTo(20000);
    WaitIdle();
    EXPECT_EQ(Reports(), kOneRead);
}

TEST_F(MatchDetailThreadTest, NoOutputAfterHalt) {
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    WaitIdle();
    fetch_.Hold();
    MoveTicksTo(10000);
    ASSERT_TRUE(fetch_.WaitForStarted(2));
    Reports();
    thread_.Worker().Halt(); // the held read is cancelled
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    MoveTicksTo(50000);
    WaitIdle();
    EXPECT_EQ(Reads(), 2u);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(thread_.Worker().Shutdown());
}

TEST_F(MatchDetailThreadTest, ShutdownEndsAHeldRead) {
    fetch_.Hold();
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_);
    ASSERT_TRUE(fetch_.WaitForStarted(1));
    Reports();
    EXPECT_TRUE(thread_.Worker().Shutdown());
    EXPECT_TRUE(Reports().empty());
    thread_.PostCommand(matchcmd::kPoll, 0, &settings_); // after shutdown: dropped
    EXPECT_EQ(Reads(), 1u);
}

// Names every guild after its id and remembers the folder it was made for.
class CNamingResolver final : public IGuildResolver {
public:
    explicit CNamingResolver(std::u16string folder) : folder_(std::move(folder)) {}
    CResolvedGuild ResolveGuild(std::u16string_view guildId) override {
        CResolvedGuild guild;
        guild.name = folder_ + u":" + std::u16string(guildId);
        return guild;
    }

private:
    std::u16string folder_;
};

TEST(MatchDetailThreadGuilds, ResolverIsMadeForTheSettingsOfTheRead) {
    test::CFakeFetch fetch(200, CUtf8Decoder::Decode(test::ReadFixture("match_details-01.json")));
    CPlainReportBridge bridge;
    std::atomic<int> made{0};
    auto factory = [&](const COptions& settings, IDocumentFetcher&, IReportSink*,
                       const IClock&) -> std::unique_ptr<IGuildResolver> {
        ++made;
        return std::make_unique<CNamingResolver>(settings.guildsFolder);
    };
    CMatchDetailThread thread(&bridge, fetch.Function(), factory);
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    settings.guildsFolder = u"/first";
    thread.SetMatchId(u"1-5");
    thread.PostCommand(matchcmd::kPoll, 0, &settings);
    thread.Worker().PostTimerTick(matchcmd::kPollTimerId);
    settings.queryTime = 20; // not a guild place: the resolver stays
    thread.PostCommand(matchcmd::kPoll, 0, &settings);
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    EXPECT_EQ(made, 1);

    settings.guildsFolder = u"/second";
    thread.PostCommand(matchcmd::kPoll, 0, &settings);
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    EXPECT_EQ(made, 2);

    std::vector<std::u16string> names;
    for (const CReport& report : bridge.Drain()) {
        if (report.snapshot) {
            for (const CWvWObjective& objective : report.snapshot->objectives) {
                if (!objective.guildId.empty()) {
                    names.push_back(objective.guildName);
                    break;
                }
            }
        }
    }
    // Objective 1 is the first claimed one of the recorded document.
    const std::u16string guild = u"E4FF6BC1-A4D3-E311-A8E7-AC162DAE5A05";
    EXPECT_EQ(names, (std::vector<std::u16string>{u"/first:" + guild, u"/first:" + guild,
                                                  u"/first:" + guild, u"/second:" + guild}));
}

} // namespace
} // namespace velmora
