/*
 * Checks CTokenCursor, which cuts tokens one after another from a UTF-16 text, ending each at the
 * first character of a delimiter set from sets and consuming that one delimiter. Position gives
 * the index where the next call starts, and IsAtEnd turns true only on the call that finds nothing
 * more. The other tests cover the free helpers from TextOps that trim, convert, search, slice and
 * compare text.
 */
#include "core/text/TokenCursor.h"
#include "core/text/TextOps.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TokenCursor, WalksKeysAndValuesOfAnObject) {
    const std::u16string text = u"{\"a\":1,\"b\":2}";
    CTokenCursor cursor(text);
    // Text indices: { 0, a 2, : 4, 1 5, comma 6, 2 at 11, } at 12. The leading '{' is not in
    // kColon and stays in the token; the colon at 4 is consumed, leaving the position at 5.
    EXPECT_EQ(cursor.NextToken(sets::kColon), u"{\"a\"");
    EXPECT_EQ(cursor.Position(), 5);
    EXPECT_EQ(cursor.NextToken(sets::kComma), u"1");
    EXPECT_EQ(cursor.Position(), 7);
    EXPECT_EQ(cursor.NextToken(sets::kColon), u"\"b\"");
    EXPECT_EQ(cursor.NextToken(sets::kCommaBrace), u"2");
    EXPECT_FALSE(cursor.IsAtEnd());
    // The position is 13, the text's size, but the end is only noticed by this call, which returns
    // empty.
    EXPECT_EQ(cursor.NextToken(sets::kColon), u"");
    EXPECT_TRUE(cursor.IsAtEnd());
    EXPECT_EQ(cursor.NextToken(sets::kColon), u"");
    // After the end, Position reports -1.
    EXPECT_EQ(cursor.Position(), -1);
}

TEST(TokenCursor, SkipsLeadingDelimitersAndConsumesOneAfterAToken) {
    const std::u16string text = u"[1,2,3]";
    CTokenCursor cursor(text);
    EXPECT_EQ(cursor.NextToken(sets::kScoreArray), u"1");
    EXPECT_EQ(cursor.NextToken(sets::kScoreArray), u"2");
    EXPECT_EQ(cursor.NextToken(sets::kScoreArray), u"3");
    // Only "]" was consumed after "3": the text is used up at the next call.
    EXPECT_EQ(cursor.Position(), 7);
    EXPECT_EQ(cursor.NextToken(sets::kScoreArray), u"");
    EXPECT_TRUE(cursor.IsAtEnd());
}

TEST(TokenCursor, TokenReachingTheEndLeavesThePositionPastIt) {
    const std::u16string text = u"abc";
    CTokenCursor cursor(text);
    EXPECT_EQ(cursor.NextToken(sets::kComma), u"abc");
    // No delimiter follows, yet the position moves one past the size of 3, as if one had been
    // consumed.
    EXPECT_EQ(cursor.Position(), 4);
    EXPECT_FALSE(cursor.IsAtEnd());
    EXPECT_EQ(cursor.NextToken(sets::kComma), u"");
    EXPECT_TRUE(cursor.IsAtEnd());
}

TEST(TokenCursor, EmptyTextEndsAtOnce) {
    CTokenCursor cursor(u"");
    EXPECT_EQ(cursor.NextToken(sets::kColon), u"");
    EXPECT_TRUE(cursor.IsAtEnd());
}

TEST(TokenCursor, ValueWithADelimiterIsCutThere) {
    const std::u16string text = u"\"A, B\",x";
    CTokenCursor cursor(text);
    // The cursor knows nothing of quotes: the comma inside the quoted value ends the token.
    EXPECT_EQ(cursor.NextToken(sets::kComma), u"\"A");
    EXPECT_EQ(cursor.NextToken(sets::kComma), u" B\"");
}

TEST(TokenCursor, EscapesStayAsWritten) {
    const std::u16string text = u"\"a\\\"b\\u00e9\",";
    CTokenCursor cursor(text);
    // Backslash escapes are not decoded; the token is the raw text.
    EXPECT_EQ(cursor.NextToken(sets::kComma), u"\"a\\\"b\\u00e9\"");
}

