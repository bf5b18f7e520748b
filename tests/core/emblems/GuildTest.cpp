/*
 * Tests CGuild's ".gld" cache: loading each schema, the result codes after reading, truncated and
 * byte-flipped files, and the check that keeps odd ids off the disk. GuildFile writes a record
 * field by field in schema order through CArchiveWriter, so older and newer schemas can be built
 * without the class's own saving. The GuildDetailsTest cases show that a guild-details document is
 * read by position: error bodies fill fields with whatever lands in each slot, and a missing
 * emblem resets the emblem fields. The byte-flip test feeds each damaged file to both the guild
 * and the colour loader and accepts only their known result codes.
 */
#include "core/emblems/Guild.h"
#include "core/emblems/ArchiveWriter.h"
#include "core/emblems/GWColor.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr char16_t kId[] = u"E27EB3AA-EAFA-4C1B-BA7A-5202A519E291";

// A ".gld" file of the given schema: the fields that schema carries.
std::string GuildFile(std::uint16_t schema, std::u16string_view name = u"Valour",
                      std::u16string_view tag = u"VOTF") {
    // Writes the class name with the schema number, then the id, tag and name. Each later schema
    // adds its fields at the end.
    CArchiveWriter writer;
    writer.WriteClass("CGuild", schema);
    writer.WriteString(kId);
    writer.WriteString(tag);
    writer.WriteString(name);
    // In order: background, foreground, background colour, foreground primary colour and
    // foreground secondary colour, as checked below.
    for (std::int32_t value : {23, 70, 443, 584, 473}) {
        writer.WriteInt32(value);
    }
    // Schema 2 adds the update time.
    if (schema >= 2) {
        writer.WriteTime(1700000000);
    }
    // Schema 3 adds the flags.
    if (schema >= 3) {
        writer.WriteString(u"FlipBackgroundVertical");
    }
    return writer.Bytes();
}

class GuildCacheTest : public ::testing::Test {
protected:
    void Write(const std::string& bytes) {
        // The file name is the UTF-8 id plus ".gld", the same name LoadCached and LoadFromCache
        // look for.
        ASSERT_TRUE(WriteFileAtomically(folder_ / (ToUtf8(kId) + ".gld"), bytes));
    }
    std::filesystem::path folder_ = test::MakeTempDir("guild-cache");
};

// Schema 1 has no time or flags, so it loads them as 0 and empty. Schema 9, above the highest
// known schema, loads like schema 3.
TEST_F(GuildCacheTest, EverySchemaLoadsItsFields) {
    const struct {
        std::uint16_t schema;
        TimeSec lastUpdate;
        std::u16string flags;
    } cases[] = {{1, 0, u""},
                 {2, 1700000000, u""},
                 {3, 1700000000, u"FlipBackgroundVertical"},
                 {9, 1700000000, u"FlipBackgroundVertical"}};
    for (const auto& c : cases) {
        Write(GuildFile(c.schema));
        CGuild guild;
        EXPECT_EQ(guild.LoadCached(folder_, kId), CGuild::kLoaded) << c.schema;
        EXPECT_EQ(guild.name, u"Valour");
        EXPECT_EQ(guild.tag, u"VOTF");
        EXPECT_EQ(guild.backgroundId, 23);
        EXPECT_EQ(guild.foregroundId, 70);
        EXPECT_EQ(guild.backgroundColourId, 443);
        EXPECT_EQ(guild.foregroundPrimaryColourId, 584);
        EXPECT_EQ(guild.foregroundSecondaryColourId, 473);
        EXPECT_EQ(guild.lastUpdate, c.lastUpdate) << c.schema;
        EXPECT_EQ(guild.flags, c.flags) << c.schema;
    }
}

TEST_F(GuildCacheTest, SaveThenLoadGivesTheSameRecordStampedNow) {
    CGuild saved;
    saved.id = kId;
    saved.name = u"N\u00e4me";
    saved.tag = u"T";
    saved.flags = u"FlipForegroundHorizontal\",\"FlipForegroundVertical";
    saved.backgroundId = 1;
    saved.foregroundId = 200;
    // The stamp passed in becomes lastUpdate on the saved object as well as in the file.
    saved.SaveToCache(folder_, 1234567);
    EXPECT_EQ(saved.lastUpdate, 1234567);
    CGuild loaded;
    ASSERT_EQ(loaded.LoadCached(folder_, kId), CGuild::kLoaded);
    EXPECT_EQ(loaded.id, kId);
    EXPECT_EQ(loaded.name, u"N\u00e4me");
    EXPECT_EQ(loaded.tag, u"T");
    // Flags with quotes between the items, and a non-ASCII name, come back unchanged.
    EXPECT_EQ(loaded.flags, u"FlipForegroundHorizontal\",\"FlipForegroundVertical");
    EXPECT_EQ(loaded.backgroundId, 1);
    EXPECT_EQ(loaded.foregroundId, 200);
    EXPECT_EQ(loaded.lastUpdate, 1234567);
}

