#include "LocalServer.h"
#include "support/Fixtures.h"
#include "support/ReportText.h"

#include "core/messages/MessageCodes.h"
#include "net/workers/MatchDetailThread.h"
#include "net/workers/PlainReportBridge.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// A match details server on the loopback interface. With hold set, each
// request waits (at most 30 s) until Release before it is answered.
class CTestServer {
public:
    explicit CTestServer(bool hold) : hold_(hold) {
        const std::string document = test::ReadFixture("match_details-01.json");
        server_.Http().Get("/v1/wvw/match_details.json",
                           [this, document](const httplib::Request&, httplib::Response& response) {
                               ++requests_;
                               for (int i = 0; i < 3000 && hold_ && !released_; ++i) {
                                   std::this_thread::sleep_for(10ms);
                               }
                               response.set_content(document, "application/json");
                           });
        server_.Start();
    }
    ~CTestServer() { Release(); }
    void Release() { released_ = true; }
    int Requests() const { return requests_; }
    std::string Url() const { return server_.Url(""); }

private:
    bool hold_;
    std::atomic<bool> released_{false};
    std::atomic<int> requests_{0};
    // Last, so that it stops before the state its handler reads goes away.
    test::CLocalServer server_;
};

// Takes reports until one ends a read; false when none came in time.
bool TakeUntilReadEnds(CPlainReportBridge& bridge, std::vector<CReport>& taken) {
    while (auto report = bridge.Take(30s)) {
        const bool ends = report->code == report::kSnapshot ||
                          (report->code == report::kStatusIcon && report->value == icon::kFailed);
        taken.push_back(std::move(*report));
        if (ends) {
            return true;
        }
    }
    return false;
}

// Polls match 1-5 of the test server.
void StartPolling(CMatchDetailThread& thread, const CTestServer& server) {
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    settings.apiHost = server.Url();
    thread.SetMatchId(u"1-5");
    thread.PostCommand(matchcmd::kPoll, 0, &settings);
}

TEST(WorkerAgainstServer, PollingReadsTheServersDocument) {
    CTestServer server(false);
    CPlainReportBridge bridge;
    CMatchDetailThread thread(&bridge);
    StartPolling(thread, server);

    std::vector<CReport> reports;
    ASSERT_TRUE(TakeUntilReadEnds(bridge, reports));
    ASSERT_GT(server.Requests(), 0) << "the read never reached the server";
    ASSERT_EQ(reports.back().code, report::kSnapshot);
    EXPECT_EQ(reports.back().snapshot->scores[0].redScore, 142002);
    EXPECT_EQ(reports.front().code, report::kStatusIcon);
    EXPECT_NE(std::find_if(reports.begin(), reports.end(),
                           [](const CReport& r) { return r.code == report::kLatency; }),
              reports.end());
    EXPECT_TRUE(thread.Worker().Shutdown());
}

TEST(WorkerAgainstServer, ShutdownEndsWhileTheServerHoldsTheRequest) {
    CTestServer server(true);
    CPlainReportBridge bridge;
    CMatchDetailThread thread(&bridge);
    StartPolling(thread, server);

    // Wait until the request is held by the server (or the read ended
    // without reaching it).
    std::vector<CReport> reports;
    for (int i = 0; i < 3000 && server.Requests() == 0; ++i) {
        if (auto report = bridge.Take(10ms)) {
            const bool failed = report->value == icon::kFailed;
            reports.push_back(std::move(*report));
            if (failed) {
                break;
            }
        }
    }
    ASSERT_GT(server.Requests(), 0) << "the read never reached the server";
    bridge.Drain();
    EXPECT_TRUE(thread.Worker().Shutdown(20s));
    EXPECT_TRUE(bridge.Drain().empty());
}

