/*
 * Finds the shipped data by looking for the objective catalogue's location file in each candidate
 * folder in turn, and words the error when no candidate has it. Find and NotFoundMessage both take
 * their list from Candidates, so the message names exactly the folders that were searched.
 */
#include "core/files/DataFolder.h"

#include "core/catalogue/ObjectiveCatalogue.h"

namespace velmora {

std::vector<std::filesystem::path>
CDataFolder::Candidates(const std::filesystem::path& programFolder) {
    // lexically_normal resolves the ".." as text, without touching the disk.
    return {programFolder.lexically_normal(),
            (programFolder / kInstalledRelative).lexically_normal()};
}

std::optional<std::filesystem::path> CDataFolder::Find(const std::filesystem::path& programFolder) {
    for (const auto& folder : Candidates(programFolder)) {
        // Because an error code is passed, a missing or unreadable folder counts as no match
        // instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / CObjectiveCatalogue::kLocationFile, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

std::string CDataFolder::NotFoundMessage(const std::filesystem::path& programFolder) {
    std::string message = "cannot find Velmora's data files: no \"";
    message += CObjectiveCatalogue::kLocationFile;
    message += "\" in";
    const auto candidates = Candidates(programFolder);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        message += i == 0 ? " " : " nor in ";
        message += candidates[i].string();
        std::error_code error;
        // A failed check also counts as not a folder.
        if (!std::filesystem::is_directory(candidates[i], error)) {
            message += " (no such folder)";
        }
    }
    return message;
}

} // namespace velmora
