/*
 * Drives CUrlUtil::GetURLSite and GetURLBytes against servers on the loopback interface and pins
 * down their result codes. A fetch gives the HTTP status when one arrives. It gives zero when no
 * status ever came: refused, unparsable, cancelled or a bad address. It gives -1 when a status
 * came but the body was broken off, too large or no document. CLocalServer serves well-formed
 * answers, CRawServer serves hand-written bytes and records request lines, and the socket classes
 * here give a peer that never answers and a port that refuses. CFetchOptions carries the size
 * limit, deadline, cancel flag, CA file and the latency and Retry-After callbacks.
 */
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
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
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
    // Only whole repetitions are appended and the rest is padded with 'z': 12000 bytes is exactly
    // 2000 repetitions with no padding, while 13 bytes gives two repetitions and one 'z'.
    while (text.size() + kPattern.size() <= bytes) {
        text += kPattern;
    }
    text.append(bytes - text.size(), 'z');
    return text;
}

std::u16string MixedExpected(std::size_t bytes) {
    std::u16string text;
    // Mirrors MixedText: each full six-byte repetition becomes three UTF-16 units and the bytes %
    // 6 padding bytes become as many 'z', so 12000 bytes gives 6000 units.
    for (std::size_t i = 0; i + 6 <= bytes; i += 6) {
        text += u"a\u00FC\u20AC";
    }
    text.append(bytes % 6, u'z');
    return text;
}

// One body case: the route name, the raw UTF-8 bytes served and the UTF-16 text the fetch must
// hand back.
struct CBodyCase {
    const char* name;
    std::string sent;
    std::u16string expected;
};

TEST(GetURLSite, DecodesBodiesAcrossChunks) {
    // The long case spans many read boundaries, so partial characters must be carried across them;
    // the empty case checks that a zero-length body still gives 200 and clears the old text.
    const std::vector<CBodyCase> cases = {
        {"twelve-thousand", MixedText(12000), MixedExpected(12000)},
        {"two-byte", "Z\xC3\xBCrich", u"Z\u00FCrich"},
        {"three-byte", "\xE2\x82\xAC 5", u"\u20AC 5"},
        {"empty", "", u""},
    };
    CLocalServer server;
    for (const auto& c : cases) {
        // Each handler captures its case by reference; cases is declared before server and so is
        // destroyed after it, outliving every handler call.
        server.Http().Get(std::string("/") + c.name,
                          [&c](const httplib::Request&, httplib::Response& res) {
                              res.set_content(c.sent, "application/json");
                          });
    }
    server.Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from non-empty text shows that the result replaces the output rather than
        // appending to it.
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(std::string("/") + c.name), body), 200);
        EXPECT_EQ(body, c.expected);
    }
}

