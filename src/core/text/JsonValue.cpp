/*
 * Validates JSON text with a recursive grammar check and, only if it passes, wraps the first value
 * as a CJsonValue of raw text and kind. SkipValue trusts that the text is complete, which is why
 * Parse checks before slicing. Member, FirstMemberName and Count scan the raw text again through
 * ForEachMember and Walk. Names are compared against their still-escaped text by UnescapedEquals,
 * without decoding them into a copy.
 */
#include "core/text/JsonValue.h"

#include "core/text/JsonString.h"

namespace velmora {

namespace {

// Only the four white space characters of JSON count; vertical tab and form feed do not.
bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Folds ASCII letters only, so case-insensitive comparisons still match all other characters
// exactly.
char16_t FoldAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Checks one JSON text against the grammar. Recursion is bounded by the
// nesting limit, so hostile nesting cannot exhaust the stack.
class CGrammarCheck {
public:
    explicit CGrammarCheck(std::u16string_view text) : text_(text) {}

    // The text must be one value with only white space around it; "1 2" fails at the second value.
    bool WholeText() {
        SkipSpace();
        if (!Value(0)) {
            return false;
        }
        SkipSpace();
        return at_ == text_.size();
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }
    char16_t Current() const { return text_[at_]; }

    void SkipSpace() {
        while (!AtEnd() && IsSpace(Current())) {
            ++at_;
        }
    }

    bool Expect(char16_t c) {
        if (AtEnd() || Current() != c) {
            return false;
        }
        ++at_;
        return true;
    }

    bool Value(int depth) {
        if (AtEnd()) {
            return false;
        }
        switch (Current()) {
        case u'{':
            return Object(depth + 1);
        case u'[':
            return Array(depth + 1);
        case u'"':
            return String();
        case u't':
            return Literal(u"true");
        case u'f':
            return Literal(u"false");
        case u'n':
            return Literal(u"null");
        default:
            return Number();
        }
    }

    // Depth is checked on entry: kMaxDepth nested containers pass and one more fails, which bounds
    // the recursion.
    bool Object(int depth) {
        if (depth > CJsonValue::kMaxDepth) {
            return false;
        }
        ++at_;
        SkipSpace();
        if (Expect(u'}')) {
            return true;
        }
        for (;;) {
            // Member names must be strings. The empty object was handled above, so a trailing
            // comma as in {"a":1,} fails here.
            if (AtEnd() || Current() != u'"' || !String()) {
                return false;
            }
            SkipSpace();
            if (!Expect(u':')) {
                return false;
            }
            SkipSpace();
            // Member values keep the object's depth; only a nested container adds one.
            if (!Value(depth)) {
                return false;
            }
            SkipSpace();
            if (Expect(u'}')) {
                return true;
            }
            if (!Expect(u',')) {
                return false;
            }
            SkipSpace();
        }
    }

    bool Array(int depth) {
        if (depth > CJsonValue::kMaxDepth) {
            return false;
        }
        ++at_;
        SkipSpace();
        if (Expect(u']')) {
            return true;
        }
        for (;;) {
            if (!Value(depth)) {
                return false;
            }
            SkipSpace();
            if (Expect(u']')) {
                return true;
            }
            if (!Expect(u',')) {
                return false;
            }
            SkipSpace();
        }
    }

    bool String() {
        ++at_; // the opening quote
        while (!AtEnd()) {
            const char16_t c = Current();
            ++at_;
            if (c == u'"') {
                return true;
            }
            // Raw control characters below 0x20 must be escaped inside strings.
            if (c < 0x20) {
                return false;
            }
            if (c == u'\\' && !Escape()) {
                return false;
            }
        }
        return false;
    }

    bool Escape() {
        if (AtEnd()) {
            return false;
        }
        const char16_t c = Current();
        ++at_;
        switch (c) {
        case u'"':
        case u'\\':
        case u'/':
        case u'b':
        case u'f':
        case u'n':
        case u'r':
        case u't':
            return true;
        case u'u':
            for (int i = 0; i < 4; ++i) {
                if (AtEnd() || JsonHexDigit(Current()) < 0) {
                    return false;
                }
                ++at_;
            }
            return true;
        default:
            return false;
        }
    }

    bool Digits() {
        const std::size_t start = at_;
        while (!AtEnd() && IsDigit(Current())) {
            ++at_;
        }
        return at_ > start;
    }

    // The minus is optional. After a leading 0 no integer digits are read, so in "01" the 1 is
    // left over and the enclosing check fails.
    bool Number() {
        Expect(u'-');
        if (Expect(u'0')) {
            // no further integer digits after a leading zero
        } else if (AtEnd() || Current() < u'1' || Current() > u'9' || !Digits()) {
            return false;
        }
        // A point needs at least one digit after it: "1." fails and "1.5" passes.
        if (Expect(u'.') && !Digits()) {
            return false;
        }
        // An exponent takes an optional sign and at least one digit: "1e" fails and "1e-3" passes.
        if (!AtEnd() && (Current() == u'e' || Current() == u'E')) {
            ++at_;
            if (!Expect(u'+')) {
                Expect(u'-');
            }
            if (!Digits()) {
                return false;
            }
        }
        return true;
    }

