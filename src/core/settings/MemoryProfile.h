/*
 * Implements IProfile with a map ordered by section, then key, each value an int or a text; Find
 * and Size show the raw contents for checks.
 */
#pragma once

#include "core/settings/Profile.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace velmora {

// A profile held in memory; values keep the kind they were written with.
class CMemoryProfile final : public IProfile {
public:
    using Value = std::variant<int, std::u16string>;

    int GetInt(std::u16string_view section, std::u16string_view key, int fallback) const override;
    std::u16string GetString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view fallback) const override;
    void SetInt(std::u16string_view section, std::u16string_view key, int value) override;
    void SetString(std::u16string_view section, std::u16string_view key,
                   std::u16string_view value) override;

    // Returns the stored variant itself, so a caller can see which kind was written; nullopt when
    // the pair is absent.
    std::optional<Value> Find(std::u16string_view section, std::u16string_view key) const;
    std::size_t Size() const { return values_.size(); }

private:
    std::map<std::pair<std::u16string, std::u16string>, Value> values_;
};

} // namespace velmora
