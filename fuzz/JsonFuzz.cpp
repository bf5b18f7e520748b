// The JSON grammar check against an independent parser, and a walk over
// every value of what it accepts (the walk trusts the checked text).
#include "FuzzText.h"

#include "core/text/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using velmora::CJsonValue;

std::size_t Walk(const CJsonValue& value, int depth) {
    velmora::fuzz::Require(depth <= CJsonValue::kMaxDepth + 1);
    std::size_t seen = 1;
    value.ForEachMember([&](std::u16string_view name, const CJsonValue& member) {
        CJsonValue::UnescapedEquals(name, u"id");
        seen += Walk(member, depth + 1);
        return true;
    });
    value.ForEachElement([&](const CJsonValue& element) {
        seen += Walk(element, depth + 1);
        return true;
    });
    value.StringEquals(u"1-5", true);
    velmora::fuzz::Require(!value.Raw().empty());
    return seen;
}

// Deepest nesting of brackets outside strings.
int Nesting(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = velmora::fuzz::DecodedText(data, size);
    const CJsonValue top = CJsonValue::Parse(text);
    if (!top.IsNone()) {
        Walk(top, 0);
    }
    // Plain ASCII without zero bytes decodes to itself: both parsers must agree
    // (apart from nesting beyond the limit, which only ours refuses).
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char c : bytes) {
        if (c <= 0 || static_cast<unsigned char>(c) >= 0x80) {
            return 0;
        }
    }
    // The other parser stops at a number too large for a double or at a lone
    // surrogate escape, both grammatical: it cannot judge the rest then.
    bool accepted = true;
    try {
        (void)nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::parse_error& error) {
        if (std::string_view(error.what()).find("surrogate") != std::string_view::npos) {
            return 0;
        }
        accepted = false;
    } catch (const nlohmann::json::out_of_range&) {
        return 0;
    }
    if (Nesting(bytes) <= CJsonValue::kMaxDepth) {
        velmora::fuzz::Require(accepted == !top.IsNone());
    } else {
        velmora::fuzz::Require(top.IsNone());
    }
    return 0;
}