// The result depends on the record after the attempt. Missing or unreadable files give kNoName on
// a fresh record. When old values were present, a missing file gives kCannotOpen and a damaged one
// gives kDamaged.
TEST_F(GuildCacheTest, ResultCodesLookAtTheRecordAfterReading) {
    const std::string full = GuildFile(3);
    const struct {
        const char* what;
        std::optional<std::string> file;
        bool hadNameAndTag;
        int expected;
    } cases[] = {
        {"no file, fresh record", std::nullopt, false, CGuild::kNoName},
        {"no file, record with name and tag", std::nullopt, true, CGuild::kCannotOpen},
        {"truncated in the flags", full.substr(0, full.size() - 3), false, CGuild::kDamaged},
        {"truncated before the name", full.substr(0, 40), false, CGuild::kNoName},
        {"truncated before the name, old values", full.substr(0, 40), true, CGuild::kDamaged},
        {"wrong class name",
         "\xFF\xFF\x03\x00\x06\x00"
         "CGuilt" +
             full.substr(12),
         false, CGuild::kNoName},
        {"empty tag", GuildFile(3, u"Valour", u""), false, CGuild::kNoTag},
        {"empty file", std::string(), false, CGuild::kNoName},
    };
    for (const auto& c : cases) {
        // Removes the file first, so the no-file cases really find nothing.
        std::filesystem::remove(folder_ / (ToUtf8(kId) + ".gld"));
        if (c.file) {
            Write(*c.file);
        }
        CGuild guild;
        // LoadFromCache takes the file name from the id already set on the record.
        guild.id = kId;
        if (c.hadNameAndTag) {
            guild.name = u"Old";
            guild.tag = u"OLD";
        }
        EXPECT_EQ(guild.LoadFromCache(folder_), c.expected) << c.what;
    }
}

TEST_F(GuildCacheTest, EveryTruncationGivesAResult) {
    const std::string full = GuildFile(3);
    // Every proper prefix, from empty up to one byte short, must fail to load. The file exists, so
    // kCannotOpen never appears either.
    for (std::size_t length = 0; length < full.size(); ++length) {
        Write(full.substr(0, length));
        CGuild guild;
        const int result = guild.LoadCached(folder_, kId);
        EXPECT_NE(result, CGuild::kLoaded) << length;
        EXPECT_NE(result, CGuild::kCannotOpen) << length;
    }
}

// Storable ids are 1 to 64 characters. The cases accept hex digits in either case and reject
// slashes, spaces, dots and G.
TEST_F(GuildCacheTest, IdsNotOfTheServiceFormNeverTouchTheDisk) {
    const struct {
        std::u16string id;
        bool storable;
    } cases[] = {
        {kId, true},
        {u"abcdef0123456789", true},
        {u"", false},
        {u"../../etc/passwd", false},
        {u"..", false},
        {u"E27EB3AA/EAFA", false},
        {u"E27EB3AA EAFA", false},
        {std::u16string(64, u'A'), true},
        {std::u16string(65, u'A'), false},
        {u"G27EB3AA", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CGuild::IsStorableId(c.id), c.storable) << ToUtf8(c.id);
    }
    const auto inner = folder_ / "inner";
    CGuild guild;
    guild.id = u"../escaped";
    guild.name = u"Name";
    guild.backgroundId = 1;
    // Saving a non-storable id still stamps lastUpdate but writes nothing, and composing writes
    // nothing either, so even the inner folder is never created.
    guild.SaveToCache(inner, 99);
    guild.ComposeEmblem(inner, inner, inner);
    EXPECT_EQ(guild.lastUpdate, 99);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escaped.gld"));
    EXPECT_FALSE(std::filesystem::exists(inner));
}

std::u16string Fixture(const std::string& name) {
    return CUtf8Decoder::Decode(test::ReadFixture(name));
}

// The five emblem numbers come from fixed positions in the document, in the order checked at got.
TEST(GuildDetailsTest, RecordedDocumentsAreReadByPosition) {
    const struct {
        const char* file;
        std::u16string id, name, tag;
        std::int32_t ids[5];
    } cases[] = {
        {"guild_details-01.json", kId, u"Valour Of The Forsaken", u"VOTF", {23, 70, 443, 584, 473}},
        {"guild_details-02.json",
         u"75FD83CF-0C45-4834-BC4C-097F93A487AF",
         u"Veterans Of Lions Arch",
         u"LA",
         {27, 114, 11, 584, 64}},
    };
    for (const auto& c : cases) {
        CGuild guild;
        guild.ReadDetails(Fixture(c.file));
        EXPECT_EQ(guild.id, c.id) << c.file;
        EXPECT_EQ(guild.name, c.name) << c.file;
        EXPECT_EQ(guild.tag, c.tag) << c.file;
        EXPECT_EQ(guild.flags, u"") << c.file;
        // Same order as the five values in each case.
        const std::int32_t got[5] = {guild.backgroundId, guild.foregroundId,
                                     guild.backgroundColourId, guild.foregroundPrimaryColourId,
                                     guild.foregroundSecondaryColourId};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(got[i], c.ids[i]) << c.file << " id " << i;
        }
    }
}

