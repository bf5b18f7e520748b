/*
 * Checks CUtf8Decoder, which turns UTF-8 bytes into UTF-16 either at once through Decode or piece
 * by piece: Feed appends each chunk's text to the output and holds a sequence cut at the chunk's
 * end until the next chunk, and Finish ends any sequence still held. Malformed bytes become
 * U+FFFD, and a zero byte ends the rest of its chunk.
 */
#include "core/text/Utf8Decoder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Feeds the bytes in pieces of chunk bytes, the last possibly shorter, and must give the same text
// as Decode.
std::u16string DecodeInChunks(std::string_view bytes, std::size_t chunk) {
    CUtf8Decoder decoder;
    std::u16string text;
    for (std::size_t i = 0; i < bytes.size(); i += chunk) {
        decoder.Feed(bytes.substr(i, chunk), text);
    }
    decoder.Finish(text);
    return text;
}

struct CDecodeCase {
    const char* name;
    std::string bytes;
    std::u16string text;
};

void PrintTo(const CDecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodeCases : public ::testing::TestWithParam<CDecodeCase> {};

TEST_P(DecodeCases, DecodesWholeAndAcrossEveryChunkBoundary) {
    const auto& c = GetParam();
    EXPECT_EQ(CUtf8Decoder::Decode(c.bytes), c.text);
    // Every chunk size from 1 to the whole length is tried, so each split point inside a multibyte
    // sequence is met.
    for (std::size_t chunk = 1; chunk <= c.bytes.size(); ++chunk) {
        EXPECT_EQ(DecodeInChunks(c.bytes, chunk), c.text) << "chunk size " << chunk;
    }
}

// Each byte of an overlong, surrogate or too-high sequence gets its own U+FFFD, while a valid
// start cut short by another byte or by the end gives a single one.
INSTANTIATE_TEST_SUITE_P(
    Utf8, DecodeCases,
    ::testing::Values(CDecodeCase{"ascii", "{\"a\":1}", u"{\"a\":1}"},
                      CDecodeCase{"two_byte", "Z\xC3\xBCrich", u"Zürich"},
                      CDecodeCase{"three_byte", "\xE2\x82\xAC 5", u"€ 5"},
                      CDecodeCase{"chinese", "\xE5\x85\xAC\xE4\xBC\x9A", u"公会"},
                      CDecodeCase{"four_byte", "a\xF0\x9F\x98\x80z", u"a\U0001F600z"},
                      CDecodeCase{"stray_continuation", "a\x80z", u"a\uFFFDz"},
                      CDecodeCase{"invalid_lead", "a\xFFz\xC0\xAF", u"a\uFFFDz\uFFFD\uFFFD"},
                      CDecodeCase{"overlong_three", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                      CDecodeCase{"surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      CDecodeCase{"above_max", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      CDecodeCase{"cut_then_ascii", "\xE2\x82z", u"\uFFFDz"},
                      CDecodeCase{"cut_at_end", "ok\xF0\x9F\x98", u"ok\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Decoder, ZeroByteEndsTheChunkButNotTheNext) {
    CUtf8Decoder decoder;
    std::u16string text;
    // "cd" after the zero byte is dropped; the next chunk is decoded as usual.
    decoder.Feed(std::string_view("ab\0cd", 5), text);
    decoder.Feed(std::string_view("ef"), text);
    decoder.Finish(text);
    EXPECT_EQ(text, u"abef");
}

TEST(Utf8Decoder, ZeroByteInsideASequenceReplacesIt) {
    CUtf8Decoder decoder;
    std::u16string text;
    // The held lead byte is replaced when the zero byte comes, "b" is dropped, and "c" comes from
    // the next chunk.
    decoder.Feed(std::string_view("a\xC3\0b", 4), text);
    decoder.Feed(std::string_view("c"), text);
    EXPECT_EQ(text, u"a\uFFFDc");
}

TEST(Utf8Decoder, TwelveThousandBytesInTwoChunks) {
    std::string bytes(12000, 'x');
    bytes[10239] = '\xC3'; // a two-byte character across the 10240 boundary
    bytes[10240] = '\xA9';
    CUtf8Decoder decoder;
    std::u16string text;
    decoder.Feed(std::string_view(bytes).substr(0, 10240), text);
    decoder.Feed(std::string_view(bytes).substr(10240), text);
    decoder.Finish(text);
    // The two bytes at 10239 and 10240 make one character, so the text is one unit shorter than
    // the bytes.
    ASSERT_EQ(text.size(), 11999u);
    EXPECT_EQ(text[10239], u'é');
}

} // namespace
} // namespace velmora
