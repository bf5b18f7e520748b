#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A per-user store of named values, grouped in sections. Reading a value
// that is absent or unreadable gives the fallback.
class IProfile {
public:
    virtual ~IProfile() = default;
    virtual int GetInt(std::u16string_view section, std::u16string_view key,
                       int fallback) const = 0;
    virtual std::u16string GetString(std::u16string_view section, std::u16string_view key,
                                     std::u16string_view fallback) const = 0;
    virtual void SetInt(std::u16string_view section, std::u16string_view key, int value) = 0;
    virtual void SetString(std::u16string_view section, std::u16string_view key,
                           std::u16string_view value) = 0;
};

} // namespace velmora
