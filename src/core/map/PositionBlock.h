#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

// What the game publishes about the player: the avatar's position in metres
// (x east, z north; the height is not used) and the id of the map.
struct CLinkPosition {
    std::uint32_t mapId = 0;
    float x = 0.0f;
    float z = 0.0f;
};

// The shared block the game writes the player's position into (the layout of
// the positional-audio link). Only four fields are read; the rest is copied
// along unread.
class CPositionBlock {
public:
    static constexpr std::size_t kSize = 5460;
    static constexpr std::size_t kAvatarXOffset = 8;
    static constexpr std::size_t kAvatarZOffset = 16;
    // The game's context area starts at 1108; the map id is its eighth word.
    static constexpr std::size_t kMapIdOffset = 1136;

    using Bytes = std::array<std::byte, kSize>;

    // The fields of a copy of the block (little-endian); none when the copy
    // is shorter than the block.
    static std::optional<CLinkPosition> Read(std::span<const std::byte> block);
    // Writes the fields into a block (little-endian): the writer's side, for
    // tools and tests.
    static void Write(std::span<std::byte> block, const CLinkPosition& position);
};

} // namespace velmora
