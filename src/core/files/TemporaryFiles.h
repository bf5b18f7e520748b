#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace velmora {

// The temporary files of Velmora's atomic writes: named after the file they
// become, with a mark no other program uses, so that the ones a killed
// process left behind can be found and removed at the next start.
class CTemporaryFiles {
public:
    static constexpr std::string_view kMark = ".velmora-tmp-";
    // A write older than this is over: no running Velmora is still at it.
    static constexpr std::chrono::minutes kLeftoverAge{10};

    // "<path>.velmora-tmp-<pid>-<n>", n counting up in this process.
    static std::filesystem::path NameFor(const std::filesystem::path& path);
    static bool IsTemporaryName(const std::filesystem::path& file);
    // Removes plain files of ours last written before now minus kLeftoverAge
    // from folder and its direct subfolders (links are not followed).
    // Returns how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& folder,
                               std::filesystem::file_time_type now);
};

} // namespace velmora
