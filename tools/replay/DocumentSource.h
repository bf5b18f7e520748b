#pragma once

#include "core/time/Clock.h"

#include <map>
#include <string>

namespace velmora::replay {

struct CDocumentRequest {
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
    Unknown
};

ERoute RouteOf(const std::string& path);
// 0 English, 1 French, 2 German, 3 Spanish; anything else English.
int LanguageOf(const std::string& code);

CDocumentReply ErrorReply(int status, const std::string& text);
CDocumentReply NotFoundReply(const std::string& path);

} // namespace velmora::replay
