#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora::inspect {

// The folder of velmora-inspect itself.
std::filesystem::path ProgramFolder();

// The folder of the shipped data files, sounds and emblem layers: beside the
// program in a build folder, else installed in ../share/velmora. When neither
// holds them, says so on std::cerr and gives the program's folder.
std::filesystem::path DataFolder();

// The text of a document file, decoded from UTF-8. On failure (missing,
// unreadable, larger than maxBytes) prints why on std::cerr, naming the
// command, and gives nothing.
std::optional<std::u16string> ReadDocumentText(const std::string& command, const std::string& path,
                                               std::size_t maxBytes);

} // namespace velmora::inspect