// One request per document; the latency is the time until the first byte of
// that request's answer.
TEST(GetURLSite, SendsOneRequestAndReportsItsLatency) {
    CLocalServer server;
    std::mutex mutex;
    std::vector<httplib::Request> seen;
    server.Http().Get("/doc", [&](const httplib::Request& req, httplib::Response& res) {
        {
            const std::lock_guard lock(mutex);
            seen.push_back(req);
        }
        // The 150 ms delay before answering sets the lower bound that the reported latency must
        // reach.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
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
    EXPECT_GE(latencies[0], 150) << "the server answered after 150 ms";

    const std::lock_guard lock(mutex);
    ASSERT_EQ(seen.size(), 1u) << "no second request for the same document";
    const auto& request = seen.back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.version, "HTTP/1.1");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(request.get_header_value("Accept"), "text/plain");
    EXPECT_EQ(request.get_header_value("Accept-Language"), "en-US");
    // Guards against a duplicate Accept header, which get_header_value alone would not reveal
    // since it reads only the first one.
    EXPECT_EQ(request.get_header_value_count("Accept"), 1u);
}

TEST(GetURLSite, CurrentServiceRequestsNameTheSchemaVersion) {
    CLocalServer server;
    std::mutex mutex;
    // Each path maps to the header value of every request it received, so both the number of
    // requests and each value are checked.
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
    // The schema header follows a /v2/ path segment anywhere in the path, even after a prefix, but
    // not a "v2" that appears only in the query of a /v1 path.
    for (const char* object :
         {"/v2/wvw/matches/2-1", "/v1/wvw/match_details.json?match_id=v2", "/prefix/v2/build"}) {
        ASSERT_EQ(CUrlUtil::GetURLSite(server.Url(object), body), 200) << object;
    }
    const std::lock_guard lock(mutex);
    // One request per fetch.
    const std::vector<std::string> named(1, "2024-07-20T01:00:00.000Z");
    EXPECT_EQ(versions["/v2/wvw/matches/2-1"], named);
    EXPECT_EQ(versions["/prefix/v2/build"], named);
    // The v1 request was routed by its path without the query and carried no schema header, so it
    // is recorded as a single empty entry.
    EXPECT_EQ(versions["/v1/wvw/match_details.json"], std::vector<std::string>(1, ""));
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
        // The header name is lower case here, so the value must be found regardless of the case of
        // the name.
        res.set_header("retry-after", "Sat, 20 Jul 2024 12:01:30 GMT");
    });
    server.Http().Get("/plain", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    // A redirect's own header is not the answer's.
    server.Http().Get("/hop", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Retry-After", "5");
        res.set_header("Location", "/limited");
    });
    // Followed to /plain, which sends no Retry-After, so the callback must stay silent despite the
    // 307's own header.
    server.Http().Get("/hop-plain", [](const httplib::Request&, httplib::Response& res) {
        res.status = 307;
        res.set_header("Retry-After", "5");
        res.set_header("Location", "/plain");
    });
    server.Start();

    // Each case gives the path, the expected result and the value the callback must receive, or
    // nullopt when it must not be called at all.
    const std::pair<const char*, std::pair<int, std::optional<std::string>>> cases[] = {
        {"/limited", {429, "120"}},          {"/dated", {503, "Sat, 20 Jul 2024 12:01:30 GMT"}},
        {"/plain", {200, std::nullopt}},     {"/hop", {429, "120"}},
        {"/hop-plain", {200, std::nullopt}},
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
        // Exactly one call when a value is expected and none otherwise, so a redirect hop's header
        // never causes an extra call.
        EXPECT_EQ(calls, expected.second ? 1 : 0) << object << ": only the last answer's";
    }
}

