#pragma once

#include "core/selection/MatchListReader.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The names of the teams that fight since the World Restructuring, in the four
// languages, from the data file "WvW Teams.txt" (the service names no team).
// One team a line, tab separated: id, region, then the names in English,
// French, German and Spanish; lines starting with '#' are notes.
class CTeamNames {
public:
    static constexpr const char* kFileName = "WvW Teams.txt";
    static constexpr std::size_t kMaxTeams = 100;

    struct CTeam {
        int id = 0;
        std::u16string region;
        std::array<std::u16string, 4> names; // by language index
    };

    // Nothing when the file is missing, too large or any line is malformed.
    static std::optional<CTeamNames> Load(const std::filesystem::path& dataDirectory);
    static std::optional<CTeamNames> Parse(std::string_view utf8);

    // The name in the language (0 English, 1 French, 2 German, 3 Spanish; any
    // other index is English), or an empty text for an unknown team.
    std::u16string Name(int teamId, int language) const;
    // Every team with its name in the language, in file order.
    std::vector<CWorldEntry> Entries(int language) const;
    const std::vector<CTeam>& Teams() const { return teams_; }

private:
    std::vector<CTeam> teams_;
};

} // namespace velmora
