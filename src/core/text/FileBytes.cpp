/*
 * Reads a whole file as binary with a size cap, and writes a file through a temporary file in the
 * same folder that is then renamed over the target.
 */
#include "core/text/FileBytes.h"

#include "core/files/TemporaryFiles.h"

#include <fstream>

namespace velmora {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    while (file) {
        file.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(file.gcount());
        // The check comes before appending, so the string never grows past maxBytes; a file of
        // exactly maxBytes is still read.
        if (bytes.size() + got > maxBytes) {
            return std::nullopt;
        }
        bytes.append(buffer, got);
    }
    // The last read meets end of file and sets failbit, which ends the loop normally; only badbit
    // counts as a read error.
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    const std::filesystem::path temporary = CTemporaryFiles::NameFor(path);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            return false;
        }
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        if (!file) {
            file.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // The rename replaces an existing file at path. On failure the temporary file is removed, so
    // none is left behind.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace velmora
