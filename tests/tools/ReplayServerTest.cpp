/*
 * Exercises a replay HTTP server on a loopback port that serves documents from either a simulated
 * service or a folder of recorded files. Each test builds a CRunningReplay, which starts the
 * server with a manual clock. It then fetches URLs through CUrlUtil::GetURLSite, or writes raw
 * bytes to a socket, and checks the status codes and bodies. The tests move time by calling
 * Advance on that clock, so the documents served change only at those steps. A /fault/ path prefix
 * or a fault query parameter asks the server for truncated, closed, delayed or other-status
 * replies, and malformed fault specs are refused.
 */
#include "ReplayServer.h"
#include "RecordedService.h"
#include "SimulatedService.h"

#include "core/fetch/Endpoints.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "net/http/UrlUtil.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::replay {
namespace {

// Two days (2 * 86400 seconds) past a base timestamp; it is both the clock's first reading and the
// replay's start, so server time and clock agree on the first request.
constexpr TimeSec kStart = 1765587600 + 2 * 86400;

// result is whatever GetURLSite returns: an HTTP status, or -1 when the transfer failed (the
// truncate and close faults). body is kept as UTF-8 so it compares directly with narrow string
// literals.
struct CFetched {
    int result;
    std::string body;
};

// GetURLSite fills a UTF-16 body, which is converted so tests can compare it with std::string.
CFetched Fetch(const std::string& url) {
    std::u16string body;
    const int result = CUrlUtil::GetURLSite(url, body);
    return {result, ToUtf8(body)};
}

// A running replay server over a source, in manual time.
struct CRunningReplay {
    // Members are built in declaration order: clock first, then the server that reads it, then
    // port from Start(0). Reordering the fields would hand the server an unbuilt clock.
    CRunningReplay(IDocumentSource& source, double speed)
        : clock(kStart), server(source, clock, kStart, speed), port(server.Start(0)) {}
    // Every endpoint base URL points at this loopback port.
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port); }

    CManualClock clock;
    CReplayServer server;
    int port;
};

// Sends raw bytes and reads until the server closes or a second passes.
std::string SendRaw(int port, const std::string& bytes) {
    // Talks TCP directly rather than through the URL helper, so malformed request lines and
    // headers reach the server byte for byte.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        // The one-second receive timeout makes recv fail once the server goes quiet, which ends
        // the loop with whatever arrived. For a request the server never answers, that is an empty
        // string.
        timeval wait{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        char buffer[4096];
        // The loop stops on 0 (the server closed) or on an error, including the timeout.
        for (ssize_t got; (got = ::recv(fd, buffer, sizeof(buffer), 0)) > 0;) {
            reply.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return reply;
}

TEST(ReplayServer, AnswersEveryEndpoint) {
    CSimulatedService service(1, kStart);
    CRunningReplay replay(service, 1.0);
    ASSERT_GT(replay.port, 0);
    // The same host serves all three base URLs the endpoint builder takes.
    const CEndpoints endpoints(replay.Host(), replay.Host(), replay.Host());

    // Two match ids, the build, colours, ratings and update list, plus matches and world names for
    // each of language indexes 0 to 3: fourteen URLs that must all return 200 with a body.
    std::vector<std::string> documents = {
        endpoints.MatchDetails("1-1"), endpoints.MatchDetails("2-9"), endpoints.Build(),
        endpoints.Colours(),           endpoints.Ratings(),           endpoints.UpdateList()};
    for (int language = 0; language < 4; ++language) {
        documents.push_back(endpoints.Matches(language));
        documents.push_back(endpoints.WorldNames(language));
    }
    for (const auto& url : documents) {
        SCOPED_TRACE(url);
        const auto fetched = Fetch(url);
        EXPECT_EQ(fetched.result, 200);
        EXPECT_FALSE(fetched.body.empty());
    }

    // An unknown match, a path in place of an id, a malformed guild id and a missing match_id
    // query are bad requests (400); paths the server does not serve are 404.
    const std::pair<std::string, int> refusals[] = {
        {endpoints.MatchDetails("9-9"), 400},
        {endpoints.MatchDetails("../../v1/build.json"), 400},
        {endpoints.GuildDetails("not-a-guild"), 400},
        {replay.Host() + "/v1/wvw/match_details.json", 400},
        {replay.Host() + "/v2/wvw/matches", 404},
        {replay.Host() + "/", 404},
    };
    for (const auto& [url, status] : refusals) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Fetch(url).result, status);
    }
}

