#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// Which version of the game's web service Velmora talks to: the original one
// (v1, switched off by the game but still served by recordings and the
// simulated service) or the current one (v2, the default).
enum class EServiceProtocol { V1, V2 };

// "v1" or "v2" (any case, surrounding spaces ignored); nothing for any other text.
std::optional<EServiceProtocol> ParseServiceProtocol(std::u16string_view text);
std::optional<EServiceProtocol> ParseServiceProtocol(std::string_view text);
// "v1" or "v2", as stored in the settings.
std::u16string_view ServiceProtocolName(EServiceProtocol protocol);

} // namespace velmora
