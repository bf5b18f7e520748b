/*
 * Maps request paths of the replay server to routes and builds the common replies. RouteOf first
 * tries exact matches against fixed paths. It then falls back to the parameterised v2 match, v2
 * guild and emblem layer paths through the helpers, each of which returns an empty string for a
 * path it does not match. IdsOf splits an ids query, LanguageOf turns a language code into an
 * index, and the reply builders produce the v1 error document, the current service's error
 * document and an HTML not-found page.
 */
#include "DocumentSource.h"

#include "JsonText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace velmora::replay {

ERoute RouteOf(const std::string& path) {
    // Matching is exact, so a trailing slash misses. "/v2/wvw/matches/overview" is caught here
    // before V2MatchIdOf could read "overview" as a match id.
    static const std::array<std::pair<const char*, ERoute>, 17> kRoutes{{
        {"/v1/wvw/match_details.json", ERoute::MatchDetails},
        {"/v1/guild_details.json", ERoute::GuildDetails},
        {"/v1/build.json", ERoute::Build},
        {"/v1/colors.json", ERoute::Colours},
        {"/v1/wvw/matches.json", ERoute::Matches},
        {"/v1/world_names.json", ERoute::WorldNames},
        {"/api/ratings.json", ERoute::Ratings},
        {"/updates_new.txt", ERoute::Updates},
        {"/v2/wvw/matches/overview", ERoute::V2MatchOverview},
        {"/v2/wvw/matches", ERoute::V2Matches},
        {"/v2/worlds", ERoute::V2Worlds},
        {"/v2/wvw/objectives", ERoute::V2Objectives},
        {"/v2/maps", ERoute::V2Maps},
        {"/v2/build", ERoute::V2Build},
        {"/v2/emblem/backgrounds", ERoute::V2EmblemBackgrounds},
        {"/v2/emblem/foregrounds", ERoute::V2EmblemForegrounds},
        {"/v2/colors", ERoute::V2Colours},
    }};
    for (const auto& [known, route] : kRoutes) {
        if (path == known) {
            return route;
        }
    }
    if (!V2MatchIdOf(path).empty()) {
        return ERoute::V2Match;
    }
    if (!V2GuildIdOf(path).empty()) {
        return ERoute::V2Guild;
    }
    if (!EmblemLayerOf(path).empty()) {
        return ERoute::EmblemLayer;
    }
    return ERoute::Unknown;
}

std::string V2GuildIdOf(const std::string& path) {
    static const std::string kPrefix = "/v2/guild/";
    // A path is rejected when it lacks the prefix, has nothing after it, or has a further slash
    // after the id: "/v2/guild/abc/x" gives an empty string.
    if (path.rfind(kPrefix, 0) != 0 || path.size() == kPrefix.size()) {
        return {};
    }
    const std::string id = path.substr(kPrefix.size());
    return id.find('/') == std::string::npos ? id : std::string();
}

std::string EmblemLayerOf(const std::string& path) {
    const std::string prefix = kEmblemLayerPrefix;
    if (path.rfind(prefix, 0) != 0) {
        return {};
    }
    std::string rest = path.substr(prefix.size());
    // Backgrounds live under "GMb/" and foregrounds under "GM/"; the matching 4- or 3-character
    // folder is skipped below.
    const bool background = rest.rfind("GMb/", 0) == 0;
    if (!background && rest.rfind("GM/", 0) != 0) {
        return {};
    }
    rest = rest.substr(background ? 4 : 3);
    std::size_t digits = 0;
    // At most four leading digits are taken; a fifth digit stays in the suffix, which then fails
    // the suffix check.
    while (digits < rest.size() && digits < 4 && rest[digits] >= '0' && rest[digits] <= '9') {
        ++digits;
    }
    if (digits == 0) {
        return {};
    }
    // One to four digits cannot make stoi throw. Leading zeros are dropped, so "GM/007a.png" gives
    // id 7.
    const int id = std::stoi(rest.substr(0, digits));
    std::string suffix = rest.substr(digits);
    // Backgrounds accept only ".png"; foregrounds accept ".png", "a.png" or "b.png".
    if (suffix != ".png" && (background || (suffix != "a.png" && suffix != "b.png"))) {
        return {};
    }
    char name[32];
    // Backgrounds are padded to two digits and foregrounds are not: "GMb/7.png" gives "GMb/07.png"
    // and "GM/012a.png" gives "GM/12a.png".
    std::snprintf(name, sizeof name, background ? "GMb/%02d%s" : "GM/%d%s", id, suffix.c_str());
    return name;
}

std::string V2MatchIdOf(const std::string& path) {
    static const std::string kPrefix = "/v2/wvw/matches/";
    if (path.rfind(kPrefix, 0) != 0 || path.size() == kPrefix.size()) {
        return {};
    }
    const std::string id = path.substr(kPrefix.size());
    return id.find('/') == std::string::npos ? id : std::string();
}

std::optional<CIdsQuery> IdsOf(const CDocumentRequest& request) {
    const std::string ids = request.Query("ids");
    if (ids.empty()) {
        return std::nullopt;
    }
    CIdsQuery query;
    // Only the exact text "all" selects every id.
    if (ids == "all") {
        query.all = true;
        return query;
    }
    std::size_t start = 0;
    // Pieces are split on commas alone, with no trimming, and empty pieces are skipped: "1,,2,"
    // gives 1 and 2. When find fails, min clamps comma to the end, so the last piece is taken and
    // start moves past the end.
    while (start <= ids.size()) {
        const std::size_t comma = std::min(ids.find(',', start), ids.size());
        if (comma > start) {
            query.ids.push_back(ids.substr(start, comma - start));
        }
        start = comma + 1;
    }
    return query;
}

// Codes are compared exactly and case-sensitively; an empty or unknown code gives 0.
int LanguageOf(const std::string& code) {
    static const std::array<const char*, 4> kCodes{"en", "fr", "de", "es"};
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (code == kCodes[i]) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

CDocumentReply ErrorReply(int status, const std::string& text) {
    // The four numeric fields are the same in every reply; only the status and the text vary.
    CJsonText json;
    json.BeginObject()
        .Key("error")
        .Int(10)
        .Key("product")
        .Int(0)
        .Key("module")
        .Int(3)
        .Key("line")
        .Int(1);
    json.Key("text").String(text).EndObject();
    return {status, json.Take()};
}

CDocumentReply CurrentErrorReply(int status, const std::string& text) {
    CJsonText json;
    json.BeginObject().Key("text").String(text).EndObject();
    return {status, json.Take()};
}

CDocumentReply NotFoundReply(const std::string&) {
    // The path is ignored, and the HTML content type replaces the default JSON type.
    return {404, "<html>\n<body><p>Page not found</p></body>\n</html>\n", "text/html"};
}

} // namespace velmora::replay
