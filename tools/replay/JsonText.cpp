/*
 * Writes JSON text through chained calls, keeping one CLevel for each open object or array so
 * commas go in by themselves. BeforeValue runs before every key and value. Right after a key it
 * writes nothing; at top level it writes nothing; otherwise it writes a comma once the level holds
 * an item. Callers must pair each Begin with its End and put a Key before each object member.
 * UtcTimeText formats epoch seconds as UTC text.
 */
#include "JsonText.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace velmora::replay {

void CJsonText::BeforeValue() {
    // The value after a key clears the flag, so no comma is written between a key and its value.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        return;
    }
    auto& level = levels_.back();
    // In objects the comma is written before each key after the first, and the line feed goes only
    // between array items.
    if (!level.empty) {
        text_ += ',';
        if (level.isArray && arrayLineBreaks_) {
            text_ += '\n';
        }
    }
    level.empty = false;
}

CJsonText& CJsonText::BeginObject() {
    BeforeValue();
    text_ += '{';
    levels_.push_back({false, true});
    return *this;
}

CJsonText& CJsonText::EndObject() {
    text_ += '}';
    levels_.pop_back();
    return *this;
}

CJsonText& CJsonText::BeginArray() {
    BeforeValue();
    text_ += '[';
    levels_.push_back({true, true});
    return *this;
}

CJsonText& CJsonText::EndArray() {
    text_ += ']';
    levels_.pop_back();
    return *this;
}

CJsonText& CJsonText::Key(std::string_view key) {
    BeforeValue();
    WriteQuoted(key);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

CJsonText& CJsonText::String(std::string_view utf8) {
    BeforeValue();
    WriteQuoted(utf8);
    return *this;
}

void CJsonText::WriteQuoted(std::string_view utf8) {
    text_ += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

CJsonText& CJsonText::Int(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

CJsonText& CJsonText::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

CJsonText& CJsonText::Number(double value) {
    BeforeValue();
    // JSON has no literal for NaN or infinity, so these are written as 0.
    if (!std::isfinite(value)) {
        value = 0;
    }
    char buffer[32];
    // %.6g prints 0.123456789 as 0.123457 and 1234567 as 1.23457e+06.
    std::snprintf(buffer, sizeof(buffer), "%.6g", value);
    text_ += buffer;
    return *this;
}

std::string UtcTimeText(std::int64_t secondsSince1970) {
    const auto seconds = static_cast<std::time_t>(secondsSince1970);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    // strftime returns 0 if the text does not fit, which would give an empty string.
    const std::size_t length = std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, length);
}

} // namespace velmora::replay