TEST(GetURLSite, ResultFollowsStatusAndLength) {
    CLocalServer server;
    server.Http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        // A 404 is returned as its status, and its body is still handed back empty.
        res.set_content("{\"error\":1}", "application/json");
    });
    server.Http().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
        // set_redirect answers 302, so the fetch follows it to /short and reports /short's
        // outcome.
        res.set_redirect("/short");
    });
    server.Http().Get("/short", [](const httplib::Request&, httplib::Response& res) {
        // Announces 5000 bytes, delivers 4000, then closes.
        res.set_content_provider(5000, "application/json",
                                 [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // The provider writes one 4000-byte part and then fails, so
                                     // the connection ends 1000 bytes short of the announced 5000.
                                     if (offset >= 4000) {
                                         return false;
                                     }
                                     const std::string part(4000, 'x');
                                     sink.write(part.data(), part.size());
                                     return true;
                                 });
    });
    server.Http().Get("/large", [](const httplib::Request&, httplib::Response& res) {
        // Exactly 3000 bytes: a limit of 3000 accepts it and 1000 refuses it, so the limit is
        // inclusive.
        res.set_content(std::string(3000, 'y'), "application/json");
    });
    server.Http().Get("/large-unannounced", [](const httplib::Request&, httplib::Response& res) {
        // No length is announced up front, so the limit has to be enforced as the bytes arrive;
        // six 500-byte parts reach offset 3000, and then done() ends the stream.
        res.set_chunked_content_provider("application/json",
                                         [](std::size_t offset, httplib::DataSink& sink) {
                                             if (offset >= 3000) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string part(500, 'y');
                                             sink.write(part.data(), part.size());
                                             return true;
                                         });
    });
    server.Start();

    struct CCase {
        const char* object;
        std::size_t maxBody;
        int result;
    } const cases[] = {
        {"/missing", 1u << 20, 404},
        {"/moved", 1u << 20, -1}, // followed to /short
        {"/short", 1u << 20, -1},
        {"/large", 1000, -1},
        {"/large", 3000, 200},
        {"/large-unannounced", 1000, -1},
        {"/large-unannounced", 3000, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        CFetchOptions options;
        // The same options object serves both calls below, so the size limit and redirects are
        // checked on both the text path and the byte path.
        options.maxBodyBytes = c.maxBody;
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(c.object), body, options), c.result);
        if (c.result != 200) {
            EXPECT_TRUE(body.empty()) << "a broken-off answer hands back nothing";
        }
        // Pictures, kept byte for byte, follow the same rules.
        std::string bytes = "previous";
        EXPECT_EQ(CUrlUtil::GetURLBytes(server.Url(c.object), bytes, options), c.result);
        if (c.result == 200) {
            // Every 200 case here is a 3000-byte body of 'y', from either /large route.
            EXPECT_EQ(bytes, std::string(3000, 'y'));
        } else {
            EXPECT_TRUE(bytes.empty());
        }
    }
}

TEST(GetURLSite, RetriesWithoutTheFragmentOnceOnly) {
    test::CRawServer server([](const std::string& line) -> std::string {
        // Only the fragment-free /b/c request succeeds; every other line, fragments included, gets
        // 400 with an empty body.
        if (line == "GET /b/c HTTP/1.1") {
            return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        }
        return "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
    });
    struct CCase {
        const char* object;
        int result;
        // The request lines the server must see, in order. A 400 for a URL with a fragment brings
        // one retry with the text from the last '#' on removed, so /a/b#x#y retries as /a/b#x. A
        // 400 on that retry is final, and a URL without a fragment is never retried.
        std::vector<std::string> requests;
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
        EXPECT_EQ(server.TakeRequestLines(), c.requests);
    }
}

TEST(GetURLSite, MisbehavingPeers) {
    struct CCase {
        const char* object;
        std::string reply; // empty: the connection is closed unanswered
        // The expected result is 0 when no status line could be read, and -1 when a status came
        // but the body was cut off or held a zero byte. Otherwise it is the status itself, even an
        // unusual one like 299.
        int result;
    } const cases[] = {
        {"/closed", "", 0},
        {"/garbage", "NOT HTTP AT ALL\r\n\r\n", 0},
        {"/chunked-cut", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", -1},
        {"/unavailable", "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 3\r\n\r\nbad", 503},
        {"/odd-status", "HTTP/1.1 299 Fine\r\nContent-Length: 2\r\n\r\n{}", 299},
        {"/no-content", "HTTP/1.1 204 No Content\r\n\r\n", 204},
        // Looks whole at this level; the reader's document check refuses it.
        {"/cut-without-length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"match", 200},
        // A zero byte makes the whole answer no document, wherever it stands.
        {"/zero", std::string("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{\"a\":\0\"b\"}", 49),
         -1},
        {"/zero-late",
         "HTTP/1.1 200 OK\r\nContent-Length: 12005\r\n\r\n[\"" + std::string(11000, 'x') +
             std::string(1, '\0') + std::string(1000, 'y') + "\"]",
         -1},
    };
    // /zero needs an explicit length of 49: the 39 header bytes plus the 10 body bytes, since a
    // literal ends at its zero byte. For /zero-late, 12005 is 2 + 11000 + 1 + 1000 + 2, so that
    // answer is complete and only the zero byte makes it fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // A fresh server per case with closeAfterReply set, so an answer without a length ends at
        // the close and an empty reply closes the connection unanswered.
        test::CRawServer server([&c](const std::string&) { return c.reply; }, true);
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(c.object), body), c.result);
        // The body of the 200 and 299 cases is not pinned down here; every other outcome, 503
        // included, must leave the output empty.
        if (c.result != 299 && c.result != 200) {
            EXPECT_TRUE(body.empty());
        }
    }
}

