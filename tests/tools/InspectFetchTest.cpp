#include "ReplayServer.h"
#include "SimulatedService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

namespace velmora::replay {
namespace {

std::string RunInspect(const std::string& arguments) {
    const std::string command = std::string(VELMORA_INSPECT_PATH) + " " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[4096];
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

    server.Stop();
    const auto refused = nlohmann::json::parse(RunInspect("fetch '" + host + "/v1/build.json'"));
    EXPECT_EQ(refused["result"], 0);
    EXPECT_TRUE(refused["latency_ms"].is_null());
    EXPECT_EQ(refused["body"], "");
}

} // namespace
} // namespace velmora::replay
