#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// The whole content of a file, or nothing when it cannot be read or is larger
// than maxBytes (outside files are never trusted to be small).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Writes the bytes to a temporary file beside path and renames it into place,
// so a reader never meets half a file. Creates missing folders. False on error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace velmora
