/*
 * Names temporary files with the mark, the process id and a counter, recognises such names, and
 * removes old ones. RemoveLeftovers works out a cutoff from now, RemoveIn walks the folder and one
 * level of its subfolders, and IsOldFileOfOurs picks the files to delete by type, name and write
 * time.
 */
#include "core/files/TemporaryFiles.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace velmora {

namespace {

bool IsOldFileOfOurs(const std::filesystem::directory_entry& entry,
                     std::filesystem::file_time_type before) {
    std::error_code error;
    // is_regular_file follows links, so the separate symlink test stops links to files from being
    // removed.
    if (!entry.is_regular_file(error) || entry.is_symlink(error) ||
        !CTemporaryFiles::IsTemporaryName(entry.path())) {
        return false;
    }
    const auto written = entry.last_write_time(error);
    // A file whose write time cannot be read is kept.
    return !error && written < before;
}

int RemoveIn(const std::filesystem::path& folder, std::filesystem::file_time_type before,
             bool descend) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        // A folder that cannot be opened removes nothing.
        return 0;
    }
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        std::error_code ignored;
        if (descend && entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
            // The recursive call passes false, so only direct subfolders are searched.
            removed += RemoveIn(entry.path(), before, false);
        } else if (IsOldFileOfOurs(entry, before) &&
                   std::filesystem::remove(entry.path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace

std::filesystem::path CTemporaryFiles::NameFor(const std::filesystem::path& path) {
    // The counter is atomic, so threads writing at the same time still get distinct numbers, and
    // the pid keeps processes apart.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    temporary += std::string(kMark) + std::to_string(getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

bool CTemporaryFiles::IsTemporaryName(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto mark = name.rfind(kMark);
    // A mark at the very start leaves no name for the file that the temporary one becomes.
    if (mark == std::string::npos || mark == 0) {
        return false;
    }
    // "<pid>-<n>" after the mark, nothing else.
    const std::string rest = name.substr(mark + kMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) {
        return false;
    }
    // Every character except the first dash must be a digit, so a second dash fails:
    // "a.json.velmora-tmp-4211-3" passes and "a.json.velmora-tmp-42-" does not.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) {
            return false;
        }
    }
    return true;
}

int CTemporaryFiles::RemoveLeftovers(const std::filesystem::path& folder,
                                     std::filesystem::file_time_type now) {
    return RemoveIn(folder, now - kLeftoverAge, true);
}

} // namespace velmora