// A good match server beside a guild service that stalls (each request held
// until Release, at most 30 s) or fails at once (500); guild requests are
// counted per guild id.
class CGuildServer {
public:
    explicit CGuildServer(bool stall) : stall_(stall) {
        const std::string document = test::ReadFixture("match_details-01.json");
        server_.Http().Get("/v1/wvw/match_details.json",
                           [document](const httplib::Request&, httplib::Response& response) {
                               response.set_content(document, "application/json");
                           });
        server_.Http().Get("/v1/guild_details.json",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               {
                                   std::lock_guard lock(mutex_);
                                   ++asked_[request.get_param_value("guild_id")];
                               }
                               for (int i = 0; i < 3000 && stall_ && !released_; ++i) {
                                   std::this_thread::sleep_for(10ms);
                               }
                               response.status = 500;
                           });
        server_.Start();
    }
    ~CGuildServer() { Release(); }
    void Release() { released_ = true; }
    std::map<std::string, int> Asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    std::string Url() const { return server_.Url(""); }

private:
    bool stall_;
    std::atomic<bool> released_{false};
    std::mutex mutex_;
    std::map<std::string, int> asked_;
    test::CLocalServer server_;
};

// Polls match 1-5 with the guild registry in a fresh folder.
std::unique_ptr<CMatchDetailThread> GuildPolling(CPlainReportBridge& bridge,
                                                 const CGuildServer& server,
                                                 const std::u16string& matchId = u"1-5") {
    const std::filesystem::path dir = test::MakeTempDir("guild-server");
    auto thread = std::make_unique<CMatchDetailThread>(
        &bridge, FetchFunction{}, CMatchDetailThread::GuildRegistryFactory(dir / "layers"));
    COptions settings;
    settings.protocol = EServiceProtocol::V1;
    settings.apiHost = server.Url();
    settings.guildsFolder = (dir / "Guilds").u16string();
    settings.emblemsFolder = (dir / "Emblems").u16string();
    settings.coloursFolder = (dir / "Colors").u16string();
    thread->SetMatchId(matchId);
    thread->PostCommand(matchcmd::kPoll, 0, &settings);
    return thread;
}

TEST(WorkerAgainstServer, AStallingGuildServiceDoesNotHoldTheSnapshot) {
    CGuildServer server(true);
    CPlainReportBridge bridge;
    auto thread = GuildPolling(bridge, server);

    std::vector<CReport> reports;
    ASSERT_TRUE(TakeUntilReadEnds(bridge, reports));
    ASSERT_EQ(reports.back().code, report::kSnapshot);
    // The claimed objectives carry their guild ids; the names come later.
    EXPECT_EQ(reports.back().snapshot->objectives[1].guildId,
              u"E4FF6BC1-A4D3-E311-A8E7-AC162DAE5A05");
    server.Release();
    EXPECT_TRUE(thread->Worker().Shutdown(20s));
}

// Three polls against a guild service that fails at once: each guild is asked
// once (it then rests), and a document of another match asks about none.
TEST(WorkerAgainstServer, AFailingGuildIsAskedOnceAndThenRests) {
    CGuildServer server(false);
    CPlainReportBridge bridge;
    auto thread = GuildPolling(bridge, server);
    thread->Worker().PostTimerTick(matchcmd::kPollTimerId);
    thread->Worker().PostTimerTick(matchcmd::kPollTimerId);
    ASSERT_TRUE(thread->Worker().WaitUntilIdle(30s));
    int snapshots = 0;
    for (const CReport& report : bridge.Drain()) {
        snapshots += report.code == report::kSnapshot ? 1 : 0;
    }
    EXPECT_EQ(snapshots, 3);
    const std::map<std::string, int> asked = server.Asked();
    // The recorded document names 11 guilds, one on each claimed objective.
    EXPECT_EQ(asked.size(), 11u);
    for (const auto& [id, count] : asked) {
        EXPECT_EQ(count, 1) << id;
    }
    EXPECT_TRUE(thread->Worker().Shutdown(20s));

    CGuildServer other(false);
    auto wrongMatch = GuildPolling(bridge, other, u"1-6");
    ASSERT_TRUE(wrongMatch->Worker().WaitUntilIdle(30s));
    EXPECT_TRUE(other.Asked().empty());
    EXPECT_TRUE(wrongMatch->Worker().Shutdown(20s));
}

} // namespace
} // namespace velmora
