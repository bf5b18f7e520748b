/*
 * Gives each test a named shared-memory position block owned by the test process. A test writes a
 * map and coordinates into the block, runs inspect position with the block's name and compares the
 * JSON it prints: map, x, z and canvas pixel. Further tests cover maps with no canvas pixel, a NaN
 * coordinate, a missing block, watch mode and its counts, a block resized by a forked child during
 * a watch, and bad watch durations.
 */
#include "InspectRun.h"

#include "core/map/PositionBlock.h"
#include "support/GamePositionBlock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

// A position block of this test process, written as the game would.
class InspectPositionTest : public ::testing::Test {
protected:
    // The block is resized to the full layout before each write, which also undoes an earlier
    // shrink to a shorter size.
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
    // On map 38 the origin lands on pixel 799, 767. An x of 100 moves the pixel 21 right and a z
    // of -200 moves it 41 down, so canvas rows grow as z falls.
    EXPECT_EQ(Inspect(),
              nlohmann::json::parse(R"({"map": 38, "x": 0, "z": 0, "canvas": [799, 767]})"));
    Write({38, 100.0f, -200.0f});
    EXPECT_EQ(Inspect(),
              nlohmann::json::parse(R"({"map": 38, "x": 100, "z": -200, "canvas": [820, 808]})"));
    Write({94, 12.25f, -0.5f});
    const nlohmann::json red = Inspect();
    // Exact equality holds because 12.25 and -0.5 are exactly representable as floats.
    EXPECT_EQ(red["x"].get<double>(), 12.25);
    EXPECT_EQ(red["z"].get<double>(), -0.5);
    EXPECT_TRUE(red["canvas"].is_array());
}

TEST_F(InspectPositionTest, NoCanvasPixelOffTheTableOrForNotANumber) {
    // Map 1099 has no canvas mapping, so the pixel is null while the metres still print.
    Write({1099, 5.0f, 5.0f});
    EXPECT_EQ(Inspect(), nlohmann::json::parse(R"({"map": 1099, "x": 5, "z": 5, "canvas": null})"));
    // JSON has no NaN, so a NaN x prints as null and no pixel is computed.
    Write({38, std::nanf(""), 5.0f});
    EXPECT_EQ(Inspect(),
              nlohmann::json::parse(R"({"map": 38, "x": null, "z": 5, "canvas": null})"));
}

TEST_F(InspectPositionTest, AMissingBlockIsReportedAndNotCreated) {
    // A missing block gives exit code 1 and no output, and the run leaves no block behind; a name
    // with a slash is a usage error.
    const test::CInspectRun run = test::RunInspectCommand("position --name " + game_.Name());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.empty());
    EXPECT_FALSE(game_.Exists());
    EXPECT_EQ(test::RunInspectCommand("position --name a/b").exitCode, 2);
}

TEST_F(InspectPositionTest, WatchingCountsTheReadsAndPrintsTheLastPosition) {
    Write({38, 0.0f, 0.0f});
    const nlohmann::json watched =
        nlohmann::json::parse(test::RunInspect("position --name " + game_.Name() + " --watch 0.1"));
    ASSERT_TRUE(watched["reads"].is_number_integer());
    EXPECT_GE(watched["reads"].get<int>(), 1);
    // Positions equal reads because every read finds a full block.
    EXPECT_EQ(watched["positions"], watched["reads"]);
    EXPECT_EQ(watched["last"],
              nlohmann::json::parse(R"({"map": 38, "x": 0, "z": 0, "canvas": [799, 767]})"));

    // A block too short for the layout is there but gives no position.
    game_.Make(100);
    const nlohmann::json empty =
        nlohmann::json::parse(test::RunInspect("position --name " + game_.Name() + " --watch 0"));
    EXPECT_EQ(empty, nlohmann::json::parse(R"({"reads": 1, "positions": 0, "last": null})"));
}

TEST_F(InspectPositionTest, WatchingABlockShrinkingAndGrowingEndsNormally) {
    Write({38, 0.0f, 0.0f});
    // The child never leaves its loop. It keeps shrinking the block to 16 bytes and growing it
    // back, and the parent ends it with SIGKILL and reaps it with waitpid. Growing with ftruncate
    // fills the new bytes with zeros, so a read may see map 0.
    const pid_t shrinker = fork();
    ASSERT_GE(shrinker, 0);
    if (shrinker == 0) {
        const int descriptor = shm_open(game_.SystemName().c_str(), O_RDWR, 0);
        for (;;) {
            (void)!ftruncate(descriptor, 16);
            (void)!ftruncate(descriptor, static_cast<off_t>(CPositionBlock::kSize));
        }
    }
    const test::CInspectRun run =
        test::RunInspectCommand("position --name " + game_.Name() + " --watch 0.5");
    kill(shrinker, SIGKILL);
    waitpid(shrinker, nullptr, 0);
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json watched = nlohmann::json::parse(run.output);
    // Reads that hit the 16-byte block give no position, so positions may fall short of reads.
    EXPECT_LE(watched["positions"].get<int>(), watched["reads"].get<int>());
    EXPECT_TRUE(watched["last"].is_null() || watched["last"]["map"] == 38 ||
                watched["last"]["map"] == 0);
}

TEST_F(InspectPositionTest, WatchTakesOnlyAPlausibleNumberOfSeconds) {
    Write({38, 0.0f, 0.0f});
    // A negative, NaN, huge or non-numeric duration must fail; only a nonzero exit is checked.
    for (const char* seconds : {"-1", "nan", "1e9", "soon"}) {
        EXPECT_NE(test::RunInspectCommand("position --name " + game_.Name() + " --watch " + seconds)
                      .exitCode,
                  0)
            << seconds;
    }
}

} // namespace
} // namespace velmora
