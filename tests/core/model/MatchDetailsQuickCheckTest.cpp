/*
 * Checks CMatchDetailsQuickCheck against the grammar check of CMatchDetailsReader for a document
 * and a match id. Decide either gives the same yes or no as the grammar, or gives no value and
 * leaves the text to it. IsMatchDetailsByGrammar and IsMatchDetails must both agree with each
 * row's accepted flag, and a quick answer, when present, must equal it. Recorded documents must be
 * decided by the quick path for every id tried.
 */
#include "support/Fixtures.h"

#include "core/model/MatchDetailsQuickCheck.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/JsonValue.h"
#include "core/text/Utf8Decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Wraps inner in depth opening and depth closing brackets: Nested(2, u"1") is [[1]].
std::u16string Nested(int depth, const std::u16string& inner) {
    return std::u16string(static_cast<std::size_t>(depth), u'[') + inner +
           std::u16string(static_cast<std::size_t>(depth), u']');
}

// A match details document of the right shape with extra text at the end of
// its first objective, where anything JSON may stand.
std::u16string WithObjectiveExtra(const std::u16string& extra) {
    // The extra text lands right after the id of the only objective, before its closing brace.
    return u"{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":[{\"id\":9" +
           extra + u"}]}]}";
}

// Wherever simdjson may answer, its answer is the grammar check's; where the
// two could differ (escapes, deep nesting, a byte-order mark, lone
// surrogates, numbers simdjson cannot hold) it leaves the text to the grammar.
TEST(MatchDetailsQuickCheck, DecidesAsTheGrammarCheckOrLeavesTheTextToIt) {
    // Whether simdjson answers: for the numbers it cannot hold, either way.
    enum class EQuick { Decides, LeavesIt, Either };
    const std::u16string good = WithObjectiveExtra(u"");
    // One raw unpaired high surrogate code unit, not an escape.
    const std::u16string loneSurrogate(1, char16_t{0xD800});
    // The first objective sits at depth 5; the grammar check allows 64.
    static_assert(CJsonValue::kMaxDepth == 64);
    // Depth arithmetic for the nesting rows: the extra value starts at depth 5, so Nested(59)
    // reaches 5 + 59 = 64, the grammar's limit, and Nested(60) reaches 65 and is refused.
    // Nested(50) stays shallow enough for the quick check to decide.
    struct Case {
        const char* name;
        std::u16string text;
        bool accepted;
        EQuick quick;
    } const cases[] = {
        {"smallest good document", good, true, EQuick::Decides},
        {"white space everywhere",
         u" \n{ \"match_id\" :\t\"1-5\" , \"maps\" : [ { \"type\" : \"Center\" , "
         u"\"objectives\" : [ { \"id\" : 9 } ] } ] }\r\n",
         true, EQuick::Decides},
        {"non-ASCII text", WithObjectiveExtra(u",\"owner_guild\":\"Ærøskøbing 𝄞 ☃\""), true,
         EQuick::Decides},
        {"escaped id",
         u"{\"match_id\":\"1\\u002d5\",\"maps\":[{\"type\":\"Center\",\"objectives\":"
         u"[{\"id\":9}]}]}",
         true, EQuick::LeavesIt},
        {"escaped member name",
         u"{\"match\\u005fid\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":"
         u"[{\"id\":9}]}]}",
         true, EQuick::LeavesIt},
        {"escaped lone surrogate", WithObjectiveExtra(u",\"x\":\"\\ud800\""), true,
         EQuick::LeavesIt},
        {"lone surrogate", WithObjectiveExtra(u",\"x\":\"" + loneSurrogate + u"\""), true,
         EQuick::LeavesIt},
        {"control character in a string", WithObjectiveExtra(u",\"x\":\"a\tb\""), false,
         EQuick::LeavesIt},
        {"byte-order mark", u"\uFEFF" + good, false, EQuick::LeavesIt},
        {"huge integer", WithObjectiveExtra(u",\"x\":123456789012345678901234567890"), true,
         EQuick::Either},
        {"huge exponent", WithObjectiveExtra(u",\"x\":1e999"), true, EQuick::Either},
        {"deep nesting", WithObjectiveExtra(u",\"x\":" + Nested(50, u"1")), true, EQuick::Decides},
        {"nesting at the limit", WithObjectiveExtra(u",\"x\":" + Nested(59, u"1")), true,
         EQuick::LeavesIt},
        {"nesting over the limit", WithObjectiveExtra(u",\"x\":" + Nested(60, u"1")), false,
         EQuick::LeavesIt},
        {"first match id counts",
         u"{\"match_id\":\"1-5\",\"match_id\":\"1-6\",\"maps\":[{\"type\":\"Center\","
         u"\"objectives\":[{\"id\":9}]}]}",
         true, EQuick::Decides},
        {"first maps counts",
         u"{\"match_id\":\"1-5\",\"maps\":[],\"maps\":[{\"type\":\"Center\","
         u"\"objectives\":[{\"id\":9}]}]}",
         false, EQuick::Decides},
        {"type not a string",
         u"{\"match_id\":\"1-5\",\"maps\":[{\"type\":1,\"objectives\":[{\"id\":9}]}]}", false,
         EQuick::Decides},
        {"objectives not an array",
         u"{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":"
         u"{\"id\":9}}]}",
         false, EQuick::Decides},
        {"objective without id",
         u"{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":"
         u"[{\"owner\":\"Red\"}]}]}",
         false, EQuick::Decides},
        {"one map without objectives",
         u"{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":"
         u"[{\"id\":9}]},{\"type\":\"RedHome\"}]}",
         false, EQuick::Decides},
        {"one map with no objective",
         u"{\"match_id\":\"1-5\",\"maps\":[{\"type\":\"Center\",\"objectives\":"
         u"[{\"id\":9}]},{\"type\":\"RedHome\",\"objectives\":[]}]}",
         true, EQuick::Decides},
        {"a top-level array", u"[" + good + u"]", false, EQuick::Decides},
        {"trailing comma", WithObjectiveExtra(u","), false, EQuick::LeavesIt},
        {"text after the document", good + u"x", false, EQuick::LeavesIt},
        {"two documents", good + good, false, EQuick::LeavesIt},
        {"empty", u"", false, EQuick::LeavesIt},
    };
    // One check for every case, as the worker keeps one from poll to poll.
    CMatchDetailsQuickCheck check;
    // The one check object serves every row, so nothing Decide keeps from one text may change its
    // answer on the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto quick = check.Decide(c.text, u"1-5");
        EXPECT_EQ(CMatchDetailsReader::IsMatchDetailsByGrammar(c.text, u"1-5"), c.accepted);
        EXPECT_EQ(CMatchDetailsReader::IsMatchDetails(c.text, u"1-5"), c.accepted);
        // The Either rows, the huge numbers, check the quick answer only when one is given.
        if (c.quick != EQuick::Either) {
            EXPECT_EQ(quick.has_value(), c.quick == EQuick::Decides);
        }
        if (quick) {
            EXPECT_EQ(*quick, c.accepted);
        }
    }
}

// Every recorded answer is read once, by simdjson, for its own match and another.
TEST(MatchDetailsQuickCheck, DecidesEveryRecordedDocument) {
    for (const std::string name :
         {"match_details-01.json", "match_details-02.json", "match_details-03.json",
          "match_details-04.json", "match_details-05.json", "match_details-06.json",
          "match_details-10.json", "match_details-11.json", "error-match_details-01.json"}) {
        SCOPED_TRACE(name);
        // Fixtures are bytes, and decoding them to UTF-16 gives the text form both checks take.
        const std::u16string text = CUtf8Decoder::Decode(test::ReadFixture(name));
        // Three ids per document with a fresh check each time, so the quick answer must match the
        // grammar whether or not the id fits.
        for (const std::u16string id : {u"1-5", u"2-3", u"1-1"}) {
            const auto quick = CMatchDetailsQuickCheck().Decide(text, id);
            // A recorded document must be decided by the quick path, never handed back to the
            // grammar.
            ASSERT_TRUE(quick.has_value());
            EXPECT_EQ(*quick, CMatchDetailsReader::IsMatchDetailsByGrammar(text, id));
        }
    }
}

} // namespace
} // namespace velmora