// A status below 200 never carries a document.
TEST(GetURLSite, AnInformationalStatusGivesNoBody) {
    test::CRawServer server(
        [](const std::string&) {
            return std::string("HTTP/1.1 101 Switching Protocols\r\nContent-Length: 2\r\n\r\n{}");
        },
        true);
    std::u16string body = u"previous";
    const int result = CUrlUtil::GetURLSite(server.Url("/upgrade"), body);
    // Either outcome is accepted, the 101 refused outright or reported as its status, but no body
    // may come with it.
    EXPECT_TRUE(result == 0 || result == 101) << result;
    EXPECT_TRUE(body.empty());
}

// Counts the requests of each path.
class CRequestCounter {
public:
    void Add(const std::string& path) {
        const std::lock_guard lock(mutex_);
        ++counts_[path];
    }
    // Asking for a path never seen inserts a zero count and returns 0.
    int Of(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return counts_[path];
    }
    // Sums every path, so one fetch through a chain of N redirects counts N + 1 requests, e.g.
    // /chain/3 gives 3, 2, 1 and /doc, which makes 4.
    int Total() {
        const std::lock_guard lock(mutex_);
        int total = 0;
        for (const auto& [path, count] : counts_) {
            total += count;
        }
        return total;
    }
    void Clear() {
        const std::lock_guard lock(mutex_);
        counts_.clear();
    }

private:
    // Handlers run on the server's threads while the test thread reads, so every access takes this
    // mutex.
    std::mutex mutex_;
    std::map<std::string, int> counts_;
};

// Serves "/doc" and redirects: "/to/STATUS" once to "/doc"; "/chain/N" through
// N redirects; "/loop" to itself; "/away" to another server's "/doc".
void ServeRedirects(httplib::Server& http, CRequestCounter& counter, const std::string& awayUrl) {
    // counter is held by reference and must outlive the server; the tests declare it before the
    // server, so it is destroyed after it.
    http.Get("/doc", [&counter](const httplib::Request& req, httplib::Response& res) {
        counter.Add(req.path);
        res.set_content("{\"doc\":1}", "application/json");
    });
    // The status comes from the path, so /to/304 answers 304 with a Location that the fetch must
    // not follow.
    http.Get(R"(/to/(\d+))", [&counter](const httplib::Request& req, httplib::Response& res) {
        counter.Add(req.path);
        res.status = std::stoi(req.matches[1]);
        res.set_header("Location", "/doc");
    });
    http.Get(R"(/chain/(\d+))", [&counter](const httplib::Request& req, httplib::Response& res) {
        counter.Add(req.path);
        const int left = std::stoi(req.matches[1]);
        res.status = 302;
        // Each hop counts down and /chain/1 goes to /doc, so /chain/N costs N redirects and N + 1
        // requests.
        res.set_header("Location", left <= 1 ? "/doc" : "/chain/" + std::to_string(left - 1));
    });
    http.Get("/loop", [&counter](const httplib::Request& req, httplib::Response& res) {
        counter.Add(req.path);
        res.status = 302;
        res.set_header("Location", "/loop");
    });
    // awayUrl is captured by value because the caller passes a temporary string.
    http.Get("/away", [&counter, awayUrl](const httplib::Request& req, httplib::Response& res) {
        counter.Add(req.path);
        res.status = 301;
        res.set_header("Location", awayUrl);
    });
    http.Get("/elsewhere", [&counter](const httplib::Request& req, httplib::Response& res) {
        counter.Add(req.path);
        res.status = 302;
        // A Location with another scheme is not followed, and the 302 itself is the result.
        res.set_header("Location", "ftp://127.0.0.1/doc");
    });
}

