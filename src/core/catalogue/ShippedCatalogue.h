#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// The objective data files as they shipped, built into the program so that a
// damaged copy beside the executable never leaves the lists blank.
class CShippedCatalogue {
public:
    // The bytes of a shipped data file by its name, e.g. "WvW Location IDs.txt".
    static std::optional<std::string_view> File(std::string_view name);
};

} // namespace velmora
