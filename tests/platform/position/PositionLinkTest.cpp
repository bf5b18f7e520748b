#include "platform/position/PositionLink.h"

#include "core/map/PositionTable.h"
#include "support/GamePositionBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

// A block of this test process only, removed when the test ends.
class PositionLinkTest : public ::testing::Test {
protected:
    std::optional<CLinkPosition> ReadThrough(const CPositionLink& link) {
        CPositionBlock::Bytes block{};
        if (!link.CopyBlock(block)) {
            return std::nullopt;
        }
        return CPositionBlock::Read(block);
    }

    test::CGamePositionBlock game_{"VelmoraTest"};
};

TEST_F(PositionLinkTest, AMissingBlockIsCreatedEmptyForThisUserOnly) {
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    EXPECT_TRUE(link.IsOpen());
    EXPECT_TRUE(link.Created());

    const int descriptor = shm_open(game_.SystemName().c_str(), O_RDONLY, 0);
    ASSERT_GE(descriptor, 0);
    struct stat status {};
    ASSERT_EQ(fstat(descriptor, &status), 0);
    close(descriptor);
    EXPECT_EQ(status.st_size, static_cast<off_t>(CPositionBlock::kSize));
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    CPositionBlock::Bytes block;
    block.fill(std::byte{0x77});
    ASSERT_TRUE(link.CopyBlock(block));
    for (std::byte value : block) {
        ASSERT_EQ(value, std::byte{0});
    }
}

TEST_F(PositionLinkTest, PositionsWrittenByTheGameAreReadBack) {
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    const CPositionTable table = CPositionTable::Standard();
    // Written after opening, as the game does once it runs.
    for (const CLinkPosition& written :
         {CLinkPosition{38, 0.0f, 0.0f}, CLinkPosition{96, 0.0f, 0.0f},
          CLinkPosition{38, 100.0f, -200.0f}}) {
        game_.Write(written);
        const auto read = ReadThrough(link);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->mapId, written.mapId);
        EXPECT_EQ(read->x, written.x);
        EXPECT_EQ(read->z, written.z);
    }
    EXPECT_EQ(table.ToCanvas(*ReadThrough(link)), (CCanvasPoint{820, 808}));
}

TEST_F(PositionLinkTest, AnExistingBlockIsOpenedAsItIs) {
    game_.Make(static_cast<off_t>(CPositionBlock::kSize));
    game_.Write({38, 0.0f, 0.0f});
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    EXPECT_FALSE(link.Created());
    EXPECT_EQ(CPositionTable::Standard().ToCanvas(*ReadThrough(link)), (CCanvasPoint{799, 767}));
}

TEST_F(PositionLinkTest, ABlockShorterThanTheLayoutIsNoLink) {
    game_.Make(100);
    for (auto mode : {CPositionLink::EOpen::OpenOrCreate, CPositionLink::EOpen::OpenExisting}) {
        CPositionLink link;
        EXPECT_EQ(link.OpenPositionLink(game_.Name(), mode), -1);
        EXPECT_FALSE(link.IsOpen());
        CPositionBlock::Bytes block{};
        EXPECT_FALSE(link.CopyBlock(block));
    }
}

TEST_F(PositionLinkTest, ABlockShrunkAfterOpeningIsNotReadAnyMore) {
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    const int descriptor = shm_open(game_.SystemName().c_str(), O_RDWR, 0);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(ftruncate(descriptor, 16), 0);
    close(descriptor);
    // Copying would fault past the end of the object: the link refuses instead.
    EXPECT_FALSE(ReadThrough(link).has_value());
}

TEST_F(PositionLinkTest, NotANumberIsReadButGivesNoCanvasPoint) {
    game_.Make(static_cast<off_t>(CPositionBlock::kSize));
    game_.Write({38, std::nanf(""), 10.0f});
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    const auto read = ReadThrough(link);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(std::isnan(read->x));
    EXPECT_FALSE(CPositionTable::Standard().ToCanvas(*read).has_value());
}

TEST_F(PositionLinkTest, OpeningAnExistingBlockOnlyNeverCreatesOne) {
    CPositionLink link;
    EXPECT_EQ(link.OpenPositionLink(game_.Name(), CPositionLink::EOpen::OpenExisting), -1);
    EXPECT_FALSE(game_.Exists());
}

TEST_F(PositionLinkTest, NamesThatAreNoPlainNameAreRefused) {
    CPositionLink link;
    for (const char* name : {"", "a/b", "..", "with space"}) {
        EXPECT_EQ(link.OpenPositionLink(name), -1) << name;
    }
    EXPECT_FALSE(link.IsOpen());
}

TEST_F(PositionLinkTest, ClosingUnmapsAndLeavesTheBlockForTheGame) {
    CPositionLink link;
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    link.ClosePositionLink();
    EXPECT_FALSE(link.IsOpen());
    CPositionBlock::Bytes block{};
    EXPECT_FALSE(link.CopyBlock(block));
    link.ClosePositionLink(); // twice is harmless
    EXPECT_TRUE(game_.Exists());
    // Opening again finds the block made before.
    ASSERT_EQ(link.OpenPositionLink(game_.Name()), 0);
    EXPECT_FALSE(link.Created());
}

} // namespace
} // namespace velmora
