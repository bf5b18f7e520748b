#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace velmora::test {

// Writes a PNG with transparency; pixel(x, y) gives 0xAARRGGBB.
void WriteRgbaPng(const std::filesystem::path& path, int width, int height,
                  const std::function<std::uint32_t(int, int)>& pixel);

// A small emblem layer set below folder: background 1 bright on its left
// half, foreground 2 a square in the middle (64..191) with its primary mask
// on the left half and its secondary mask on the right half.
void WriteTestLayers(const std::filesystem::path& folder);

} // namespace velmora::test
