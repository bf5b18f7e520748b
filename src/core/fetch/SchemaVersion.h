#pragma once

#include <string_view>

namespace velmora {

// The current web service answers in the shape of the schema version its
// client names in a request header; Velmora reads the shape of this version.
class CSchemaVersion {
public:
    static constexpr std::string_view kHeaderName = "X-Schema-Version";
    static constexpr std::string_view kVersion = "2024-07-20T01:00:00.000Z";
    // "X-Schema-Version: 2024-07-20T01:00:00.000Z"
    static constexpr std::string_view kHeaderLine = "X-Schema-Version: 2024-07-20T01:00:00.000Z";

    // The address asks the current web service: its path (before any query
    // or fragment) has a "v2" segment.
    static bool AppliesTo(std::string_view url);
};

} // namespace velmora
