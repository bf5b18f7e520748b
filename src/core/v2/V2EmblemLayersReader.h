#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The addresses of an emblem part's layer pictures, in the order the service
// lists them.
struct CEmblemPartLayers {
    int id = 0;
    std::vector<std::string> layers;
};

// The current web service's emblem parts "/v2/emblem/backgrounds?ids=..."
// and "/v2/emblem/foregrounds?ids=...".
class CV2EmblemLayersReader {
public:
    static constexpr std::size_t kMaxDocumentBytes = 1u << 20;
    // The service answers at most this many ids per request.
    static constexpr std::size_t kMaxParts = 200;
    static constexpr std::size_t kMaxLayersPerPart = 8;
    static constexpr std::size_t kMaxAddressBytes = 1024;

    // Every part (id above 0) with its layer addresses; nothing when the
    // document is not an array of such records or holds more than kMaxParts.
    static std::optional<std::vector<CEmblemPartLayers>> ReadDocument(std::string_view utf8);
};

} // namespace velmora
