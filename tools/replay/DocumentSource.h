#pragma once

#include "core/time/Clock.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::replay {

struct CDocumentRequest {
    // "http://host:port" as the client addressed the server, for documents
    // that name the server's own addresses.
    std::string origin;
    std::string path;
    std::map<std::string, std::string> query;

    std::string Query(const std::string& key) const {
        const auto found = query.find(key);
        return found == query.end() ? std::string() : found->second;
    }
};

struct CDocumentReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

// What answers the service's paths: the simulation or a folder of recordings.
class IDocumentSource {
public:
    virtual ~IDocumentSource() = default;
    // now: the simulated time of the request. Called from several threads.
    virtual CDocumentReply Answer(const CDocumentRequest& request, TimeSec now) = 0;
};

// The paths the replay answers.
enum class ERoute {
    MatchDetails,
    GuildDetails,
    Build,
    Colours,
    Matches,
    WorldNames,
    Ratings,
    Updates,
    // The current web service.
    V2MatchOverview, // /v2/wvw/matches/overview
    V2Matches,       // /v2/wvw/matches (?ids=)
    V2Match,         // /v2/wvw/matches/{id}
    V2Worlds,
    V2Objectives,
    V2Maps,
    V2Build,
    V2Guild,             // /v2/guild/{id}
    V2EmblemBackgrounds, // /v2/emblem/backgrounds (?ids=)
    V2EmblemForegrounds, // /v2/emblem/foregrounds (?ids=)
    V2Colours,           // /v2/colors (?ids=)
    EmblemLayer,         // /emblem-layers/GMb/NN.png, /emblem-layers/GM/N[ab].png
    Unknown
};

ERoute RouteOf(const std::string& path);
// The id of a V2Match path ("/v2/wvw/matches/2-1" gives "2-1").
std::string V2MatchIdOf(const std::string& path);
// The id of a V2Guild path, empty for any other path.
std::string V2GuildIdOf(const std::string& path);
// The picture an EmblemLayer path names, as "GMb/07.png" or "GM/12a.png",
// rebuilt from its numbers; empty when the path names none.
std::string EmblemLayerOf(const std::string& path);
inline constexpr const char* kEmblemLayerPrefix = "/emblem-layers/";
// The ids of an "ids" query: every one for "all" (empty list), else the
// comma-separated ones; nothing for an empty query.
struct CIdsQuery {
    bool all = false;
    std::vector<std::string> ids;
};
std::optional<CIdsQuery> IdsOf(const CDocumentRequest& request);
// 0 English, 1 French, 2 German, 3 Spanish; anything else English.
int LanguageOf(const std::string& code);

CDocumentReply ErrorReply(int status, const std::string& text);
// The current service's error document: {"text":"..."}.
CDocumentReply CurrentErrorReply(int status, const std::string& text);
CDocumentReply NotFoundReply(const std::string& path);

} // namespace velmora::replay
