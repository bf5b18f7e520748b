/*
 * Runs a match-details worker against a local HTTP server that answers like the current web
 * service, with time moved by hand through a tick counter. The tests check how the worker spaces
 * its reads after 429 answers and how it fetches and caches the catalogue. CCurrentServer records
 * each request's path, schema header and language under one mutex, and can switch the match route
 * between a 429 with Retry-After and the recorded match. The fixture builds the server, a
 * temporary cache folder and the worker, using a fetch function that counts match reads, and
 * starts polling. Each test then moves ticks_ and waits for the worker to go idle before it checks
 * read counts and drained reports.
 */
#include "LocalServer.h"
#include "support/Fixtures.h"
#include "support/ReportText.h"
#include "support/V2Expectations.h"

#include "core/messages/MessageCodes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2CatalogueCache.h"
#include "net/http/UrlUtil.h"
#include "net/workers/MatchDetailThread.h"
#include "net/workers/PlainReportBridge.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// The battle maps, as rectangles of our own.
constexpr const char* kMaps =
    R"([{"id":38,"map_rect":[[-100,-100],[100,100]],"continent_rect":[[0,0],[10,10]]},)"
    R"({"id":1099,"map_rect":[[-200,-200],[200,200]],"continent_rect":[[10,10],[30,30]]}])";

// The current web service on the loopback interface: build, catalogue, maps
// and match 2-1 (the recorded match-01). While limited, the match gets 429
// with the given Retry-After.
class CCurrentServer {
public:
    // The fixtures are read once here and captured by value, so the handlers running on server
    // threads never touch the files.
    CCurrentServer(bool limited, std::string retryAfter)
        : limited_(limited), retryAfter_(std::move(retryAfter)) {
        const std::string match = test::ReadV2Fixture("match-01.json");
        const std::string objectives = test::ReadV2Fixture("objectives-01.json");
        Serve("/v2/build", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"id":110146})", "application/json");
        });
        Serve("/v2/wvw/objectives",
              [objectives](const httplib::Request&, httplib::Response& response) {
                  response.set_content(objectives, "application/json");
              });
        Serve("/v2/maps", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kMaps, "application/json");
        });
        Serve("/v2/wvw/matches/2-1",
              [this, match](const httplib::Request&, httplib::Response& response) {
                  // limited_ is read on a server thread while the test thread flips it through
                  // SetLimited, which is why it is atomic.
                  if (limited_) {
                      response.status = 429;
                      response.set_header("Retry-After", retryAfter_);
                      response.set_content(R"({"text":"too many requests"})", "application/json");
                      return;
                  }
                  response.set_content(match, "application/json");
              });
        // The server starts only after every route is registered.
        server_.Start();
    }

    std::string Url() const { return server_.Url(""); }
    void SetLimited(bool limited) { limited_ = limited; }
    std::vector<std::string> Paths() const {
        const std::lock_guard lock(mutex_);
        return paths_;
    }
    std::vector<std::string> SchemaVersions() const {
        const std::lock_guard lock(mutex_);
        return versions_;
    }
    // The languages the catalogue was asked for in, per request.
    std::vector<std::string> Languages() const {
        const std::lock_guard lock(mutex_);
        return languages_;
    }

private:
    // Wraps each handler so that the request is recorded before it is answered. The lock is needed
    // because server threads append to the vectors while the test thread copies them. A language
    // is recorded only when a lang parameter is present, so Languages() can be shorter than
    // Paths().
    void Serve(const std::string& path, httplib::Server::Handler handler) {
        server_.Http().Get(
            path, [this, handler](const httplib::Request& request, httplib::Response& response) {
                {
                    const std::lock_guard lock(mutex_);
                    paths_.push_back(request.path);
                    versions_.push_back(request.get_header_value("X-Schema-Version"));
                    if (request.has_param("lang")) {
                        languages_.push_back(request.get_param_value("lang"));
                    }
                }
                handler(request, response);
            });
    }

    std::atomic<bool> limited_;
    const std::string retryAfter_;
    // Declared mutable so that the const accessors can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
    std::vector<std::string> versions_;
    std::vector<std::string> languages_;
    // Last, so that it stops before the state its handlers read goes away.
    test::CLocalServer server_;
};