TEST(GetURLSite, FollowsUpToFiveRedirects) {
    CRequestCounter other;
    CLocalServer away;
    // The away server's own /away would point to an empty URL; only its /doc is ever asked for.
    ServeRedirects(away.Http(), other, "");
    away.Start();
    CRequestCounter counter;
    CLocalServer server;
    ServeRedirects(server.Http(), counter, away.Url("/doc"));
    server.Start();

    struct CCase {
        const char* object;
        // Five redirects are followed, so /chain/5 reaches /doc in six requests, while /chain/6
        // and /loop stop on the sixth answer, a 302. /away leaves the first server after one
        // request. With a fragment, the first 302 of /to/302#part is returned as it is, and a 304
        // is never followed.
        int result;
        int requests; // on the first server
    } const cases[] = {
        {"/to/301", 200, 2}, {"/to/302", 200, 2},  {"/to/303", 200, 2},    {"/to/307", 200, 2},
        {"/to/308", 200, 2}, {"/chain/3", 200, 4}, {"/chain/5", 200, 6},   {"/chain/6", 302, 6},
        {"/loop", 302, 6},   {"/away", 200, 1},    {"/elsewhere", 302, 1}, {"/to/302#part", 302, 1},
        {"/to/304", 304, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // Only this counter is cleared per case, so Total covers just this fetch, while the away
        // server's count builds up over the whole loop and must come to exactly 1.
        counter.Clear();
        std::vector<int> latencies;
        CFetchOptions options;
        options.onLatency = [&](int ms) { latencies.push_back(ms); };
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(c.object), body, options), c.result);
        EXPECT_EQ(body, c.result == 200 ? u"{\"doc\":1}" : u"");
        EXPECT_EQ(counter.Total(), c.requests);
        EXPECT_EQ(latencies.size(), 1u) << "one latency for the whole request";
    }
    EXPECT_EQ(other.Of("/doc"), 1) << "only /away leads to the other server";
}

// A peer that accepts connections (the kernel does, into its backlog) and
// never answers.
class CSilentPeer {
public:
    // Listens but never accepts, so connections complete in the kernel backlog and requests go
    // unanswered; port_ stays 0 on failure, which the tests check before use.
    CSilentPeer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(fd_, 8) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~CSilentPeer() { ::close(fd_); }
    std::string Url(const std::string& object) const {
        return "http://127.0.0.1:" + std::to_string(port_) + object;
    }
    int Port() const { return port_; }
    // Waits (at most ten seconds) until a caller's connection is in the backlog.
    bool WaitForCaller() const {
        pollfd waiting{fd_, POLLIN, 0};
        // POLLIN on a listening socket means a connection waits to be accepted; poll returns 1
        // only then and 0 when the wait times out.
        return ::poll(&waiting, 1, kCallerWaitMs) == 1;
    }

private:
    static constexpr int kCallerWaitMs = 10000;
    int fd_ = -1;
    int port_ = 0;
};

TEST(GetURLSite, ARequestEndsAtItsDeadlineWhateverThePeerDoes) {
    CSilentPeer silent;
    ASSERT_GT(silent.Port(), 0);
    CLocalServer trickling;
    trickling.Http().Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
        // Announces 1000 bytes and sends one every 50 ms: never idle, never done.
        res.set_content_provider(1000, "application/json",
                                 [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     // Each call sleeps 50 ms and writes one byte, so 1000 bytes
                                     // would take about 50 s, far past the 400 ms deadline.
                                     std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                     return sink.write("x", 1);
                                 });
    });
    trickling.Start();

    struct CCase {
        std::string url;
        int result;
    } const cases[] = {
        {silent.Url("/stalled"), 0},     // no status ever came
        {trickling.Url("/trickle"), -1}, // the status came, the body never ended
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        CFetchOptions options;
        // The deadline bounds the whole request, not each read: the trickle is never idle, yet the
        // fetch must still end with -1.
        options.deadline = std::chrono::milliseconds(400);
        std::u16string body;
        EXPECT_EQ(CUrlUtil::GetURLSite(c.url, body, options), c.result);
    }
}

