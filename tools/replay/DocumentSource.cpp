#include "DocumentSource.h"

#include "JsonText.h"

#include <array>
#include <utility>

namespace velmora::replay {

ERoute RouteOf(const std::string& path) {
    static const std::array<std::pair<const char*, ERoute>, 8> kRoutes{{
        {"/v1/wvw/match_details.json", ERoute::MatchDetails},
        {"/v1/guild_details.json", ERoute::GuildDetails},
        {"/v1/build.json", ERoute::Build},
        {"/v1/colors.json", ERoute::Colours},
        {"/v1/wvw/matches.json", ERoute::Matches},
        {"/v1/world_names.json", ERoute::WorldNames},
        {"/api/ratings.json", ERoute::Ratings},
        {"/updates_new.txt", ERoute::Updates},
    }};
    for (const auto& [known, route] : kRoutes) {
        if (path == known) {
            return route;
        }
    }
    return ERoute::Unknown;
}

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

CDocumentReply NotFoundReply(const std::string&) {
    return {404, "<html>\n<body><p>Page not found</p></body>\n</html>\n", "text/html"};
}

} // namespace velmora::replay