TEST(ReplayServer, SurvivesBadRequests) {
    CSimulatedService service(1, kStart);
    CRunningReplay replay(service, 1.0);
    const std::pair<std::string, const char*> requests[] = {
        {"GARBAGE\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 414 URI Too Long"},
        {"GET /v1/wvw/match_details.json?match_id=%ZZ%00 HTTP/1.1\r\nHost: x\r\nConnection: "
         "close\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        // Too large to read: the server skips the announced body, which never
        // comes, so the client hears nothing before it gives up.
        {"POST /v1/build.json HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\nabc", ""},
        {"GET /fault/status:abc/v1/build.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
    };
    for (const auto& [request, statusLine] : requests) {
        SCOPED_TRACE(request.substr(0, 40));
        const std::string reply = SendRaw(replay.port, request);
        // With no CRLF in the reply, find gives npos and substr returns the whole reply, so an
        // empty reply compares equal to the empty expected status line.
        EXPECT_EQ(reply.substr(0, reply.find("\r\n")), statusLine);
    }
    // After every bad request, an ordinary fetch still gets 200, so none of them stopped the
    // server.
    EXPECT_EQ(Fetch(replay.Host() + "/v1/build.json").result, 200);
}

TEST(ReplayServer, FaultsOnRequest) {
    CSimulatedService service(1, kStart);
    CRunningReplay replay(service, 1.0);
    // -1 marks a reply cut short or a closed connection. A short delay still ends in 200. An
    // unknown fault name, a delay out of range and a status above 599 are refused with 400.
    const std::pair<std::string, int> cases[] = {
        {"/fault/truncate:5/v1/build.json", -1},  {"/fault/truncate/v1/wvw/matches.json", -1},
        {"/fault/close/v1/build.json", -1},       {"/fault/status:503/v1/build.json", 503},
        {"/v1/build.json?fault=status:418", 418}, {"/fault/delay:20/v1/build.json", 200},
        {"/fault/bogus/v1/build.json", 400},      {"/fault/delay:9999999/v1/build.json", 400},
        {"/fault/status:600/v1/build.json", 400},
    };
    for (const auto& [object, result] : cases) {
        SCOPED_TRACE(object);
        EXPECT_EQ(Fetch(replay.Host() + object).result, result);
    }
}

TEST(ReplayServer, CaptureOrClaimWithinAFewStepsAtHighSpeed) {
    CSimulatedService service(21, kStart);
    // At speed 600, one clock second moves simulated time by 600 seconds.
    CRunningReplay replay(service, 600.0); // a second is ten minutes
    const std::string url = CEndpoints(replay.Host(), "", "").MatchDetails("1-3");
    CIdOnlyGuildResolver guilds;
    auto read = [&] {
        std::u16string body;
        EXPECT_EQ(CUrlUtil::GetURLSite(url, body), 200);
        return CMatchDetailsReader::ReadDocument(body, replay.clock.Now(), guilds);
    };
    const auto first = read();
    bool changed = false;
    int steps = 0;
    // Takes up to three one-second steps and stops at the first change; steps counts the steps
    // taken. For example, a change seen on the second step leaves steps at 2, so SimulatedNow must
    // be kStart + 1200.
    for (; steps < 3 && !changed; ++steps) {
        replay.clock.Advance(1);
        const auto next = read();
        // Each reading is compared with the first one, not the previous one, over objective ids 1
        // to 76.
        for (int id = 1; id <= 76; ++id) {
            const auto& a = first->objectives[static_cast<std::size_t>(id)];
            const auto& b = next->objectives[static_cast<std::size_t>(id)];
            changed = changed || a.owner != b.owner || a.guildId != b.guildId;
        }
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(replay.server.SimulatedNow() - kStart, 600 * steps);
}

TEST(ReplayServer, RecordedFolderStepsThroughARun) {
    // A match id can be a folder of numbered steps (match_details/1-2/001.json, 002.json) or a
    // single file. A root-level file and a per-language world names file test lookups outside
    // those folders.
    const auto folder = test::MakeTempDir("replay");
    const std::pair<std::string, std::string> files[] = {
        {"match_details/1-2/001.json", "{\"match_id\":\"1-2\",\"step\":1}"},
        {"match_details/1-2/002.json", "{\"match_id\":\"1-2\",\"step\":2}"},
        {"match_details/2-1.json", "{\"match_id\":\"2-1\"}"},
        {"guild_details/ABC-1.json", "{\"guild_id\":\"ABC-1\"}"},
        {"build.json", "{\"build_id\":1}"},
        {"world_names.json", "[\"en\"]"},
        {"world_names-fr.json", "[\"fr\"]"},
        {"secret.json", "{\"secret\":1}"},
    };
    for (const auto& [name, text] : files) {
        ASSERT_TRUE(WriteFileAtomically(folder / name, text));
    }
    // The third argument is the step length in seconds: 001 is served from kStart, and 002 from 60
    // seconds later.
    CRecordedService recorded(folder, kStart, 60);
    CRunningReplay replay(recorded, 1.0);
    const std::string details = replay.Host() + "/v1/wvw/match_details.json?match_id=";

    EXPECT_EQ(Fetch(details + "1-2").body, "{\"match_id\":\"1-2\",\"step\":1}");
    replay.clock.Advance(60);
    EXPECT_EQ(Fetch(details + "1-2").body, "{\"match_id\":\"1-2\",\"step\":2}");
    // 600 more seconds would pass many steps, but 1-2 has only two files, so the last one keeps
    // being served.
    replay.clock.Advance(600);
    EXPECT_EQ(Fetch(details + "1-2").body, "{\"match_id\":\"1-2\",\"step\":2}")
        << "the last one stays";

    // A single-file match is served at any time. An escaped ../ in an id is refused. lang=de has
    // no file of its own and falls back to world_names.json. Colours were not recorded, so they
    // are 404. The root-level secret.json cannot be reached by path.
    const std::pair<std::string, CFetched> cases[] = {
        {details + "2-1", {200, "{\"match_id\":\"2-1\"}"}},
        {details + "..%2Fsecret", {400, ""}},
        {details + "9-9", {400, ""}},
        {replay.Host() + "/v1/guild_details.json?guild_id=ABC-1",
         {200, "{\"guild_id\":\"ABC-1\"}"}},
        {replay.Host() + "/v1/guild_details.json?guild_id=..%2F..%2Fsecret", {400, ""}},
        {replay.Host() + "/v1/world_names.json?lang=fr", {200, "[\"fr\"]"}},
        {replay.Host() + "/v1/world_names.json?lang=de", {200, "[\"en\"]"}},
        {replay.Host() + "/v1/colors.json", {404, ""}},
        {replay.Host() + "/secret.json", {404, ""}},
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(url);
        const auto fetched = Fetch(url);
        EXPECT_EQ(fetched.result, expected.result);
        // Bodies are compared only for successful fetches; refused ones are checked by status
        // alone.
        if (expected.result == 200) {
            EXPECT_EQ(fetched.body, expected.body);
        }
    }
}

} // namespace
} // namespace velmora::replay
