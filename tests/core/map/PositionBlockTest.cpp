/*
 * Tests CPositionBlock, which reads a map id and two float coordinates from fixed offsets in a
 * byte block and writes them back. A block shorter than kSize is refused. Also tests
 * CPositionLinkName, which accepts only plain names and falls back to a default when the profile's
 * value fails.
 */
#include "core/map/PositionBlock.h"
#include "core/map/PositionLinkName.h"
#include "core/settings/MemoryProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velmora {
namespace {

// Stores each int as one byte from offset upward, so multi-byte values are listed low byte first.
void Put(std::vector<std::byte>& block, std::size_t offset, std::initializer_list<int> bytes) {
    for (int value : bytes) {
        block[offset++] = static_cast<std::byte>(value);
    }
}

// Offsets used: x at 8, z at 16, map id at 1136, each little-endian. The float at 12 lies between
// them and must be skipped.
TEST(PositionBlockTest, ReadsTheFourFieldsLittleEndian) {
    std::vector<std::byte> block(CPositionBlock::kSize);
    Put(block, 8, {0x00, 0x00, 0x48, 0x41});    // 12.5f
    Put(block, 12, {0x00, 0x00, 0x80, 0x3f});   // height 1.0f, not read
    Put(block, 16, {0x00, 0x00, 0xc0, 0xc2});   // -96.0f
    Put(block, 1136, {0x26, 0x00, 0x00, 0x00}); // 38
    const auto position = CPositionBlock::Read(block);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(position->mapId, 38u);
    EXPECT_EQ(position->x, 12.5f);
    EXPECT_EQ(position->z, -96.0f);
}

TEST(PositionBlockTest, ABlockShorterThanTheLayoutIsNotRead) {
    std::vector<std::byte> block(CPositionBlock::kSize - 1);
    EXPECT_FALSE(CPositionBlock::Read(block).has_value());
    // An empty span is refused the same way, since it is shorter than kSize.
    EXPECT_FALSE(CPositionBlock::Read({}).has_value());
}

// The block is filled with 0x5a so any byte Write touches outside its fields would show.
TEST(PositionBlockTest, WrittenFieldsReadBackAndNothingElseChanges) {
    std::vector<std::byte> block(CPositionBlock::kSize, std::byte{0x5a});
    // A NaN z is written and read back as NaN; the block layer does not check the values.
    CPositionBlock::Write(block, {1099, -1.5f, std::nanf("")});
    const auto position = CPositionBlock::Read(block);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(position->mapId, 1099u);
    EXPECT_EQ(position->x, -1.5f);
    EXPECT_TRUE(std::isnan(position->z));
    // Byte 12 lies between x and z; bytes 1135 and 1140 are just outside the map id at 1136..1139.
    EXPECT_EQ(block[12], std::byte{0x5a});
    EXPECT_EQ(block[1135], std::byte{0x5a});
    EXPECT_EQ(block[1140], std::byte{0x5a});
}

// The accepted names use only ASCII letters, digits, dot, underscore and hyphen.
TEST(PositionLinkNameTest, OnlyPlainNamesAreUsed) {
    for (const char16_t* name : {u"MumbleLink", u"Velmora_2.test-1", u"a"}) {
        EXPECT_TRUE(CPositionLinkName::IsValid(name));
    }
    // Refused: empty, any slash or backslash, a lone "." or "..", a space and a non-ASCII letter.
    for (const char16_t* name :
         {u"", u"a/b", u"/MumbleLink", u"..", u".", u"Mumble Link", u"back\\slash", u"Mümble"}) {
        EXPECT_FALSE(CPositionLinkName::IsValid(name));
    }
    // 64 characters is the longest accepted name.
    EXPECT_FALSE(CPositionLinkName::IsValid(std::u16string(65, u'a')));
    EXPECT_TRUE(CPositionLinkName::IsValid(std::u16string(64, u'a')));
}

// A value read from the profile goes through the same check, and a failing value gives the default
// rather than an error.
TEST(PositionLinkNameTest, TheProfileNamesTheBlockOrTheDefaultStands) {
    CMemoryProfile profile;
    EXPECT_EQ(CPositionLinkName::FromProfile(profile), "MumbleLink");
    profile.SetString(u"GW2", u"Position Link", u"SecondClient");
    EXPECT_EQ(CPositionLinkName::FromProfile(profile), "SecondClient");
    profile.SetString(u"GW2", u"Position Link", u"../../etc/passwd");
    EXPECT_EQ(CPositionLinkName::FromProfile(profile), "MumbleLink");
}

} // namespace
} // namespace velmora
