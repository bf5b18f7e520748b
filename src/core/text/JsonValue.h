#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

// A checked look at a JSON text. Parse checks the whole text against the JSON
// grammar (nesting bounded, nothing allocated) and hands out the top value;
// values are spans of the checked text that can be walked further. The text
// must outlive every value taken from it.
//
// The readers keep reading documents by position; this only decides whether
// an answer is a complete document of the expected shape before they do.
class CJsonValue {
public:
    enum class EKind : std::uint8_t { None, Object, Array, String, Number, Literal };

    // Deeper nesting than this is refused (no service document comes near).
    static constexpr int kMaxDepth = 64;

    CJsonValue() = default;

    // The value of the whole text, or a None value when the text is not one
    // complete JSON value with nothing but white space around it.
    static CJsonValue Parse(std::u16string_view text);

    EKind Kind() const { return kind_; }
    bool IsNone() const { return kind_ == EKind::None; }
    bool IsObject() const { return kind_ == EKind::Object; }
    bool IsArray() const { return kind_ == EKind::Array; }
    bool IsString() const { return kind_ == EKind::String; }
    bool IsNumber() const { return kind_ == EKind::Number; }
    // The value as written, quotes and brackets included.
    std::u16string_view Raw() const { return raw_; }

    // The members of an object in document order: fn(name, value) with the
    // name as written between its quotes; stops when fn returns false.
    template <typename Fn> void ForEachMember(Fn&& fn) const;
    // The elements of an array in document order; stops when fn returns false.
    template <typename Fn> void ForEachElement(Fn&& fn) const;

    // A non-empty array whose every element passes test(element).
    template <typename Fn> bool IsArrayOfSome(Fn&& test) const;
    // A non-empty object whose every member value passes test(value).
    template <typename Fn> bool IsObjectOfSome(Fn&& test) const;

    // The first member whose name is name (None when absent or not an object).
    CJsonValue Member(std::u16string_view name) const;
    // Name of the first member (empty when there is none).
    std::u16string_view FirstMemberName() const;
    // Number of elements of an array or members of an object.
    std::size_t Count() const;

    // A string value whose unescaped text equals expected; with
    // ignoreAsciiCase, A-Z and a-z compare equal.
    bool StringEquals(std::u16string_view expected, bool ignoreAsciiCase = false) const;
    // The same test on the raw text between the quotes of a string.
    static bool UnescapedEquals(std::u16string_view escaped, std::u16string_view expected,
                                bool ignoreAsciiCase = false);

private:
    CJsonValue(EKind kind, std::u16string_view raw) : kind_(kind), raw_(raw) {}

    // Walks the members or elements of a checked container: fn(name, value),
    // the name empty for array elements.
    template <typename Fn> void Walk(Fn&& fn) const;
    // Length of the checked value that starts at text[0], and its kind.
    static std::size_t SkipValue(std::u16string_view text, EKind& kind);
    static std::size_t SkipSpace(std::u16string_view text, std::size_t at);

    EKind kind_ = EKind::None;
    std::u16string_view raw_;
};

template <typename Fn> void CJsonValue::Walk(Fn&& fn) const {
    if (kind_ != EKind::Object && kind_ != EKind::Array) {
        return;
    }
    const bool object = kind_ == EKind::Object;
    const std::u16string_view inner = raw_.substr(1, raw_.size() - 2);
    std::size_t at = SkipSpace(inner, 0);
    while (at < inner.size()) {
        std::u16string_view name;
        if (object) {
            EKind nameKind = EKind::None;
            const std::size_t length = SkipValue(inner.substr(at), nameKind);
            name = inner.substr(at + 1, length - 2);
            at = SkipSpace(inner, at + length) + 1; // the colon
            at = SkipSpace(inner, at);
        }
        EKind kind = EKind::None;
        const std::size_t length = SkipValue(inner.substr(at), kind);
        if (!fn(name, CJsonValue(kind, inner.substr(at, length)))) {
            return;
        }
        at = SkipSpace(inner, at + length);
        if (at < inner.size()) {
            at = SkipSpace(inner, at + 1); // the comma
        }
    }
}

template <typename Fn> void CJsonValue::ForEachMember(Fn&& fn) const {
    if (kind_ == EKind::Object) {
        Walk(fn);
    }
}

template <typename Fn> void CJsonValue::ForEachElement(Fn&& fn) const {
    if (kind_ == EKind::Array) {
        Walk([&fn](std::u16string_view, const CJsonValue& value) { return fn(value); });
    }
}

template <typename Fn> bool CJsonValue::IsArrayOfSome(Fn&& test) const {
    bool all = IsArray();
    std::size_t count = 0;
    ForEachElement([&](const CJsonValue& element) {
        ++count;
        all = test(element);
        return all;
    });
    return all && count > 0;
}

template <typename Fn> bool CJsonValue::IsObjectOfSome(Fn&& test) const {
    bool all = IsObject();
    std::size_t count = 0;
    ForEachMember([&](std::u16string_view, const CJsonValue& value) {
        ++count;
        all = test(value);
        return all;
    });
    return all && count > 0;
}

} // namespace velmora
