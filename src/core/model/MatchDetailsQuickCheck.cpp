#include "core/model/MatchDetailsQuickCheck.h"

#include "core/text/JsonValue.h"

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <string>

namespace velmora {

namespace {

// Below the grammar check's limit whichever way simdjson counts the outermost
// level, so a text deeper than that limit is never accepted here.
constexpr std::size_t kQuickMaxDepth = CJsonValue::kMaxDepth - 1;
// At most three UTF-8 bytes per UTF-16 unit (four per surrogate pair).
constexpr std::size_t kUtf8PerUnit = 3;

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

#if defined(__SSE2__)
constexpr std::size_t kAsciiBlock = 8;

// Copies a block of eight ASCII units without a backslash as bytes; false,
// copying nothing, when the block holds any other unit.
bool CopyAsciiBlock(const char16_t* in, char* out) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i zero = _mm_setzero_si128();
    const __m128i high = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80)));
    const __m128i backslash = _mm_cmpeq_epi16(units, _mm_set1_epi16(u'\\'));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, zero)) != 0xFFFF ||
        _mm_movemask_epi8(backslash) != 0) {
        return false;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
    return true;
}
#endif

// The UTF-8 of text into out, with simdjson's padding after it; false when
// text holds a backslash, a byte-order mark or a lone surrogate.
bool PlainUtf8(std::u16string_view text, std::string& out, std::size_t& length) {
    const std::size_t needed = text.size() * kUtf8PerUnit + simdjson::SIMDJSON_PADDING;
    if (out.size() < needed) {
        out.resize(needed);
    }
    char* o = out.data();
    std::size_t i = 0;
    while (i < text.size()) {
#if defined(__SSE2__)
        if (i + kAsciiBlock <= text.size() && CopyAsciiBlock(text.data() + i, o)) {
            i += kAsciiBlock;
            o += kAsciiBlock;
            continue;
        }
#endif
        const char16_t c = text[i++];
        if (c < 0x80) {
            if (c == u'\\') {
                return false;
            }
            *o++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *o++ = static_cast<char>(0xC0 | (c >> 6));
            *o++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (IsSurrogate(c)) {
            if (IsLowSurrogate(c) || i == text.size() || !IsLowSurrogate(text[i])) {
                return false;
            }
            const char32_t point = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                                   (static_cast<char32_t>(text[i++]) - 0xDC00);
            *o++ = static_cast<char>(0xF0 | (point >> 18));
            *o++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (point & 0x3F));
        } else if (c == 0xFEFF) {
            return false;
        } else {
            *o++ = static_cast<char>(0xE0 | (c >> 12));
            *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    length = static_cast<std::size_t>(o - out.data());
    return true;
}

// The first member of object named name, as the grammar check's walk finds it.
std::optional<simdjson::dom::element> FirstMember(const simdjson::dom::object& object,
                                                  std::string_view name) {
    for (const auto member : object) {
        if (member.key == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

// The same shape the grammar check asks for: the first member is the match's
// id; the first "maps" is a non-empty array of maps, each with a string type
// and an array of objectives, each an object with an id; one objective at least.
bool HasShape(const simdjson::dom::element& top, std::string_view matchId) {
    simdjson::dom::object object;
    if (top.get(object) != simdjson::SUCCESS || object.begin() == object.end() ||
        object.begin().key() != "match_id") {
        return false;
    }
    const auto id = FirstMember(object, "match_id");
    std::string_view idText;
    if (!id || id->get(idText) != simdjson::SUCCESS || idText != matchId) {
        return false;
    }
    const auto mapsMember = FirstMember(object, "maps");
    simdjson::dom::array maps;
    if (!mapsMember || mapsMember->get(maps) != simdjson::SUCCESS || maps.begin() == maps.end()) {
        return false;
    }
    std::size_t objectives = 0;
    for (const simdjson::dom::element map : maps) {
        simdjson::dom::object mapObject;
        if (map.get(mapObject) != simdjson::SUCCESS) {
            return false;
        }
        const auto type = FirstMember(mapObject, "type");
        const auto listMember = FirstMember(mapObject, "objectives");
        simdjson::dom::array list;
        if (!type || !type->is_string() || !listMember ||
            listMember->get(list) != simdjson::SUCCESS) {
            return false;
        }
        for (const simdjson::dom::element objective : list) {
            ++objectives;
            simdjson::dom::object objectiveObject;
            if (objective.get(objectiveObject) != simdjson::SUCCESS ||
                !FirstMember(objectiveObject, "id")) {
                return false;
            }
        }
    }
    return objectives > 0;
}

} // namespace

struct CMatchDetailsQuickCheck::CState {
    simdjson::dom::parser parser;
    std::string text;
    std::string matchId;
};

CMatchDetailsQuickCheck::CMatchDetailsQuickCheck() : state_(std::make_unique<CState>()) {}

CMatchDetailsQuickCheck::~CMatchDetailsQuickCheck() = default;
CMatchDetailsQuickCheck::CMatchDetailsQuickCheck(CMatchDetailsQuickCheck&&) noexcept = default;
CMatchDetailsQuickCheck&
CMatchDetailsQuickCheck::operator=(CMatchDetailsQuickCheck&&) noexcept = default;

std::optional<bool> CMatchDetailsQuickCheck::Decide(std::u16string_view text,
                                                    std::u16string_view matchId) {
    std::size_t length = 0;
    std::size_t idLength = 0;
    if (!PlainUtf8(text, state_->text, length) || !PlainUtf8(matchId, state_->matchId, idLength) ||
        length == 0) {
        return std::nullopt;
    }
    simdjson::dom::parser& parser = state_->parser;
    if (parser.capacity() < length || parser.max_depth() != kQuickMaxDepth) {
        if (parser.allocate(length, kQuickMaxDepth) != simdjson::SUCCESS) {
            return std::nullopt;
        }
    }
    simdjson::dom::element top;
    if (parser.parse(state_->text.data(), length, false).get(top) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return HasShape(top, std::string_view(state_->matchId.data(), idLength));
}

} // namespace velmora
