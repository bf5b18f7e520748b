/*
 * Round-trips data through CArchiveWriter and CArchiveReader and pins the byte layout the writer
 * produces. Writes go to an in-memory buffer read back with Bytes(), and a reader is built over
 * such a buffer; each Read call returns false on bad input. Class headers are tracked across calls
 * on one writer and on one reader, so a repeated class is written and read as a reference to an
 * earlier header, and ReadClass calls must follow the order of the writes. The hostile cases also
 * check that failed string and time reads leave their output untouched.
 */
#include "core/emblems/ArchiveReader.h"
#include "core/emblems/ArchiveWriter.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ArchiveTest, StringLengthFormsRoundTrip) {
    // Length prefix sizes: 1 byte below 255, 3 bytes below 0xFFFE, 7 beyond.
    const struct {
        std::size_t length;
        std::size_t prefixBytes;
    } cases[] = {{0, 1}, {254, 1}, {255, 3}, {0xFFFD, 3}, {0xFFFE, 7}, {70000, 7}};
    for (const auto& c : cases) {
        const std::u16string text(c.length, u'\u00e9');
        CArchiveWriter writer;
        writer.WriteString(text);
        // Three bytes come before the length prefix and each UTF-16 unit takes two: 255 units give
        // 3 + 3 + 510 = 516 bytes, and 0xFFFE units give 3 + 7 + 131068.
        ASSERT_EQ(writer.Bytes().size(), 3 + c.prefixBytes + 2 * c.length) << c.length;
        CArchiveReader reader(writer.Bytes());
        std::u16string back;
        ASSERT_TRUE(reader.ReadString(back)) << c.length;
        EXPECT_EQ(back, text);
        // Zero remaining shows the reader consumed exactly the prefix form the writer chose.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(ArchiveTest, WritesTheDocumentedBytes) {
    CArchiveWriter writer;
    writer.WriteClass("CGuild", 3);
    writer.WriteString(u"Ab");
    writer.WriteInt32(-2);
    writer.WriteTime(0x0102030405LL);
    writer.WriteClass("CGuild", 3);
    // Compared whole as 38 bytes, so any change in field order, in width, or in how the repeated
    // class is written shows up.
    const std::string expected("\xFF\xFF\x03\x00\x06\x00"
                               "CGuild"
                               "\xFF\xFE\xFF\x02"
                               "A\x00"
                               "b\x00"
                               "\xFE\xFF\xFF\xFF"
                               "\x0A\x00\x00\x80"
                               "\x05\x04\x03\x02\x01\x00\x00\x00"
                               "\x01\x80",
                               38);
    EXPECT_EQ(writer.Bytes(), expected);
}

TEST(ArchiveTest, ClassIndexesReferToEarlierHeaders) {
    CArchiveWriter writer;
    writer.WriteClass("CGWColor", 1);
    writer.WriteClass("CGWSubColor", 7);
    writer.WriteClass("CGWSubColor", 7);
    // The reader resolves references only against headers it has already read, so the three
    // ReadClass calls must come in the order of the writes.
    CArchiveReader reader(writer.Bytes());
    std::uint16_t schema = 0;
    ASSERT_TRUE(reader.ReadClass("CGWColor", schema));
    EXPECT_EQ(schema, 1);
    ASSERT_TRUE(reader.ReadClass("CGWSubColor", schema));
    ASSERT_TRUE(reader.ReadClass("CGWSubColor", schema));
    EXPECT_EQ(schema, 7);

    // An index naming another class, an unknown index, or a wrong name fail.
    const std::string wrongIndex = writer.Bytes().substr(0, writer.Bytes().size() - 2) + "\x01\x80";
    CArchiveReader second(wrongIndex);
    ASSERT_TRUE(second.ReadClass("CGWColor", schema));
    ASSERT_TRUE(second.ReadClass("CGWSubColor", schema));
    EXPECT_FALSE(second.ReadClass("CGWSubColor", schema));
    // A reference read with no header before it in the stream.
    const std::string unknownIndex("\x05\x80", 2);
    CArchiveReader unknown(unknownIndex);
    EXPECT_FALSE(unknown.ReadClass("CGuild", schema));
    // Header names are checked against the name asked for, not only parsed.
    CArchiveReader wrongName(writer.Bytes());
    EXPECT_FALSE(wrongName.ReadClass("CGuild", schema));
}

TEST(ArchiveTest, HostileLengthsAndMarkersFailWithoutReadingPastTheEnd) {
    const std::string cases[] = {
        std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 10), // 2^31 units claimed
        std::string("\xFF\xFE\xFF\x10"
                    "ab",
                    6),                             // 16 units, 1 present
        std::string("\xFF\xFE\xFF\xFF\xFE\xFF", 6), // a second marker as length
        std::string("\x03"
                    "abc",
                    4),                 // 8-bit string: not ours
        std::string("\xFF\xFE\xFF", 3), // no length
    };
    for (const auto& bytes : cases) {
        CArchiveReader reader(bytes);
        // Seeded so that a failed read which cleared or part-filled the string would show.
        std::u16string text = u"kept";
        EXPECT_FALSE(reader.ReadString(text));
        EXPECT_EQ(text, u"kept");
    }
    // A time value whose marker the reader does not accept must fail and leave seconds at 5.
    const std::string wrongTimeMarker("\x0B\x00\x00\x80\x01\x00\x00\x00\x00\x00\x00\x00", 12);
    CArchiveReader badTime(wrongTimeMarker);
    std::int64_t seconds = 5;
    EXPECT_FALSE(badTime.ReadTime(seconds));
    EXPECT_EQ(seconds, 5);
    // Only 12 bytes are present, fewer than the header's name claims, so the read must stop at the
    // end of the buffer instead of running past it.
    const std::string nameLongerThanFile("\xFF\xFF\x01\x00\xFF\x7F"
                                         "CGuild",
                                         12);
    CArchiveReader longName(nameLongerThanFile);
    std::uint16_t schema = 0;
    EXPECT_FALSE(longName.ReadClass("CGuild", schema));
}

} // namespace
} // namespace velmora
