#include "net/http/UrlUtil.h"

#include "LocalServer.h"
#include "RawServer.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {
namespace {

using test::CLocalServer;

// "a", "ü" (two bytes) and "€" (three bytes) repeated: every chunk boundary
// of a long body cuts some character apart.
std::string MixedText(std::size_t bytes) {
    static const std::string kPattern = "a\xC3\xBC\xE2\x82\xAC";
    std::string text;
    while (text.size() + kPattern.size() <= bytes) {
        text += kPattern;
    }
    text.append(bytes - text.size(), 'z');
    return text;
}

std::u16string MixedExpected(std::size_t bytes) {
    std::u16string text;
    for (std::size_t i = 0; i + 6 <= bytes; i += 6) {
        text += u"a\u00FC\u20AC";
    }
    text.append(bytes % 6, u'z');
    return text;
}

struct CBodyCase {
    const char* name;
    std::string sent;
    std::u16string expected;
};

TEST(GetURLSite, DecodesBodiesAcrossChunks) {
    const std::vector<CBodyCase> cases = {
        {"twelve-thousand", MixedText(12000), MixedExpected(12000)},
        {"two-byte", "Z\xC3\xBCrich", u"Z\u00FCrich"},
        {"three-byte", "\xE2\x82\xAC 5", u"\u20AC 5"},
        {"empty", "", u""},
    };
    CLocalServer server;
    for (const auto& c : cases) {
        server.Http().Get(std::string("/") + c.name,
                          [&c](const httplib::Request&, httplib::Response& res) {
                              res.set_content(c.sent, "application/json");
                          });
    }
    server.Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(std::string("/") + c.name), body), 200);
        EXPECT_EQ(body, c.expected);
    }
}

TEST(GetURLSite, SendsTheRequestFormAndReportsLatency) {
    CLocalServer server;
    std::mutex mutex;
    std::vector<httplib::Request> seen;
    server.Http().Get("/doc", [&](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(mutex);
        seen.push_back(req);
        res.set_content("{}", "application/json");
    });
    server.Start();

    std::vector<int> latencies;
    CFetchOptions options;
    options.onLatency = [&](int ms) { latencies.push_back(ms); };
    std::u16string body;
    ASSERT_EQ(CUrlUtil::GetURLSite(server.Url("/doc"), body, options), 200);
    EXPECT_EQ(body, u"{}");
    ASSERT_EQ(latencies.size(), 1u);
    EXPECT_GE(latencies[0], 0);

    const std::lock_guard lock(mutex);
    ASSERT_EQ(seen.size(), 2u) << "the probe and the request";
    EXPECT_EQ(seen[0].remote_port, seen[1].remote_port) << "one connection for both";
    const auto& request = seen.back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.version, "HTTP/1.1");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(request.get_header_value("Accept"), "text/plain");
    EXPECT_EQ(request.get_header_value("Accept-Language"), "en-US");
    EXPECT_EQ(request.get_header_value_count("Accept"), 1u);
}

TEST(GetURLSite, CurrentServiceRequestsNameTheSchemaVersion) {
    CLocalServer server;
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> versions; // by path, per request
    const auto record = [&](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(mutex);
        versions[req.path].push_back(req.get_header_value("X-Schema-Version"));
        res.set_content("{}", "application/json");
    };
    server.Http().Get("/v2/wvw/matches/2-1", record);
    server.Http().Get("/v1/wvw/match_details.json", record);
    server.Http().Get("/prefix/v2/build", record);
    server.Start();

    std::u16string body;
    for (const char* object :
         {"/v2/wvw/matches/2-1", "/v1/wvw/match_details.json?match_id=v2", "/prefix/v2/build"}) {
        ASSERT_EQ(CUrlUtil::GetURLSite(server.Url(object), body), 200) << object;
    }
    const std::lock_guard lock(mutex);
    // Each fetch is the latency probe and the request: both carry it or neither.
    const std::vector<std::string> named(2, "2024-07-20T01:00:00.000Z");
    EXPECT_EQ(versions["/v2/wvw/matches/2-1"], named);
    EXPECT_EQ(versions["/prefix/v2/build"], named);
    EXPECT_EQ(versions["/v1/wvw/match_details.json"], std::vector<std::string>(2, ""));
}

