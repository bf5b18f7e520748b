/*
 * Finds the program's folder and the shipped data folder, and reads document files as UTF-8 text
 * for the subcommands, reporting failures on std::cerr.
 */
#include "InputFiles.h"

#include "core/files/DataFolder.h"
#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"

#include <iostream>

namespace velmora::inspect {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // /proc/self/exe links to the running executable on Linux; when it cannot be read, the current
    // directory is used instead.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path DataFolder() {
    const std::filesystem::path program = ProgramFolder();
    if (auto found = CDataFolder::Find(program)) {
        return *found;
    }
    // The program's folder is still returned, so callers carry on with it.
    std::cerr << "velmora-inspect: " << CDataFolder::NotFoundMessage(program) << '\n';
    return program;
}

std::optional<std::u16string> ReadDocumentText(const std::string& command, const std::string& path,
                                               std::size_t maxBytes) {
    const auto bytes = ReadFileBytes(path, maxBytes);
    if (!bytes) {
        std::cerr << "velmora-inspect " << command << ": cannot read '" << path
                  << "' (missing, unreadable or larger than " << (maxBytes >> 10) << " KiB)\n";
        return std::nullopt;
    }
    return CUtf8Decoder::Decode(*bytes);
}

} // namespace velmora::inspect