// A match-details worker on the current service, on a hand-moved tick count.
class CurrentServiceWorkerTest : public ::testing::Test {
protected:
    // Start may run again in one test, as the Retry-After cases do, and then replaces server_ and
    // thread_. An ASSERT failure inside it returns from Start only, not from the test. The final
    // WaitIdle makes sure the first read, answered or refused, is over before the caller checks
    // anything.
    void Start(bool limited, std::string retryAfter = "120") {
        server_ = std::make_unique<CCurrentServer>(limited, std::move(retryAfter));
        cache_ = test::MakeTempDir("v2-worker");
        CMatchDetailThread::CV2Sources sources;
        sources.slotRule = CObjectiveSlotRule::Load(test::RuntimeDir());
        ASSERT_TRUE(sources.slotRule);
        sources.cacheFolder = cache_;
        // The real fetcher, counting the fetches of the match.
        FetchFunction fetch = [this](const std::string& url, std::u16string& body,
                                     const CFetchOptions& options) {
            // Only match URLs are counted, so build, catalogue and map requests leave matchReads_
            // alone.
            if (url.find("/v2/wvw/matches/") != std::string::npos) {
                ++matchReads_;
            }
            return CUrlUtil::GetURLSite(url, body, options);
        };
        // The worker reads time from ticks_ through this lambda, so nothing becomes due until a
        // test moves the ticks. The clock stays at a fixed instant.
        thread_ = std::make_unique<CMatchDetailThread>(
            &bridge_, std::move(fetch), nullptr,
            std::make_shared<CManualClock>(test::UtcSeconds("2025-04-18T14:45:00Z")),
            [this] { return ticks_.load(); }, std::move(sources));
        COptions settings;
        settings.apiHost = server_->Url();
        // A query time of 10 makes the regular period 10000 ticks, as the assertions at 10000,
        // 130000 and 140000 rely on.
        settings.queryTime = 10;
        settings.language = 0;
        thread_->SetMatchId(u"2-1");
        thread_->PostCommand(matchcmd::kPoll, 0, &settings);
        WaitIdle();
    }

    // Wake makes the worker look at the new tick count at once. Waiting for idle means a read that
    // falls due has finished before the caller counts it.
    void MoveTicksTo(std::int64_t ms) {
        ticks_ = ms;
        thread_->Worker().Wake();
        WaitIdle();
    }
    // The 30 s bound leaves room for real loopback requests.
    void WaitIdle() { ASSERT_TRUE(thread_->Worker().WaitUntilIdle(30s)); }
    int MatchReads() const { return matchReads_; }

    std::atomic<std::int64_t> ticks_{0};
    std::atomic<int> matchReads_{0};
    CPlainReportBridge bridge_;
    std::unique_ptr<CCurrentServer> server_;
    std::filesystem::path cache_;
    std::unique_ptr<CMatchDetailThread> thread_;
};

// Retry-After 120 holds the next read until tick 120000. The regular period points at 10000 and
// 60000 do not read, and neither does a stop and restart of polling.
TEST_F(CurrentServiceWorkerTest, TooManyRequestsHoldsTheNextReadUntilRetryAfter) {
    Start(true, "120");
    EXPECT_EQ(MatchReads(), 1);
    std::vector<CReport> reports = bridge_.Drain();
    std::vector<std::string> texts = test::ReportTexts(reports);
    // The maps for the window, then the read that the service refused.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "70:0"), 1);
    EXPECT_EQ(texts.back(), "3:138");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "4:snapshot"), 0);

    // Not at the next period, nor a tick before the two minutes are over,
    // nor when tracking is switched off and on meanwhile.
    for (const std::int64_t ms : {10000, 60000}) {
        MoveTicksTo(ms);
        EXPECT_EQ(MatchReads(), 1) << ms;
    }
    COptions settings;
    settings.apiHost = server_->Url();
    settings.queryTime = 10;
    // kPoll without settings stops polling and kPoll with settings starts it again. A restart
    // normally reads at once, but here the wait still holds.
    thread_->PostCommand(matchcmd::kPoll);
    thread_->PostCommand(matchcmd::kPoll, 0, &settings);
    MoveTicksTo(119999);
    EXPECT_EQ(MatchReads(), 1);
    // While the wait holds, the worker posts nothing at all.
    EXPECT_TRUE(bridge_.Drain().empty());

    server_->SetLimited(false);
    // Trace: 120 s × 1000 gives tick 120000, the first moment a read is allowed.
    MoveTicksTo(120000);
    EXPECT_EQ(MatchReads(), 2);
    reports = bridge_.Drain();
    ASSERT_FALSE(reports.empty());
    ASSERT_EQ(reports.back().code, report::kSnapshot);

    // Then every period again.
    MoveTicksTo(129999);
    EXPECT_EQ(MatchReads(), 2);
    MoveTicksTo(130000);
    EXPECT_EQ(MatchReads(), 3);
}

