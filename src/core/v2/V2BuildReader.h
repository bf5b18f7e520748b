#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The current web service's game build "/v2/build": {"id": 110146} (some
// recorders kept it as a one-element array).
class CV2BuildReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 4096;

    // The build id (above 0), or nothing when the document is not such a record.
    static std::optional<std::int64_t> ReadDocument(std::string_view utf8);
};

} // namespace velmora
