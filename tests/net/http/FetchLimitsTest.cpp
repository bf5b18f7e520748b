#include "net/http/UrlUtil.h"

#include "LocalServer.h"
#include "RawServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace velmora {
namespace {

using test::CLocalServer;

// The text the fetch gives for ASCII bytes.
std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

TEST(FetchLimits, UrlsAtAndPastTheLengthLimit) {
    test::CRawServer server([](const std::string&) {
        return std::string("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    });
    const std::string base = server.Url("/");
    // 8192 bytes is the longest address asked for; one more is refused
    // before anything is sent.
    const std::string longest = base + std::string(8192 - base.size(), 'a');
    const std::string tooLong = longest + "a";
    std::u16string body = u"previous";
    EXPECT_EQ(CUrlUtil::GetURLSite(tooLong, body), 0);
    EXPECT_TRUE(body.empty());
    EXPECT_TRUE(server.TakeRequestLines().empty());

    EXPECT_EQ(CUrlUtil::GetURLSite(longest, body), 200);
    EXPECT_EQ(body, u"ok");
    const auto lines = server.TakeRequestLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "GET " + longest.substr(base.size() - 1) + " HTTP/1.1");
}

TEST(FetchLimits, SchemesAreReadWithoutRegardToCase) {
    CLocalServer server;
    server.Http().Get("/doc", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    server.Start();
    const std::string address = server.Url("/doc").substr(std::string("http").size());
    for (const char* scheme : {"HTTP", "Http", "hTtP"}) {
        SCOPED_TRACE(scheme);
        std::u16string body;
        EXPECT_EQ(CUrlUtil::GetURLSite(scheme + address, body), 200);
        EXPECT_EQ(body, u"{}");
    }
}

// Answers larger than the part of an error page that is read and dropped:
// a document is kept whole, an error page gives its status and no body.
TEST(FetchLimits, AnswersOverSixtyFourKibibytes) {
    const std::string large(100 * 1024, 'x');
    CLocalServer server;
    server.Http().Get("/document", [&large](const httplib::Request&, httplib::Response& res) {
        res.set_content(large, "application/json");
    });
    server.Http().Get("/error", [&large](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(large, "text/html");
    });
    server.Start();
    const struct {
        const char* object;
        std::size_t maxBody;
        int result;
        std::u16string body;
    } cases[] = {
        {"/document", 1u << 20, 200, Wide(large)},
        {"/error", 1u << 20, 500, u""},
        // The connection left by the error page is no trouble.
        {"/document", 1u << 20, 200, Wide(large)},
        // Larger than the caller takes: refused, and nothing of it kept.
        {"/document", 64 * 1024, -1, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " up to " + std::to_string(c.maxBody));
        CFetchOptions options;
        options.maxBodyBytes = c.maxBody;
        std::u16string body = u"previous";
        EXPECT_EQ(CUrlUtil::GetURLSite(server.Url(c.object), body, options), c.result);
        EXPECT_EQ(body.size(), c.body.size());
        EXPECT_TRUE(body == c.body);
    }
}

// The flag is raised by the server itself once part of the body is out, so
// the transfer is cancelled while the body arrives.
TEST(FetchLimits, CancelWhileTheBodyArrives) {
    std::atomic<bool> cancel{false};
    std::atomic<int> partsSent{0};
    CLocalServer server;
    server.Http().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(1024 * 1024, "application/json",
                                 [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset >= 1024 * 1024) {
                                         return false;
                                     }
                                     const std::string part(16 * 1024, 'y');
                                     if (!sink.write(part.data(), part.size())) {
                                         return false;
                                     }
                                     ++partsSent;
                                     cancel = true;
                                     // Trickles on (at most a few seconds) until the client goes.
                                     std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                     return true;
                                 });
    });
    server.Start();

    CFetchOptions options;
    options.cancel = &cancel;
    std::u16string body = u"previous";
    EXPECT_EQ(CUrlUtil::GetURLSite(server.Url("/slow"), body, options), 0);
    EXPECT_TRUE(body.empty());
    EXPECT_GE(partsSent.load(), 1) << "the cancel came before any of the body";
    EXPECT_LT(partsSent.load(), 64) << "the whole body was sent";
}

} // namespace
} // namespace velmora
