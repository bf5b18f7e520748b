#include "SimulatedService.h"

#include "JsonText.h"
#include "WorldTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ctime>

namespace velmora::replay {

namespace {

std::string FormatUtc(TimeSec time, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof(text), format, &parts);
    return std::string(text, length);
}

} // namespace

CSimulatedService::CSimulatedService(std::uint64_t seed, TimeSec start,
                                     std::string announcedVersion)
    : dyes_(seed), guilds_(seed, dyes_), northAmerica_(1, seed, start, guilds_),
      europe_(2, seed, start, guilds_), buildId_(38000 + static_cast<int>(seed % 4000)),
      colours_(dyes_.Document()), announcedVersion_(std::move(announcedVersion)) {
    AdvanceTo(start);
}

void CSimulatedService::AdvanceTo(TimeSec now) {
    northAmerica_.AdvanceTo(now);
    europe_.AdvanceTo(now);
}

CDocumentReply CSimulatedService::Answer(const CDocumentRequest& request, TimeSec now) {
    const std::lock_guard lock(mutex_);
    AdvanceTo(now);
    return Dispatch(request, now);
}

CDocumentReply CSimulatedService::Dispatch(const CDocumentRequest& request, TimeSec now) const {
    switch (RouteOf(request.path)) {
    case ERoute::MatchDetails: {
        const std::string id = request.Query("match_id");
        if (id.empty()) {
            return ErrorReply(400, "match_id not supplied");
        }
        auto document = MatchDetails(id);
        return document ? CDocumentReply{200, std::move(*document)}
                        : ErrorReply(400, "invalid match_id");
    }
    case ERoute::GuildDetails: {
        const std::string id = request.Query("guild_id");
        if (id.empty()) {
            return ErrorReply(400, "missing guild_id or guild_name");
        }
        auto document = GuildDetails(id);
        return document ? CDocumentReply{200, std::move(*document)}
                        : ErrorReply(400, "invalid guild_id");
    }
    case ERoute::Build:
        return {200, Build()};
    case ERoute::Colours:
        return {200, colours_};
    case ERoute::Matches:
        return {200, MatchList()};
    case ERoute::WorldNames:
        return {200, WorldNames(LanguageOf(request.Query("lang")))};
    case ERoute::Ratings:
        return {200, Ratings(now)};
    case ERoute::Updates:
        return {200, UpdateList(), "text/plain"};
    case ERoute::Unknown:
        break;
    }
    return NotFoundReply(request.path);
}

std::string CSimulatedService::MatchList() const {
    CJsonText json;
    json.BeginObject().Key("wvw_matches").BeginArray();
    for (const CRegionWeek* region : {&northAmerica_, &europe_}) {
        for (const auto& match : region->Matches()) {
            json.BeginObject();
            json.Key("wvw_match_id").String(match->Id());
            json.Key("red_world_id").Int(match->RedWorld());
            json.Key("blue_world_id").Int(match->BlueWorld());
            json.Key("green_world_id").Int(match->GreenWorld());
            json.Key("start_time").String(FormatUtc(match->Start(), "%Y-%m-%dT%H:%M:%SZ"));
            json.Key("end_time").String(FormatUtc(match->End(), "%Y-%m-%dT%H:%M:%SZ"));
            json.EndObject();
        }
    }
    json.EndArray().EndObject();
    return json.Take();
}

std::string CSimulatedService::WorldNames(int language) const {
    CJsonText json(false); // the service sent this list on one line
    json.BeginArray();
    for (const auto& world : AllWorlds()) {
        json.BeginObject()
            .Key("id")
            .String(std::to_string(world.id))
            .Key("name")
            .String(world.Name(language));
        json.EndObject();
    }
    json.EndArray();
    return json.Take();
}

std::optional<std::string> CSimulatedService::MatchDetails(const std::string& matchId) const {
    for (const CRegionWeek* region : {&northAmerica_, &europe_}) {
        for (const auto& match : region->Matches()) {
            if (match->Id() == matchId) {
                return match->DetailsDocument();
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CSimulatedService::GuildDetails(const std::string& guildId) const {
    return guilds_.Document(guildId);
}

std::string CSimulatedService::Build() const {
    CJsonText json;
    json.BeginObject().Key("build_id").Int(buildId_).EndObject();
    return json.Take();
}

std::string CSimulatedService::Ratings(TimeSec now) const {
    nlohmann::ordered_json document;
    document["retrieve_time"] = FormatUtc(now, "%Y-%m-%d %H:%M:%S GMT");
    document["results"] = northAmerica_.Ratings().size() + europe_.Ratings().size();
    for (const CRegionWeek* region : {&northAmerica_, &europe_}) {
        auto& ratings = document[region->Region() == 1 ? "na" : "eu"]["ratings"];
        for (const auto& rating : region->Ratings()) {
            const CWorld* world = FindWorld(rating.world);
            nlohmann::ordered_json entry;
            entry["world_id"] = rating.world;
            entry["world_name"] = world != nullptr ? std::string(world->Name(0)) : std::string();
            auto& data = entry["data"];
            data["start_rank"] = rating.startRank;
            data["current_rank"] = rating.currentRank;
            data["start_rating"] = rating.startRating;
            data["start_deviation"] = rating.startDeviation;
            data["current_deviation"] = rating.currentDeviation;
            data["volatility"] = rating.volatility;
            data["current_rating"] = rating.currentRating;
            data["evolution"] = std::round((rating.currentRating - rating.startRating) * 1e8) / 1e8;
            ratings[std::to_string(rating.world)] = std::move(entry);
        }
    }
    return document.dump(2);
}

std::string CSimulatedService::UpdateList() const {
    return "[Velmora]\nversion=" + announcedVersion_ +
           "\ndate=2026-12-01\nnotes=Replay update list\n";
}

} // namespace velmora::replay
