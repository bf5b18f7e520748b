/*
 * Loads the team-name table from a data file of at most 64 KiB and parses it line by line. Each
 * line must hold exactly six tab-separated fields, and one bad line rejects the whole table.
 * Lookups by id scan the teams in file order. A language index outside 0..3 falls back to slot 0.
 */
#include "core/v2/TeamNames.h"

#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"
#include "core/v2/V2MatchOverviewReader.h"

#include <charconv>

namespace velmora {

namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;
// Id, region and the four names. Parse needs exactly this many fields on each line.
constexpr std::size_t kFields = 6;

std::size_t LanguageSlot(int language) {
    return language >= 0 && language <= 3 ? static_cast<std::size_t>(language) : 0;
}

} // namespace

std::optional<CTeamNames> CTeamNames::Load(const std::filesystem::path& dataDirectory) {
    const auto bytes = ReadFileBytes(dataDirectory / kFileName, kMaxFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return Parse(*bytes);
}

std::optional<CTeamNames> CTeamNames::Parse(std::string_view utf8) {
    if (utf8.size() > kMaxFileBytes) {
        return std::nullopt;
    }
    CTeamNames table;
    // Accepts LF and CRLF endings. A last line without a newline is still read.
    while (!utf8.empty()) {
        const std::size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        // When no newline is left, the whole rest is consumed, so the loop ends after the last
        // line.
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::array<std::string_view, kFields> fields;
        std::size_t count = 0;
        // Stops at six fields even if tabs remain. Any leftover text stays in line, and the check
        // below rejects it. For example, "12\tEU\ta\tb\tc\td\te" leaves "e" and fails.
        while (count < kFields) {
            const std::size_t tab = line.find('\t');
            fields[count++] = line.substr(0, tab);
            line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
            if (tab == std::string_view::npos) {
                break;
            }
        }
        CTeam team;
        const char* idEnd = fields[0].data() + fields[0].size();
        const auto [stop, error] = std::from_chars(fields[0].data(), idEnd, team.id);
        // Fewer than six fields, extra fields, a non-numeric id such as "12x", an id IsTeamId
        // refuses, a 101st team or a repeated id each reject the whole file. A repeat is caught
        // because every stored name is non-empty, so Name finds an earlier team with that id.
        if (count != kFields || !line.empty() || error != std::errc{} || stop != idEnd ||
            !CV2MatchOverviewReader::IsTeamId(team.id) || table.teams_.size() >= kMaxTeams ||
            !table.Name(team.id, 0).empty()) {
            return std::nullopt;
        }
        team.region = CUtf8Decoder::Decode(fields[1]);
        for (std::size_t language = 0; language < team.names.size(); ++language) {
            team.names[language] = CUtf8Decoder::Decode(fields[2 + language]);
            // An empty name in any language rejects the file, so Name returns empty text only for
            // an unknown team.
            if (team.names[language].empty()) {
                return std::nullopt;
            }
        }
        table.teams_.push_back(std::move(team));
    }
    return table;
}

std::u16string CTeamNames::Name(int teamId, int language) const {
    for (const CTeam& team : teams_) {
        if (team.id == teamId) {
            return team.names[LanguageSlot(language)];
        }
    }
    return {};
}

std::vector<CWorldEntry> CTeamNames::Entries(int language) const {
    std::vector<CWorldEntry> entries;
    for (const CTeam& team : teams_) {
        entries.push_back({team.id, team.names[LanguageSlot(language)]});
    }
    return entries;
}

} // namespace velmora