TEST(GetURLSite, CancellingEndsAWaitForASilentPeer) {
    CSilentPeer silent;
    ASSERT_GT(silent.Port(), 0);
    std::atomic<bool> cancel{false};
    CFetchOptions options;
    options.cancel = &cancel;
    bool reported = false;
    options.onLatency = [&](int) { reported = true; };
    // Cancels once the request waits on the peer, not before it was sent.
    bool called = false;
    std::thread stopper([&] {
        // called records whether the wait saw the connection; cancel is set either way, so the
        // fetch always ends.
        called = silent.WaitForCaller();
        cancel = true;
    });
    std::u16string body;
    EXPECT_EQ(CUrlUtil::GetURLSite(silent.Url("/stalled"), body, options), 0);
    stopper.join();
    EXPECT_TRUE(called);
    EXPECT_TRUE(body.empty());
    // No latency is reported, since no answer ever began to arrive.
    EXPECT_FALSE(reported);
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
    // Held for the whole loop, so the refused port stays reserved while every case runs.
    const CRefusingPort refusing;
    const int refusedPort = refusing.Port();
    ASSERT_GT(refusedPort, 0);
    // Each address fails before any status: a refused port, an unsupported scheme, a space or a
    // CRLF in the path, and text that is no URL at all. None may report a latency.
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
        // The handler holds the request until release, for up to 30 s, so only the cancel can make
        // the fetch return sooner.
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
        // release is set only after the fetch has returned, letting the handler finish so that the
        // server can stop.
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
// The paths are built from a directory given at build time through VELMORA_TEST_CERTIFICATES_DIR.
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
        // Naming the server's own self-signed certificate as the CA lets the chain check pass,
        // while the unrelated authority makes it fail before any status arrives.
        options.caFile = c.trusted ? kServerCertificate : kUnrelatedAuthority;
        std::u16string body;
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url("/v1/build.json", c.scheme), body, options),
                  c.result);
        EXPECT_EQ(body, c.result == 200 ? u"{\"build_id\":4711}" : u"");
    }
}

TEST(GetURLSite, NeverFollowsARedirectFromHttpsDownToHttp) {
    CRequestCounter plainCounter;
    CLocalServer plain;
    ServeRedirects(plain.Http(), plainCounter, "");
    plain.Start();
    CRequestCounter counter;
    CLocalServer secure(
        std::make_unique<httplib::SSLServer>(kServerCertificate.c_str(), kServerKey.c_str()));
    ASSERT_TRUE(secure.Http().is_valid()) << "the test certificate or key cannot be read";
    ServeRedirects(secure.Http(), counter, plain.Url("/doc"));
    secure.Start();

    CFetchOptions options;
    options.caFile = kServerCertificate;
    std::u16string body;
    // The 301 from https to the plain server's http URL is returned as it is, and the plain server
    // never sees a request.
    EXPECT_EQ(CUrlUtil::GetURLSite(secure.Url("/away", "https"), body, options), 301);
    EXPECT_TRUE(body.empty());
    EXPECT_EQ(plainCounter.Total(), 0);
    // Within https a redirect is followed.
    EXPECT_EQ(CUrlUtil::GetURLSite(secure.Url("/to/302", "https"), body, options), 200);
    EXPECT_EQ(body, u"{\"doc\":1}");
}

} // namespace
} // namespace velmora
