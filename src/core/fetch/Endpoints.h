#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class COptions;

// Every address Velmora asks for, built from the three service hosts: the
// original web service's (v1) and the current one's (V2...). Values that come
// from documents (match ids, guild ids) are percent-encoded, so they can
// never change the request.
class CEndpoints {
public:
    CEndpoints(std::string apiHost, std::string ratingsHost, std::string updateHost);
    explicit CEndpoints(const COptions& options);

    std::string MatchDetails(std::string_view matchId) const;
    std::string MatchDetails(std::u16string_view matchId) const;
    std::string GuildDetails(std::string_view guildId) const;
    std::string GuildDetails(std::u16string_view guildId) const;
    std::string Build() const;
    std::string Colours() const;
    // language: 0 English, 1 French, 2 German, 3 Spanish.
    std::string Matches(int language) const;
    std::string WorldNames(int language) const;
    std::string Ratings() const;

    // The current web service (language as above).
    std::string V2Match(std::string_view matchId) const;
    std::string V2Match(std::u16string_view matchId) const;
    std::string V2MatchOverview() const;
    std::string V2Worlds(int language) const;
    std::string V2Objectives(int language) const;
    // The rectangles of the four battle maps (Eternal Battlegrounds, the two
    // alpine borderlands and the desert borderland).
    std::string V2BattleMaps() const;
    std::string V2Build() const;
    std::string V2Guild(std::u16string_view guildId) const;
    // The layer addresses of emblem parts, ids joined by commas.
    std::string V2EmblemBackgrounds(const std::vector<int>& ids) const;
    std::string V2EmblemForegrounds(const std::vector<int>& ids) const;
    std::string V2Colours() const;
    // Every match with its scores, kills, deaths and victory points.
    std::string V2AllMatches() const;
    // Empty when no update host is set: the update check does not run.
    std::string UpdateList() const;
    // The update host's front page, where a new version is offered; empty
    // when no update host is set.
    std::string UpdatePage() const;

    // Every byte outside A-Z a-z 0-9 - . _ ~ becomes %XX.
    static std::string PercentEncode(std::string_view value);

private:
    std::string apiHost_;
    std::string ratingsHost_;
    std::string updateHost_;
};

} // namespace velmora