TEST(GetURLSite, TheRetryAfterOfTheAnswerIsHandedOn) {
    CLocalServer server;
    server.Http().Get("/limited", [](const httplib::Request&, httplib::Response& res) {
        res.status = 429;
        res.set_header("Retry-After", "120");
        res.set_content("{\"text\":\"too many requests\"}", "application/json");
    });
    server.Http().Get("/dated", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_header("retry-after", "Sat, 20 Jul 2024 12:01:30 GMT");
    });
    server.Http().Get("/plain", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    server.Start();

    const std::pair<const char*, std::pair<int, std::optional<std::string>>> cases[] = {
        {"/limited", {429, "120"}},
        {"/dated", {503, "Sat, 20 Jul 2024 12:01:30 GMT"}},
        {"/plain", {200, std::nullopt}},
    };
    for (const auto& [object, expected] : cases) {
        std::optional<std::string> retryAfter;
        int calls = 0;
        CFetchOptions options;
        options.onRetryAfter = [&](std::string_view value) {
            retryAfter = std::string(value);
            ++calls;
        };
        std::u16string body;
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(object), body, options), expected.first)
            << object;
        EXPECT_EQ(retryAfter, expected.second) << object;
        EXPECT_EQ(calls, expected.second ? 1 : 0) << object << ": the answer's, not the probe's";
    }
}

TEST(GetURLSite, ResultFollowsStatusAndLength) {
    CLocalServer server;
    server.Http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("{\"error\":1}", "application/json");
    });
    server.Http().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/short");
    });
    server.Http().Get("/short", [](const httplib::Request&, httplib::Response& res) {
        // Announces 5000 bytes, delivers 4000, then closes.
        res.set_content_provider(5000, "application/json",
                                 [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset >= 4000) {
                                         return false;
                                     }
                                     const std::string part(4000, 'x');
                                     sink.write(part.data(), part.size());
                                     return true;
                                 });
    });
    server.Http().Get("/large", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(3000, 'y'), "application/json");
    });
    server.Start();

    struct CCase {
        const char* object;
        std::size_t maxBody;
        int result;
    } const cases[] = {
        {"/missing", 1u << 20, 404}, {"/moved", 1u << 20, 302}, {"/short", 1u << 20, -1},
        {"/large", 1000, -1},        {"/large", 3000, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        CFetchOptions options;
        options.maxBodyBytes = c.maxBody;
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(c.object), body, options), c.result);
        if (c.result != 200) {
            EXPECT_TRUE(body.empty() || c.result == -1);
        }
    }
}

TEST(GetURLSite, RetriesWithoutTheFragmentOnceOnly) {
    test::CRawServer server([](const std::string& line) -> std::string {
        if (line == "GET /b/c HTTP/1.1") {
            return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        }
        return "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
    });
    struct CCase {
        const char* object;
        int result;
        std::vector<std::string> requests; // after the probe
    } const cases[] = {
        {"/a/b#frag", 400, {"GET /a/b#frag HTTP/1.1", "GET /a/b HTTP/1.1"}},
        {"/a/b", 400, {"GET /a/b HTTP/1.1"}},
        {"/a/b#x#y", 400, {"GET /a/b#x#y HTTP/1.1", "GET /a/b#x HTTP/1.1"}},
        {"/b/c#frag", 200, {"GET /b/c#frag HTTP/1.1", "GET /b/c HTTP/1.1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        std::u16string body;
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(c.object), body), c.result);
        const auto lines = server.TakeRequestLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.requests);
    }
}

TEST(GetURLSite, MisbehavingPeers) {
    struct CCase {
        const char* object;
        std::string reply; // empty: the connection is closed unanswered
        int result;
    } const cases[] = {
        {"/closed", "", 0},
        {"/garbage", "NOT HTTP AT ALL\r\n\r\n", 0},
        {"/chunked-cut", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", -1},
        {"/unavailable", "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 3\r\n\r\nbad", 503},
        {"/odd-status", "HTTP/1.1 299 Fine\r\nContent-Length: 2\r\n\r\n{}", 299},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        test::CRawServer server([&c](const std::string&) { return c.reply; }, true);
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(c.object), body), c.result);
        if (c.result != 299 && c.result != -1) {
            EXPECT_TRUE(body.empty());
        }
    }
}

