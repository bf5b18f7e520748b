/*
 * Reads and writes the used fields of the position block as little-endian 32-bit words at fixed
 * offsets, whatever the host's byte order. Read returns none and Write does nothing for a span
 * shorter than kSize.
 */
#include "core/map/PositionBlock.h"

#include <bit>

namespace velmora {

namespace {

// Byte offset+i lands in bits 8i and up, so the bytes 01 02 00 00 give 0x0201. The caller keeps
// offset+4 within the span.
std::uint32_t ReadWord(std::span<const std::byte> block, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        word |= std::to_integer<std::uint32_t>(block[offset + i]) << (8 * i);
    }
    return word;
}

void WriteWord(std::span<std::byte> block, std::size_t offset, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i) {
        block[offset + i] = static_cast<std::byte>((word >> (8 * i)) & 0xFF);
    }
}

} // namespace

std::optional<CLinkPosition> CPositionBlock::Read(std::span<const std::byte> block) {
    // This one check covers every offset below, the largest being kMapIdOffset + 4, well under
    // kSize.
    if (block.size() < kSize) {
        return std::nullopt;
    }
    CLinkPosition position;
    // bit_cast reuses the word's bits as the float; nothing is converted numerically.
    position.x = std::bit_cast<float>(ReadWord(block, kAvatarXOffset));
    position.z = std::bit_cast<float>(ReadWord(block, kAvatarZOffset));
    position.mapId = ReadWord(block, kMapIdOffset);
    return position;
}

void CPositionBlock::Write(std::span<std::byte> block, const CLinkPosition& position) {
    if (block.size() < kSize) {
        return;
    }
    WriteWord(block, kAvatarXOffset, std::bit_cast<std::uint32_t>(position.x));
    WriteWord(block, kAvatarZOffset, std::bit_cast<std::uint32_t>(position.z));
    WriteWord(block, kMapIdOffset, position.mapId);
}

} // namespace velmora
