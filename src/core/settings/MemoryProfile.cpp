/*
 * Keeps profile values in a map keyed by section and key; a read gives the fallback when the pair
 * is absent or was written as the other kind, and a write replaces whatever was there.
 */
#include "core/settings/MemoryProfile.h"

namespace velmora {

std::optional<CMemoryProfile::Value> CMemoryProfile::Find(std::u16string_view section,
                                                          std::u16string_view key) const {
    // Owning strings are built for the lookup because the map's key is a pair of u16string.
    const auto found = values_.find({std::u16string(section), std::u16string(key)});
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

int CMemoryProfile::GetInt(std::u16string_view section, std::u16string_view key,
                           int fallback) const {
    const auto value = Find(section, key);
    // A value stored as text is not parsed: after SetString("General", "Sound", u"2"), GetInt
    // gives the fallback, not 2.
    if (!value || !std::holds_alternative<int>(*value)) {
        return fallback;
    }
    return std::get<int>(*value);
}

std::u16string CMemoryProfile::GetString(std::u16string_view section, std::u16string_view key,
                                         std::u16string_view fallback) const {
    const auto value = Find(section, key);
    if (!value || !std::holds_alternative<std::u16string>(*value)) {
        return std::u16string(fallback);
    }
    return std::get<std::u16string>(*value);
}

void CMemoryProfile::SetInt(std::u16string_view section, std::u16string_view key, int value) {
    // operator[] inserts or overwrites, so a later SetInt on a key that held text changes its kind
    // to int.
    values_[{std::u16string(section), std::u16string(key)}] = value;
}

void CMemoryProfile::SetString(std::u16string_view section, std::u16string_view key,
                               std::u16string_view value) {
    values_[{std::u16string(section), std::u16string(key)}] = std::u16string(value);
}

} // namespace velmora
