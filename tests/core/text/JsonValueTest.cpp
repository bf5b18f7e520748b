/*
 * Checks CJsonValue, which parses UTF-16 text into a value that can be asked for its kind, raw
 * text, members and elements. Acceptance is judged against nlohmann::json::accept on the UTF-8
 * form, then the text is widened with FromUtf8 for CJsonValue::Parse, where a rejected document
 * shows as IsNone. The other tests cover the nesting limit kMaxDepth, walks in document order that
 * stop when the callback returns false, and string comparison on unescaped text.
 */
#include "core/text/JsonValue.h"
#include "core/text/TextOps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Whether the text is one complete JSON document is decided by an
// independent parser; CJsonValue must agree on every case.
TEST(JsonValue, AcceptsExactlyWhatAJsonParserAccepts) {
    // Valid documents, surrounding whitespace, truncated input, trailing commas, bad numbers and
    // literals, a raw tab inside a string, extra content after a complete document and bodies that
    // are not JSON at all.
    const std::vector<std::string> cases = {
        "{}",
        "[]",
        " {\"a\" : [1, -2.5e+3, 0, true, false, null, \"x\"] }\r\n",
        "{\"match_id\":\"1-5\",\"scores\":[142002,\n168467,\n319075]}",
        "\"\\u00fc\\n\\\"\\/\\\\\"",
        "0",
        "-0.0E-0",
        "{\"a\":{\"b\":{\"c\":[[[]]]}}}",
        "",
        " ",
        "{",
        "{\"a\":1",
        "{\"a\":1,}",
        "[1,]",
        "[1 2]",
        "{\"a\" 1}",
        "{a:1}",
        "{'a':1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[-]",
        "[+1]",
        "[tru]",
        "[nulls]",
        "{}{}",
        "{} x",
        "\"\\x\"",
        "\"\\u12G4\"",
        "\"tab\tinside\"",
        "\"open",
        "<html><body>Page not found</body></html>",
        "{\"error\":10,\"text\":\"match_id not supplied\"}",
        "\x1f\x8b\x08",
        "[1,2,3]\n\n",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        const bool expected = nlohmann::json::accept(text);
        const std::u16string wide = FromUtf8(text);
        // Parse gives a None value on any rejection, so not being None means accepted.
        EXPECT_EQ(!CJsonValue::Parse(wide).IsNone(), expected);
    }
}

TEST(JsonValue, RefusesNestingBeyondItsLimit) {
    for (const int depth : {CJsonValue::kMaxDepth, CJsonValue::kMaxDepth + 1, 100000}) {
        SCOPED_TRACE(depth);
        // Builds depth opening brackets followed by as many closing ones; depth 3 gives "[[[]]]".
        // Only depths up to kMaxDepth may come back as an array.
        const std::u16string text = std::u16string(static_cast<std::size_t>(depth), u'[') +
                                    std::u16string(static_cast<std::size_t>(depth), u']');
        EXPECT_EQ(CJsonValue::Parse(text).IsArray(), depth <= CJsonValue::kMaxDepth);
    }
}

TEST(JsonValue, WalksMembersAndElementsInDocumentOrder) {
    // Commas, braces and brackets inside strings ("a,b}" and "]") must not end a member or
    // element, and one name holds an escape.
    const std::u16string text =
        u" { \"first\" : \"a,b}\" , \"list\" : [ 1 , {\"x\":[2]} , \"]\" ] ,"
        u"\"e\\u0073c\":true,\"n\":-3.5e2 } ";
    const CJsonValue top = CJsonValue::Parse(text);
    ASSERT_TRUE(top.IsObject());
    std::vector<std::u16string> names;
    std::vector<std::u16string> raws;
    top.ForEachMember([&](std::u16string_view name, const CJsonValue& value) {
        names.emplace_back(name);
        raws.emplace_back(value.Raw());
        return true;
    });
    // Names are handed over as written, so the escape in the third name stays undecoded.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"first", u"list", u"e\\u0073c", u"n"}));
    // Raw is each value's source text without the whitespace around it; spacing inside it is kept.
    EXPECT_EQ(raws, (std::vector<std::u16string>{u"\"a,b}\"", u"[ 1 , {\"x\":[2]} , \"]\" ]",
                                                 u"true", u"-3.5e2"}));
    EXPECT_EQ(top.Count(), 4u);
    EXPECT_EQ(top.FirstMemberName(), u"first");
    EXPECT_TRUE(top.Member(u"first").StringEquals(u"a,b}"));
    EXPECT_EQ(top.Member(u"esc").Kind(), CJsonValue::EKind::Literal); // name compared unescaped
    EXPECT_TRUE(top.Member(u"n").IsNumber());
    EXPECT_TRUE(top.Member(u"missing").IsNone());

    const CJsonValue list = top.Member(u"list");
    ASSERT_TRUE(list.IsArray());
    std::vector<CJsonValue::EKind> kinds;
    list.ForEachElement([&](const CJsonValue& element) {
        kinds.push_back(element.Kind());
        return true;
    });
    EXPECT_EQ(kinds,
              (std::vector<CJsonValue::EKind>{CJsonValue::EKind::Number, CJsonValue::EKind::Object,
                                              CJsonValue::EKind::String}));
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_TRUE(list.Member(u"x").IsNone()) << "an array has no members";

    int seen = 0;
    // The callback returns false when seen reaches 2, so the third element is never visited.
    list.ForEachElement([&](const CJsonValue&) { return ++seen < 2; });
    EXPECT_EQ(seen, 2) << "the walk stops when asked";
}

TEST(JsonValue, ComparesStringsUnescaped) {
    struct CCase {
        std::u16string json;
        std::u16string expected;
        bool ignoreCase;
        bool equal;
    } const cases[] = {
        {u"\"1-5\"", u"1-5", false, true},
        {u"\"1\\u002d5\"", u"1-5", false, true},
        {u"\"1-5\"", u"1-50", false, false},
        {u"\"1-50\"", u"1-5", false, false},
        {u"\"\"", u"", false, true},
        {u"\"a\\\"b\"", u"a\"b", false, true},
        {u"\"E27EB3AA-eafa\"", u"e27eb3aa-EAFA", true, true},
        {u"\"E27EB3AA-eafa\"", u"e27eb3aa-EAFA", false, false},
        {u"\"\\uD83D\\uDE00\"", u"\U0001F600", false, true},
        {u"15", u"15", false, false}, // a number is not a string
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.json));
        const CJsonValue value = CJsonValue::Parse(c.json);
        // Every case must parse, so a false result comes from the comparison and not from a failed
        // parse.
        ASSERT_FALSE(value.IsNone());
        EXPECT_EQ(value.StringEquals(c.expected, c.ignoreCase), c.equal);
    }
}

} // namespace
} // namespace velmora