TEST(GuildDetailsTest, FlagsKeepTheirInnerQuotes) {
    CGuild guild;
    // The flags array holds two strings.
    guild.ReadDetails(u"{\"guild_id\":\"A1\",\"guild_name\":\"N\",\"tag\":\"T\",\"emblem\":{"
                      u"\"background_id\":2,\"foreground_id\":3,\"flags\":["
                      u"\"FlipBackgroundHorizontal\",\"FlipForegroundVertical\"],"
                      u"\"background_color_id\":4,\"foreground_primary_color_id\":5,"
                      u"\"foreground_secondary_color_id\":6}}");
    // The text between the brackets is kept without its outer quotes, so the quotes between the
    // items stay.
    EXPECT_EQ(guild.flags, u"FlipBackgroundHorizontal\",\"FlipForegroundVertical");
    EXPECT_EQ(guild.backgroundId, 2);
    EXPECT_EQ(guild.foregroundSecondaryColourId, 6);
}

TEST(GuildDetailsTest, DocumentsThatAreNotGuildDetails) {
    // Error bodies are read by the same positional steps: whatever lands in
    // each slot is kept, numbers that are not numbers become 0.
    CGuild error1;
    // An error body's values land in the id, name and tag slots. A value that cannot be read as a
    // number becomes 0.
    error1.ReadDetails(Fixture("error-guild_details-01.json"));
    EXPECT_EQ(error1.id, u"10");
    EXPECT_EQ(error1.name, u"0");
    EXPECT_EQ(error1.tag, u"3");
    EXPECT_EQ(error1.backgroundId, 0);

    CGuild error2;
    error2.ReadDetails(Fixture("error-guild_details-02.json"));
    EXPECT_EQ(error2.id, u"4");
    EXPECT_EQ(error2.name, u"1003");

    // Without an emblem object the tag ends at the closing brace and the rest
    // of the reading finds nothing.
    CGuild plain;
    plain.backgroundId = 9;
    plain.flags = u"old";
    // The old background and flags are reset rather than kept when the document has no emblem.
    plain.ReadDetails(u"{\"guild_id\":\"A1\",\"guild_name\":\"N\",\"tag\":\"T\"}");
    EXPECT_EQ(plain.tag, u"T");
    EXPECT_EQ(plain.backgroundId, 0);
    EXPECT_EQ(plain.foregroundSecondaryColourId, 0);
    EXPECT_EQ(plain.flags, u"");

    CGuild empty;
    empty.name = u"old";
    // An empty document clears the old name, so every read starts the fields over.
    empty.ReadDetails(u"");
    EXPECT_EQ(empty.name, u"");
    EXPECT_EQ(empty.id, u"");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(DamagedArchiveTest, FlippedBytesGiveAResultAndNeverAHalfRecordAsRead) {
    CGuild guild;
    guild.id = u"ABCDEF";
    guild.name = u"Name";
    guild.tag = u"TAG";
    guild.flags = u"FlipBackgroundVertical";
    CArchiveWriter guildFile;
    // Serializes both records in memory, so the damaged copies come from real files.
    guild.Serialize(guildFile);
    CGWColor colour;
    colour.id = 12;
    colour.name = u"Colour";
    CArchiveWriter colourFile;
    colour.Serialize(colourFile);

    const std::string* files[] = {&guildFile.Bytes(), &colourFile.Bytes()};
    for (const std::string* file : files) {
        const std::string& original = *file;
        // Each byte is flipped with three masks, one at a time, each in a fresh copy of the
        // original.
        for (std::size_t at = 0; at < original.size(); ++at) {
            for (unsigned char flip : {0x01, 0x80, 0xFF}) {
                std::string damaged = original;
                damaged[at] = static_cast<char>(damaged[at] ^ flip);
                CGuild readGuild;
                // Guild results must fall between kLoaded and kNoName, which checks that every
                // damaged file yields one of the guild's result codes.
                const int guildResult = readGuild.LoadFromBytes(damaged);
                ASSERT_GE(guildResult, CGuild::kLoaded);
                ASSERT_LE(guildResult, CGuild::kNoName);
                CGWColor readColour;
                // The same bytes also go to the colour loader, so each loader meets the other's
                // format as well as damaged copies of its own.
                const int colourResult = readColour.LoadFromBytes(damaged);
                ASSERT_TRUE(colourResult == CGWColor::kLoaded ||
                            colourResult == CGWColor::kDamaged);
                // A damaged class tag, name length or class name is never read
                // as a whole record (the schema bytes 2 and 3 may change freely).
                if (file == files[0] && at < 12 && at != 2 && at != 3) {
                    ASSERT_NE(guildResult, CGuild::kLoaded) << at;
                }
            }
        }
    }
}

} // namespace
} // namespace velmora
