/*
 * Starts a replay server in this process over a simulated service, runs the inspect program as a
 * child process through popen and parses the JSON it prints. The server gets port 0 from the test
 * and hands back the port it actually listens on. The fetch test covers a good answer, an answer
 * cut short by a fault path, and a refused connection after the server stops. The poll test reads
 * the service through each protocol choice and checks the last snapshot it prints.
 */
#include "ReplayServer.h"
#include "SimulatedService.h"
#include "V2Layout.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <sstream>

namespace velmora::replay {
namespace {

// Unlike the shared helper, this reads the program at VELMORA_INSPECT_PATH and ignores its exit
// status. A failed popen leaves a null pipe, so the loop never runs and the result is empty. The
// deleter runs pclose only on a non-null pipe.
std::string RunInspect(const std::string& arguments) {
    const std::string command = std::string(VELMORA_INSPECT_PATH) + " " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[4096];
    // fgets stops after a newline or 4095 bytes, so a longer line arrives in several pieces that
    // are appended in order.
    while (pipe && std::fgets(buffer, sizeof(buffer), pipe.get()) != nullptr) {
        output += buffer;
    }
    return output;
}

TEST(InspectFetch, PrintsResultLatencyAndBody) {
    constexpr TimeSec kStart = 1765587600;
    CSimulatedService service(1, kStart);
    CManualClock clock(kStart);
    CReplayServer server(service, clock, kStart, 1.0);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string host = "http://127.0.0.1:" + std::to_string(port);

    const auto fetched = nlohmann::json::parse(RunInspect("fetch '" + host + "/v1/build.json'"));
    EXPECT_EQ(fetched["result"], 200);
    EXPECT_TRUE(fetched["latency_ms"].is_number_integer());
    EXPECT_EQ(fetched["body"], service.Build());

    const auto cut =
        nlohmann::json::parse(RunInspect("fetch '" + host + "/fault/truncate:4/v1/build.json'"));
    EXPECT_EQ(cut["result"], -1);

    // Once the server stops nothing listens on the port, so the fetch reports result 0, a null
    // latency and an empty body, not the -1 of a cut answer.
    server.Stop();
    const auto refused = nlohmann::json::parse(RunInspect("fetch '" + host + "/v1/build.json'"));
    EXPECT_EQ(refused["result"], 0);
    EXPECT_TRUE(refused["latency_ms"].is_null());
    EXPECT_EQ(refused["body"], "");
}

// Each line of the output as JSON.
std::vector<nlohmann::json> Lines(const std::string& output) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(InspectPoll, ReadsEitherServiceWithItsFields) {
    constexpr TimeSec kStart = 1765587600;
    // The service is built with a version string and the layout loaded from the runtime folder,
    // and must speak the current protocol for the v2 case to mean anything.
    CSimulatedService service(1, kStart, "1.7.5.0", CV2Layout::Load(test::RuntimeDir()));
    ASSERT_TRUE(service.SpeaksCurrent());
    CManualClock clock(kStart);
    CReplayServer server(service, clock, kStart, 1.0);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const std::string host = "http://127.0.0.1:" + std::to_string(port);

    struct CCase {
        std::string arguments;
        bool serviceFields;
    };
    // With no protocol and with v1 the objectives carry no v2_id field; only the v2 case adds it.
    const CCase cases[] = {
        {"--match 1-1", false},
        {"--match 1-1 --protocol v1", false},
        {"--match 2-1 --protocol v2", true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto lines = Lines(RunInspect("poll --api " + host + " " + c.arguments));
        ASSERT_FALSE(lines.empty());
        const auto& last = lines.back();
        ASSERT_EQ(last.at("code"), 4);
        const auto& objectives = last.at("snapshot").at("objectives");
        ASSERT_EQ(objectives.size(), 76u);
        EXPECT_EQ(objectives[0].contains("v2_id"), c.serviceFields);
        for (const auto& line : lines) {
            EXPECT_NE(line.at("code"), 70) << "the maps are for the window only";
        }
        if (c.serviceFields) {
            // rfind with position 0 returns 0 only when the id starts with "1099-".
            EXPECT_EQ(objectives[31].at("v2_id").get<std::string>().rfind("1099-", 0), 0u);
        }
    }
    // An unknown protocol leaves standard output empty; standard error is discarded so its message
    // does not reach the test log.
    EXPECT_TRUE(
        RunInspect("poll --api " + host + " --match 2-1 --protocol v3 2>/dev/null").empty());
    server.Stop();
}

} // namespace
} // namespace velmora::replay