// New settings with another query time during the wait: the wait holds, and
// the new period counts from its end.
TEST_F(CurrentServiceWorkerTest, AQueryTimeChangedDuringTheWaitTakesEffectAfterIt) {
    // Trace: the 20 s query time arrives during the 120 s wait. Ticks 20000 and 40000 do not read,
    // the read comes at 120000, and the next one at 120000 + 20000 = 140000 rather than 130000.
    Start(true, "120");
    EXPECT_EQ(MatchReads(), 1);
    COptions settings;
    settings.apiHost = server_->Url();
    settings.queryTime = 20;
    settings.language = 0;
    thread_->PostCommand(matchcmd::kSettings, 0, &settings);
    for (const std::int64_t ms : {20000, 40000, 119999}) {
        MoveTicksTo(ms);
        EXPECT_EQ(MatchReads(), 1) << ms;
    }
    server_->SetLimited(false);
    MoveTicksTo(120000);
    EXPECT_EQ(MatchReads(), 2);
    MoveTicksTo(139999);
    EXPECT_EQ(MatchReads(), 2);
    MoveTicksTo(140000);
    EXPECT_EQ(MatchReads(), 3);
}

// Trace of the cases. The unreadable "soon" falls back to 60000. "0" is raised to one period,
// 10000. "25" waits exactly 25000.
TEST_F(CurrentServiceWorkerTest, WaitsWithoutAReadableRetryAfterAreAMinuteAndAlwaysAPeriod) {
    struct CCase {
        const char* retryAfter;
        std::int64_t waitMs;
    };
    const CCase cases[] = {
        {"soon", 60000}, // the default
        {"0", 10000},    // never sooner than the next period
        {"25", 25000},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.retryAfter);
        // The counters are reset because the fixture is reused across the cases of the loop.
        ticks_ = 0;
        matchReads_ = 0;
        Start(true, c.retryAfter);
        EXPECT_EQ(MatchReads(), 1);
        server_->SetLimited(false);
        MoveTicksTo(c.waitMs - 1);
        EXPECT_EQ(MatchReads(), 1);
        MoveTicksTo(c.waitMs);
        EXPECT_EQ(MatchReads(), 2);
        // This stops the old worker before the next Start replaces server_, which would otherwise
        // be destroyed while that worker still runs. Draining the bridge starts the next case with
        // no reports left over.
        thread_.reset();
        bridge_.Drain();
    }
}

// One absurd Retry-After does not stop polling for an hour: ten minutes,
// and the window is told the pause was cut.
TEST_F(CurrentServiceWorkerTest, APauseLongerThanTenMinutesIsCutAndSaidSo) {
    // Trace: 3600 s is cut to 600 s, so the read comes at 600000. The cut is reported once, as
    // "61:600", and not again after the good read.
    Start(true, "3600");
    EXPECT_EQ(MatchReads(), 1);
    const std::vector<std::string> texts = test::ReportTexts(bridge_.Drain());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "61:600"), 1);
    server_->SetLimited(false);
    MoveTicksTo(599999);
    EXPECT_EQ(MatchReads(), 1);
    MoveTicksTo(600000);
    EXPECT_EQ(MatchReads(), 2);
    const std::vector<std::string> after = test::ReportTexts(bridge_.Drain());
    EXPECT_EQ(std::count(after.begin(), after.end(), "61:600"), 0);
}

