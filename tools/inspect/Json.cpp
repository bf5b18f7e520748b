/*
 * Writes JSON straight to a stream, with two flags carrying state between calls. needComma_ is set
 * after each complete value and cleared when an object or array opens. afterKey_ marks that a key
 * was just written, so the next value takes no comma. Every value, Begin and Key call goes through
 * Separate first, but End calls do not, so an empty container prints as {} or []. Callers pair
 * each Key with one value and each Begin with its End, and the writer does not check this.
 */
#include "Json.h"

#include "core/text/TextOps.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velmora::inspect {

void CJson::Separate() {
    // A value right after its key takes no comma; clearing the flag gives the following member its
    // comma.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (needComma_) {
        out_ << ',';
    }
}

CJson& CJson::BeginObject() {
    Separate();
    out_ << '{';
    // The first member or item of a new container takes no comma.
    needComma_ = false;
    return *this;
}

CJson& CJson::EndObject() {
    out_ << '}';
    // The closed container is itself a value, so whatever follows it gets a comma.
    needComma_ = true;
    return *this;
}

CJson& CJson::BeginArray() {
    Separate();
    out_ << '[';
    needComma_ = false;
    return *this;
}

CJson& CJson::EndArray() {
    out_ << ']';
    needComma_ = true;
    return *this;
}

CJson& CJson::Key(std::string_view key) {
    Separate();
    out_ << '"' << Escape(key) << "\":";
    afterKey_ = true;
    return *this;
}

CJson& CJson::Value(std::int64_t value) {
    Separate();
    out_ << value;
    needComma_ = true;
    return *this;
}

CJson& CJson::Value(double value) {
    Separate();
    if (std::isfinite(value)) {
        char buffer[64];
        // %.10g gives ten significant digits; for example, 1.0/3 prints 0.3333333333.
        std::snprintf(buffer, sizeof buffer, "%.10g", value);
        out_ << buffer;
    } else {
        // NaN and infinities have no JSON form, so they become null.
        out_ << "null";
    }
    needComma_ = true;
    return *this;
}

CJson& CJson::ExactValue(double value) {
    return Shortest(value);
}

CJson& CJson::ExactValue(float value) {
    return Shortest(value);
}

template <typename T> CJson& CJson::Shortest(T value) {
    Separate();
    char buffer[64];
    // to_chars without a format gives the shortest text that reads back as the same value, and 64
    // chars hold any float or double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (std::isfinite(value) && result.ec == std::errc()) {
        out_.write(buffer, result.ptr - buffer);
    } else {
        out_ << "null";
    }
    needComma_ = true;
    return *this;
}

CJson& CJson::Value(bool value) {
    Separate();
    out_ << (value ? "true" : "false");
    needComma_ = true;
    return *this;
}

CJson& CJson::Value(std::string_view utf8) {
    Separate();
    out_ << '"' << Escape(utf8) << '"';
    needComma_ = true;
    return *this;
}

CJson& CJson::Value(std::u16string_view text) {
    // UTF-16 text is converted to UTF-8 before escaping.
    return Value(std::string_view(ToUtf8(text)));
}

CJson& CJson::Null() {
    Separate();
    out_ << "null";
    needComma_ = true;
    return *this;
}

std::string CJson::Escape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    for (char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out;
}

} // namespace velmora::inspect
