#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora::inspect {

// A small streaming JSON writer: values are written in the order they come;
// commas between members and items are placed automatically.
class CJson {
public:
    explicit CJson(std::ostream& out) : out_(out) {}

    CJson& BeginObject();
    CJson& EndObject();
    CJson& BeginArray();
    CJson& EndArray();
    CJson& Key(std::string_view key);
    CJson& Value(std::int64_t value);
    CJson& Value(int value) { return Value(static_cast<std::int64_t>(value)); }
    // Ten significant digits.
    CJson& Value(double value);
    // The shortest text that reads back as the same number; null when not finite.
    CJson& ExactValue(double value);
    CJson& ExactValue(float value);
    CJson& Value(bool value);
    CJson& Value(std::string_view utf8);
    CJson& Value(const char* utf8) { return Value(std::string_view(utf8)); }
    CJson& Value(std::u16string_view text);
    CJson& Null();

    static std::string Escape(std::string_view utf8);

private:
    void Separate();
    template <typename T> CJson& Shortest(T value);

    std::ostream& out_;
    bool needComma_ = false;
    bool afterKey_ = false;
};

} // namespace velmora::inspect