TEST(TrimChars, TrimsBothEndsOnly) {
    // Leading '[', '{' and quote and the trailing quote are all in the set and are stripped.
    EXPECT_EQ(TrimChars(u"[{\"id\"", sets::kKeyTrim), u"id");
    EXPECT_EQ(TrimChars(u"\"Red\"", sets::kQuote), u"Red");
    EXPECT_EQ(TrimChars(u"\"a\"b\"", sets::kQuote), u"a\"b");
    EXPECT_EQ(TrimChars(u"\"\"\"", sets::kQuote), u"");
    EXPECT_EQ(TrimChars(u"", sets::kQuote), u"");
}

struct CToIntCase {
    const char16_t* text;
    std::int32_t expected;
};

void PrintTo(const CToIntCase& c, std::ostream* os) {
    *os << "ToInt case " << c.expected;
}

class ToIntCases : public ::testing::TestWithParam<CToIntCase> {};

TEST_P(ToIntCases, ConvertsLikeAPlainDecimalConversion) {
    EXPECT_EQ(ToInt(GetParam().text), GetParam().expected);
}

// Leading whitespace and one sign are accepted, reading stops at the first non-digit, no digits
// give 0, and values beyond the int32 range are clamped to its limits.
INSTANTIATE_TEST_SUITE_P(Numbers, ToIntCases,
                         ::testing::Values(CToIntCase{u"-3", -3}, CToIntCase{u"12abc", 12},
                                           CToIntCase{u"abc", 0}, CToIntCase{u"", 0},
                                           CToIntCase{u"  \t42", 42}, CToIntCase{u"+7", 7},
                                           CToIntCase{u"-", 0}, CToIntCase{u"\"5\"", 0},
                                           CToIntCase{u"2147483647", 2147483647},
                                           CToIntCase{u"-2147483648", -2147483647 - 1},
                                           CToIntCase{u"99999999999999999999", 2147483647},
                                           CToIntCase{u"-99999999999999999999", -2147483647 - 1}));

TEST(FindFrom, FindsAtOrAfterTheStart) {
    const std::u16string text = u"name x name";
    EXPECT_EQ(FindFrom(text, u"name", 0), 0);
    EXPECT_EQ(FindFrom(text, u"name", 1), 7);
    // The second "name" starts at 7, so from 8 no whole match remains.
    EXPECT_EQ(FindFrom(text, u"name", 8), -1);
    EXPECT_EQ(FindFrom(text, u"name", -1), -1);
    EXPECT_EQ(FindFrom(text, u"e", static_cast<std::int32_t>(text.size())), -1);
    EXPECT_EQ(FindFrom(text, u"e", static_cast<std::int32_t>(text.size()) + 1), -1);
}

TEST(Slice, ClampsToTheText) {
    const std::u16string text = u"abcdef";
    EXPECT_EQ(Slice(text, 1, 3), u"bcd");
    // A negative start is clamped to 0 before the count is taken, and a count past the end is cut
    // at the end.
    EXPECT_EQ(Slice(text, -4, 2), u"ab");
    EXPECT_EQ(Slice(text, 4, 10), u"ef");
    EXPECT_EQ(Slice(text, 6, 1), u"");
    EXPECT_EQ(Slice(text, 2, 0), u"");
}

TEST(RemoveAll, RemovesEveryOccurrence) {
    EXPECT_EQ(RemoveAll(u"a\r\nb\r\n", u"\r\n"), u"ab");
    // Matches are removed left to right without overlap: the first "aa" goes and one 'a' stays.
    EXPECT_EQ(RemoveAll(u"aaa", u"aa"), u"a");
    EXPECT_EQ(RemoveAll(u"abc", u""), u"abc");
}

TEST(KeyIs, EmptyTokenMatchesNoKey) {
    EXPECT_TRUE(KeyIs(u"scores", u"scores"));
    EXPECT_FALSE(KeyIs(u"Scores", u"scores"));
    // The comparison is case-sensitive, and an empty token never matches, even an empty key.
    EXPECT_FALSE(KeyIs(u"", u""));
}

} // namespace
} // namespace velmora
