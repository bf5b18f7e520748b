/*
 * Builds every service request address from three host strings fixed at construction. Trailing
 * slashes are removed from each host once, so each path can begin with '/'. Values taken from
 * documents, such as match and guild ids, are converted to UTF-8 where needed and percent-encoded
 * before they are appended. Language selection uses LanguageQuerySuffix for the v1 addresses and
 * LanguageCode for the v2 ones. The update addresses come out empty when no update host is
 * configured.
 */
#include "core/fetch/Endpoints.h"

#include "core/catalogue/WordTables.h"
#include "core/settings/Options.h"
#include "core/text/TextOps.h"

namespace velmora {

namespace {

std::string WithoutTrailingSlashes(std::string host) {
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return host;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

CEndpoints::CEndpoints(std::string apiHost, std::string ratingsHost, std::string updateHost)
    : apiHost_(WithoutTrailingSlashes(std::move(apiHost))),
      ratingsHost_(WithoutTrailingSlashes(std::move(ratingsHost))),
      updateHost_(WithoutTrailingSlashes(std::move(updateHost))) {}

CEndpoints::CEndpoints(const COptions& options)
    : CEndpoints(options.apiHost, options.ratingsHost, options.updateHost) {}

// Works byte by byte, so UTF-8 text is encoded per byte: "é" (C3 A9) becomes "%C3%A9" and "a b/"
// becomes "a%20b%2F". Hex digits are upper case.
std::string CEndpoints::PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // The output is at least as long as the input, never shorter.
    encoded.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            // The high nibble is written first, then the low one: byte 0x2F gives '2' and then
            // 'F'.
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string CEndpoints::MatchDetails(std::string_view matchId) const {
    return apiHost_ + "/v1/wvw/match_details.json?match_id=" + PercentEncode(matchId);
}

// The UTF-16 overloads convert to UTF-8 first, so the encoding step sees the same bytes as the
// narrow form.
std::string CEndpoints::MatchDetails(std::u16string_view matchId) const {
    return MatchDetails(ToUtf8(matchId));
}

std::string CEndpoints::GuildDetails(std::string_view guildId) const {
    return apiHost_ + "/v1/guild_details.json?guild_id=" + PercentEncode(guildId);
}

std::string CEndpoints::GuildDetails(std::u16string_view guildId) const {
    return GuildDetails(ToUtf8(guildId));
}

std::string CEndpoints::Build() const {
    return apiHost_ + "/v1/build.json";
}

std::string CEndpoints::Colours() const {
    return apiHost_ + "/v1/colors.json";
}

std::string CEndpoints::Matches(int language) const {
    // The suffix comes as UTF-16 from the word tables and is converted before joining.
    return apiHost_ + "/v1/wvw/matches.json" + ToUtf8(LanguageQuerySuffix(language));
}

std::string CEndpoints::WorldNames(int language) const {
    return apiHost_ + "/v1/world_names.json" + ToUtf8(LanguageQuerySuffix(language));
}

std::string CEndpoints::V2Match(std::string_view matchId) const {
    return apiHost_ + "/v2/wvw/matches/" + PercentEncode(matchId);
}

std::string CEndpoints::V2Match(std::u16string_view matchId) const {
    return V2Match(ToUtf8(matchId));
}

std::string CEndpoints::V2MatchOverview() const {
    return apiHost_ + "/v2/wvw/matches/overview?ids=all";
}

std::string CEndpoints::V2Worlds(int language) const {
    // v2 takes the language as a plain lang= parameter built from LanguageCode, not as the v1
    // suffix.
    return apiHost_ + "/v2/worlds?ids=all&lang=" + std::string(LanguageCode(language));
}

std::string CEndpoints::V2Objectives(int language) const {
    return apiHost_ + "/v2/wvw/objectives?ids=all&lang=" + std::string(LanguageCode(language));
}

std::string CEndpoints::V2BattleMaps() const {
    return apiHost_ + "/v2/maps?ids=38,95,96,1099";
}

std::string CEndpoints::V2Build() const {
    return apiHost_ + "/v2/build";
}

std::string CEndpoints::V2Guild(std::u16string_view guildId) const {
    // Guild ids arrive in UTF-16 and are converted, then encoded like every other value taken from
    // a document.
    return apiHost_ + "/v2/guild/" + PercentEncode(ToUtf8(guildId));
}

namespace {
// Joins ids with commas and no trailing comma: {1, 2, 3} gives "1,2,3". An empty list gives "",
// leaving "?ids=" with no value.
std::string JoinedIds(const std::vector<int>& ids) {
    std::string joined;
    for (const int id : ids) {
        joined += (joined.empty() ? "" : ",") + std::to_string(id);
    }
    return joined;
}
} // namespace

std::string CEndpoints::V2EmblemBackgrounds(const std::vector<int>& ids) const {
    return apiHost_ + "/v2/emblem/backgrounds?ids=" + JoinedIds(ids);
}

std::string CEndpoints::V2EmblemForegrounds(const std::vector<int>& ids) const {
    return apiHost_ + "/v2/emblem/foregrounds?ids=" + JoinedIds(ids);
}

std::string CEndpoints::V2Colours() const {
    return apiHost_ + "/v2/colors?ids=all";
}

std::string CEndpoints::V2AllMatches() const {
    return apiHost_ + "/v2/wvw/matches?ids=all";
}

std::string CEndpoints::Ratings() const {
    return ratingsHost_ + "/api/ratings.json";
}

std::string CEndpoints::UpdateList() const {
    // An empty update host yields an empty address rather than a path on no host.
    return updateHost_.empty() ? std::string() : updateHost_ + "/updates_new.txt";
}

std::string CEndpoints::UpdatePage() const {
    return updateHost_.empty() ? std::string() : updateHost_ + "/";
}

} // namespace velmora