// An unlimited server lets the first read succeed, so the last report is the snapshot.
TEST_F(CurrentServiceWorkerTest, ReadsTheMatchWithTheCatalogueFetchedOnceAndKept) {
    Start(false);
    std::vector<CReport> reports = bridge_.Drain();
    ASSERT_FALSE(reports.empty());
    ASSERT_EQ(reports.back().code, report::kSnapshot);
    const CWvWMatch& snapshot = *reports.back().snapshot;

    // Slot by slot as the second reading from objectives.tsv places the document.
    const auto expected =
        test::ExpectedMatch(nlohmann::json::parse(test::ReadV2Fixture("match-01.json")),
                            test::CIndependentSlots::Load());
    // 76 is the number of slots in the independent reading of the fixture.
    ASSERT_EQ(expected.slots.size(), 76u);
    for (const auto& [slot, want] : expected.slots) {
        const CWvWObjective& got = snapshot.objectives[static_cast<std::size_t>(slot)];
        EXPECT_EQ(ToUtf8(got.v2Id), want.v2Id) << slot;
        EXPECT_EQ(got.owner, want.owner) << slot;
        EXPECT_EQ(got.lastFlipped, want.since) << slot;
    }
    // The name can come only from the catalogue, because the match document carries ids.
    EXPECT_EQ(snapshot.objectives[37].name, u"Osprey's Palace") << "from the service's catalogue";
    ASSERT_NE(std::find_if(reports.begin(), reports.end(),
                           [](const CReport& r) { return r.code == report::kBattleMaps; }),
              reports.end());
    // The ASSERT_NE above guarantees this find_if finds a report before it is dereferenced.
    const auto& maps = *std::find_if(reports.begin(), reports.end(), [](const CReport& r) {
                            return r.code == report::kBattleMaps;
                        })->battleMaps;
    EXPECT_NE(maps.Find(1099), nullptr);

    // Kept in the cache folder for this language and build.
    const auto cached = CV2CatalogueCache::Load(cache_ / CV2CatalogueCache::FileName("en"));
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->IsFor("en", 110146));
    EXPECT_EQ(cached->maps.Maps().size(), 2u);

    // Later reads ask for the match only; every request names the schema.
    const auto otherRequests = [this] {
        const auto paths = server_->Paths();
        return std::count_if(paths.begin(), paths.end(),
                             [](const std::string& path) { return path != "/v2/wvw/matches/2-1"; });
    };
    const auto catalogueRequests = otherRequests();
    EXPECT_GT(catalogueRequests, 0);
    MoveTicksTo(10000);
    MoveTicksTo(20000);
    EXPECT_EQ(MatchReads(), 3);
    EXPECT_EQ(otherRequests(), catalogueRequests);
    // Every recorded request, catalogue or match, must carry the same schema header value.
    for (const std::string& version : server_->SchemaVersions()) {
        EXPECT_EQ(version, "2024-07-20T01:00:00.000Z");
    }

    // Another language: its catalogue is fetched once, then kept as well.
    const auto english = server_->Languages();
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english.back(), "en");
    COptions french;
    french.apiHost = server_->Url();
    french.queryTime = 10;
    french.language = 1;
    // Language 1 is asked for as "fr", as the assertions below show. Posting kPoll with settings
    // while polling brings the new language in.
    thread_->PostCommand(matchcmd::kPoll, 0, &french);
    WaitIdle();
    MoveTicksTo(30000);
    const auto languages = server_->Languages();
    // Every request recorded after the English ones must be a French one, so the French catalogue
    // is fetched and nothing else changes language.
    ASSERT_GT(languages.size(), english.size());
    EXPECT_EQ(std::count(languages.begin(), languages.end(), "fr"),
              static_cast<long>(languages.size() - english.size()));
    EXPECT_TRUE(std::filesystem::exists(cache_ / CV2CatalogueCache::FileName("fr")));
}

} // namespace
} // namespace velmora
