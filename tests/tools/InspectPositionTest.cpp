#include "InspectRun.h"

#include "core/map/PositionBlock.h"
#include "support/GamePositionBlock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace velmora {
namespace {

// A position block of this test process, written as the game would.
class InspectPositionTest : public ::testing::Test {
protected:
    void Write(const CLinkPosition& position) {
        game_.Make(static_cast<off_t>(CPositionBlock::kSize));
        game_.Write(position);
    }

    nlohmann::json Inspect() {
        return nlohmann::json::parse(test::RunInspect("position --name " + game_.Name()));
    }

    test::CGamePositionBlock game_{"VelmoraInspect"};
};

TEST_F(InspectPositionTest, PrintsTheMapTheMetresAndTheCanvasPixel) {
    Write({38, 0.0f, 0.0f});
    EXPECT_EQ(Inspect(),
              nlohmann::json::parse(R"({"map": 38, "x": 0, "z": 0, "canvas": [799, 767]})"));
    Write({38, 100.0f, -200.0f});
    EXPECT_EQ(Inspect(),
              nlohmann::json::parse(R"({"map": 38, "x": 100, "z": -200, "canvas": [820, 808]})"));
    Write({94, 12.25f, -0.5f});
    const nlohmann::json red = Inspect();
    EXPECT_EQ(red["x"].get<double>(), 12.25);
    EXPECT_EQ(red["z"].get<double>(), -0.5);
    EXPECT_TRUE(red["canvas"].is_array());
}

TEST_F(InspectPositionTest, NoCanvasPixelOffTheTableOrForNotANumber) {
    Write({1099, 5.0f, 5.0f});
    EXPECT_EQ(Inspect(), nlohmann::json::parse(R"({"map": 1099, "x": 5, "z": 5, "canvas": null})"));
    Write({38, std::nanf(""), 5.0f});
    EXPECT_EQ(Inspect(),
              nlohmann::json::parse(R"({"map": 38, "x": null, "z": 5, "canvas": null})"));
}

TEST_F(InspectPositionTest, AMissingBlockIsReportedAndNotCreated) {
    const test::CInspectRun run = test::RunInspectCommand("position --name " + game_.Name());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.empty());
    EXPECT_FALSE(game_.Exists());
    EXPECT_EQ(test::RunInspectCommand("position --name a/b").exitCode, 2);
}

} // namespace
} // namespace velmora
