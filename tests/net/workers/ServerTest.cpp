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

} // namespace
} // namespace velmora
