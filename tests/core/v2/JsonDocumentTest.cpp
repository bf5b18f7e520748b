#include "core/v2/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// What a document from outside is taken as: refused whole when too long or
// not JSON; one entry is the entry itself or the only one of an array.
TEST(JsonDocumentTest, ParsesWithinItsLimitAndHandsOutArrayOrSingleEntry) {
    struct CCase {
        std::string text;
        bool parses;
        bool isArray;
        bool hasSingle;
        const char* singleKind; // "object", "number" or "" when none
    };
    const CCase cases[] = {
        {R"({"id":1})", true, false, true, "object"},
        {R"([{"id":1}])", true, true, true, "object"},
        {R"([{"id":1},{"id":2}])", true, true, false, ""},
        {"[]", true, true, false, ""},
        {"7", true, false, true, "number"},
        {R"({"id":)", false, false, false, ""},
        {"<html>login</html>", false, false, false, ""},
        {"", false, false, false, ""},
        // Over the 32-byte limit of this document, even though it is JSON.
        {R"({"name":"a name longer than the limit"})", false, false, false, ""},
    };
    for (const CCase& c : cases) {
        CJsonDocument document(32);
        ASSERT_EQ(document.Parse(c.text), c.parses) << c.text;
        if (!c.parses) {
            continue;
        }
        simdjson::dom::array array;
        EXPECT_EQ(document.AsArray(array), c.isArray) << c.text;
        simdjson::dom::element single;
        ASSERT_EQ(document.AsSingle(single), c.hasSingle) << c.text;
        if (c.hasSingle) {
            EXPECT_EQ(single.is_object(), std::string(c.singleKind) == "object") << c.text;
            EXPECT_EQ(single.is_number(), std::string(c.singleKind) == "number") << c.text;
        }
    }
}

} // namespace
} // namespace velmora