// A port of the system's choosing that refuses connections: bound, never
// listened on, and held for as long as the object lives so that no other
// test can take it meanwhile.
class CRefusingPort {
public:
    CRefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    CRefusingPort(const CRefusingPort&) = delete;
    CRefusingPort& operator=(const CRefusingPort&) = delete;
    ~CRefusingPort() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(GetURLSite, NoStatusGivesZero) {
    const CRefusingPort refusing;
    const int refusedPort = refusing.Port();
    ASSERT_GT(refusedPort, 0);
    const std::string cases[] = {
        "http://127.0.0.1:" + std::to_string(refusedPort) + "/v1/build.json",
        "ftp://127.0.0.1/x",
        "http://127.0.0.1:1/a b",
        "http://127.0.0.1:1/a\r\nX-Injected: 1",
        "not a url",
    };
    for (const auto& url : cases) {
        SCOPED_TRACE(url);
        bool probed = false;
        CFetchOptions options;
        options.onLatency = [&](int) { probed = true; };
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(url, body, options), 0);
        EXPECT_TRUE(body.empty());
        EXPECT_FALSE(probed);
    }
}

TEST(GetURLSite, CancelledTransferReturnsZero) {
    CLocalServer server;
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool release = false;
    server.Http().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return release; });
        res.set_content("late", "text/plain");
    });
    server.Start();

    std::atomic<bool> cancel{false};
    CFetchOptions options;
    options.cancel = &cancel;
    // Cancels once the server holds the request (or after a generous bound,
    // which the check of entered below then reports).
    std::thread stopper([&] {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return entered; });
        cancel = true;
    });
    std::u16string body;
    const int result = CUrlUtil::GetURLSite(server.Url("/slow"), body, options);
    stopper.join();
    {
        const std::lock_guard lock(mutex);
        EXPECT_TRUE(entered) << "the request never reached the server";
        release = true;
    }
    changed.notify_all();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(body.empty());

    // A flag already set stops the call before it asks anything.
    EXPECT_EQ(CUrlUtil::GetURLSite(server.Url("/slow"), body, options), 0);
}

// A self-signed certificate for 127.0.0.1 and localhost with its key, and an
// unrelated authority that vouches for nothing here (test data, valid for a
// century).
const std::filesystem::path kCertificates = VELMORA_TEST_CERTIFICATES_DIR;
const std::string kServerCertificate = (kCertificates / "server-cert.pem").string();
const std::string kServerKey = (kCertificates / "server-key.pem").string();
const std::string kUnrelatedAuthority = (kCertificates / "other-cert.pem").string();

TEST(GetURLSite, HttpsFollowsTheSchemeAndChecksTheCertificate) {
    CLocalServer server(
        std::make_unique<httplib::SSLServer>(kServerCertificate.c_str(), kServerKey.c_str()));
    ASSERT_TRUE(server.Http().is_valid()) << "the test certificate or key cannot be read";
    server.Http().Get("/v1/build.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"build_id\":4711}", "application/json");
    });
    server.Start();

    struct CCase {
        const char* scheme;
        bool trusted;
        int result;
    } const cases[] = {
        {"https", true, 200},
        {"https", false, 0}, // vouched for by no authority the call trusts
        {"http", true, 0},   // plain text to a TLS port never gets a status
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scheme) + (c.trusted ? " trusted" : " untrusted"));
        CFetchOptions options;
        options.caFile = c.trusted ? kServerCertificate : kUnrelatedAuthority;
        std::u16string body;
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url("/v1/build.json", c.scheme), body, options),
                  c.result);
        EXPECT_EQ(body, c.result == 200 ? u"{\"build_id\":4711}" : u"");
    }
}

} // namespace
} // namespace velmora
