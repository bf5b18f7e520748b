#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::replay {

// Writes compact JSON the way the game's service sends it: no white space
// between tokens, except a line feed after each comma between array items
// (when arrayLineBreaks is on).
class CJsonText {
public:
    explicit CJsonText(bool arrayLineBreaks = true) : arrayLineBreaks_(arrayLineBreaks) {}

    CJsonText& BeginObject();
    CJsonText& EndObject();
    CJsonText& BeginArray();
    CJsonText& EndArray();
    CJsonText& Key(std::string_view key);
    CJsonText& String(std::string_view utf8);
    CJsonText& Int(std::int64_t value);
    CJsonText& Null();
    // Up to six significant digits, as the service writes its fractions.
    CJsonText& Number(double value);

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    void BeforeValue();
    void WriteQuoted(std::string_view utf8);

    struct CLevel {
        bool isArray;
        bool empty;
    };
    std::string text_;
    std::vector<CLevel> levels_;
    bool afterKey_ = false;
    bool arrayLineBreaks_;
};

// A time as the current service writes it: "2025-04-18T11:01:25Z" (UTC).
std::string UtcTimeText(std::int64_t secondsSince1970);

} // namespace velmora::replay
