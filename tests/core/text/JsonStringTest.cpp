/*
 * Checks the JSON string helpers: DecodeJsonString turns the text between a string's quotes into
 * its value, and FindClosingQuote finds, from an opening quote's index, the index of the quote
 * that ends the string, or -1.
 */
#include "core/text/JsonString.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(JsonStringTest, DecodesEscapesAndKeepsBrokenOnes) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"plain", u"plain"},
        {uR"(a\"b\\c\/d)", u"a\"b\\c/d"},
        {uR"(\b\f\n\r\t)", u"\b\f\n\r\t"},
        {uR"(Mugul\u00fa \u00C9)", u"Mugul\u00fa \u00c9"},
        {uR"(\ud83d\ude00)", u"\U0001F600"},
        // Not escapes: kept as they stand.
        {uR"(\x \u12 \u12g4)", uR"(\x \u12 \u12g4)"},
        {u"end\\", u"end\\"},
        {u"", u""},
    };
    for (const auto& [inside, value] : cases) {
        EXPECT_EQ(DecodeJsonString(inside), value);
    }
}

TEST(JsonStringTest, FindsTheClosingQuoteBehindEscapedOnes) {
    const std::u16string_view text = uR"(x "a\"b\\" y")";
    // From the quote at 2, the quote at 5 follows a backslash and is skipped; the one at 9 follows
    // an escaped backslash (7, 8) and closes the string.
    EXPECT_EQ(FindClosingQuote(text, 2), 9);
    EXPECT_EQ(FindClosingQuote(text, 12), -1); // the last quote opens a string that never ends
    EXPECT_EQ(FindClosingQuote(text, 0), -1);  // no quote there
    EXPECT_EQ(FindClosingQuote(text, -1), -1);
    EXPECT_EQ(FindClosingQuote(text, 99), -1);
    EXPECT_EQ(FindClosingQuote(uR"("a\")", 0), -1);
}

} // namespace
} // namespace velmora
