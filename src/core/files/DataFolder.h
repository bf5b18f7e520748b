#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Where the files shipped with Velmora are (objective catalogue, sounds,
// emblem layers): beside the program in a build folder, or in
// "../share/velmora" next to its folder once installed.
class CDataFolder {
public:
    // The installed place, relative to the folder of the program.
    static constexpr const char* kInstalledRelative = "../share/velmora";

    // The folders looked at, in the order they are tried.
    static std::vector<std::filesystem::path>
    Candidates(const std::filesystem::path& programFolder);
    // The first candidate that holds the location file of the objective
    // catalogue; nothing when none does.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& programFolder);
    // For the user when Find gives nothing: which folders were looked at and
    // what was missing there.
    static std::string NotFoundMessage(const std::filesystem::path& programFolder);
};

} // namespace velmora