    // substr clips at the end of the text, so a cut-off "tru" fails. "trueX" passes here and fails
    // in the caller.
    bool Literal(std::u16string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    std::u16string_view text_;
    std::size_t at_ = 0;
};

// Chooses the kind from the first character alone; in checked text every other start is a number.
CJsonValue::EKind KindOf(char16_t first) {
    switch (first) {
    case u'{':
        return CJsonValue::EKind::Object;
    case u'[':
        return CJsonValue::EKind::Array;
    case u'"':
        return CJsonValue::EKind::String;
    case u't':
    case u'f':
    case u'n':
        return CJsonValue::EKind::Literal;
    default:
        return CJsonValue::EKind::Number;
    }
}

} // namespace

CJsonValue CJsonValue::Parse(std::u16string_view text) {
    CGrammarCheck check(text);
    if (!check.WholeText()) {
        return {};
    }
    // The length comes from the value itself, so leading and trailing white space are left out of
    // raw text.
    const std::size_t start = SkipSpace(text, 0);
    EKind kind = EKind::None;
    const std::size_t length = SkipValue(text.substr(start), kind);
    return CJsonValue(kind, text.substr(start, length));
}

std::size_t CJsonValue::SkipSpace(std::u16string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

// Only ever called on checked text, so every value is complete.
std::size_t CJsonValue::SkipValue(std::u16string_view text, EKind& kind) {
    kind = KindOf(text[0]);
    std::size_t at = 0;
    switch (kind) {
    case EKind::String:
        // No bounds checks are made here; the grammar check has already proven that the closing
        // quote exists.
        for (at = 1; text[at] != u'"'; ++at) {
            if (text[at] == u'\\') {
                ++at;
            }
        }
        return at + 1;
    case EKind::Object:
    case EKind::Array: {
        int depth = 0;
        // Strings are stepped over whole, so brackets inside them do not count. In [1,{"a":"]"}]
        // the depth returns to 0 only at the last bracket.
        for (at = 0;; ++at) {
            const char16_t c = text[at];
            if (c == u'"') {
                for (++at; text[at] != u'"'; ++at) {
                    if (text[at] == u'\\') {
                        ++at;
                    }
                }
            } else if (c == u'{' || c == u'[') {
                ++depth;
            } else if ((c == u'}' || c == u']') && --depth == 0) {
                return at + 1;
            }
        }
    }
    default:
        // Numbers and literals end at white space, a comma or a closer, or at the end of the text
        // for a lone scalar.
        while (at < text.size() && !IsSpace(text[at]) && text[at] != u',' && text[at] != u']' &&
               text[at] != u'}') {
            ++at;
        }
        return at;
    }
}

CJsonValue CJsonValue::Member(std::u16string_view name) const {
    CJsonValue found;
    // Returning false stops at the first match, so with duplicate names the first one wins; with
    // no match a default value is returned.
    ForEachMember([&](std::u16string_view member, const CJsonValue& value) {
        if (UnescapedEquals(member, name)) {
            found = value;
            return false;
        }
        return true;
    });
    return found;
}

std::u16string_view CJsonValue::FirstMemberName() const {
    std::u16string_view first;
    // Stops after the first member; the result is an empty view when ForEachMember reports no
    // member.
    ForEachMember([&](std::u16string_view member, const CJsonValue&) {
        first = member;
        return false;
    });
    return first;
}

std::size_t CJsonValue::Count() const {
    std::size_t count = 0;
    Walk([&](std::u16string_view, const CJsonValue&) {
        ++count;
        return true;
    });
    return count;
}

bool CJsonValue::StringEquals(std::u16string_view expected, bool ignoreAsciiCase) const {
    // A string's raw text includes both quotes, which the substr removes before the comparison.
    return kind_ == EKind::String &&
           UnescapedEquals(raw_.substr(1, raw_.size() - 2), expected, ignoreAsciiCase);
}

bool CJsonValue::UnescapedEquals(std::u16string_view escaped, std::u16string_view expected,
                                 bool ignoreAsciiCase) {
    std::size_t next = 0;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        char16_t unit = escaped[at];
        if (unit == u'\\' && at + 1 < escaped.size()) {
            const char16_t code = escaped[++at];
            switch (code) {
            case u'b':
                unit = u'\b';
                break;
            case u'f':
                unit = u'\f';
                break;
            case u'n':
                unit = u'\n';
                break;
            case u'r':
                unit = u'\r';
                break;
            case u't':
                unit = u'\t';
                break;
            case u'u': {
                int value = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = at + 1 < escaped.size() ? JsonHexDigit(escaped[at + 1]) : -1;
                    if (digit < 0) {
                        return false;
                    }
                    value = value * 16 + digit;
                    ++at;
                }
                unit = static_cast<char16_t>(value);
                break;
            }
            // Escaped quote, backslash, slash and any other escaped unit stand for the unit
            // itself.
            default:
                unit = code;
                break;
            }
        }
        // Decoded text longer than expected fails at once; the check after the loop rejects text
        // that is shorter.
        if (next >= expected.size()) {
            return false;
        }
        const char16_t wanted = expected[next++];
        if (ignoreAsciiCase ? FoldAscii(unit) != FoldAscii(wanted) : unit != wanted) {
            return false;
        }
    }
    return next == expected.size();
}

} // namespace velmora
