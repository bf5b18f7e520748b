/*
 * Generates every document from one seed instead of reading files. Dyes, guilds and the two
 * regions' world weeks are built at construction, and, when a current layout is given, also the
 * two regions' team weeks. Answer locks, advances every week to the request's time and dispatches
 * by route to a builder. The original routes read the world weeks, while the current routes read
 * the team weeks and the layout. Builders write JSON with CJsonText, except the ratings, which use
 * nlohmann ordered_json.
 */
#include "SimulatedService.h"

#include "JsonText.h"
#include "WorldTable.h"

#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/version/VersionInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace velmora::replay {

namespace {

// Formats a time in UTC with strftime. Text that does not fit in 63 characters makes strftime
// return 0, and the result is then empty.
std::string FormatUtc(TimeSec time, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof(text), format, &parts);
    return std::string(text, length);
}

} // namespace

// guilds_ is built from dyes_, and the weeks keep a reference to guilds_, so the members must be
// declared in that order. buildId_ lies in 38000..41999, taken from the seed.
CSimulatedService::CSimulatedService(std::uint64_t seed, TimeSec start,
                                     std::string announcedVersion, std::optional<CV2Layout> current,
                                     std::filesystem::path layerFolder)
    : dyes_(seed), guilds_(seed, dyes_), northAmerica_(1, seed, start, guilds_),
      europe_(2, seed, start, guilds_), current_(std::move(current)),
      buildId_(38000 + static_cast<int>(seed % 4000)), colours_(dyes_.Document()),
      announcedVersion_(std::move(announcedVersion)), layerFolder_(std::move(layerFolder)) {
    if (current_) {
        std::array<std::vector<int>, 3> teams;
        for (const auto& team : current_->Teams().Teams()) {
            // Example: team 12003 gives 12003 / 1000 = 12, and 12 % 10 = 2, so Europe. Teams whose
            // digit is neither 1 nor 2 are dropped.
            const int region = team.id / 1000 % 10; // 11xxx North America, 12xxx Europe
            if (region == 1 || region == 2) {
                teams[static_cast<std::size_t>(region)].push_back(team.id);
            }
        }
        // Team weeks exist only when a layout does, and the current routes are dispatched only in
        // that case, so they can read them.
        northAmericaTeams_.emplace(1, seed, start, guilds_, teams[1]);
        europeTeams_.emplace(2, seed, start, guilds_, teams[2]);
    }
    // Brings every week to start, so the state is built before the first request arrives.
    AdvanceTo(start);
}

// Each week builds a new week when now leaves its own. The team weeks are optional and are skipped
// when absent.
void CSimulatedService::AdvanceTo(TimeSec now) {
    northAmerica_.AdvanceTo(now);
    europe_.AdvanceTo(now);
    for (auto* week : {&northAmericaTeams_, &europeTeams_}) {
        if (*week) {
            (*week)->AdvanceTo(now);
        }
    }
}

// One mutex covers both advancing and reading, because the server calls Answer from its thread
// pool; every builder below therefore runs on a state that no other request is changing.
CDocumentReply CSimulatedService::Answer(const CDocumentRequest& request, TimeSec now) {
    const std::lock_guard lock(mutex_);
    AdvanceTo(now);
    return Dispatch(request, now);
}

// Original routes are answered from the world weeks. Current routes need a layout and end as not
// found without one.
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
        // Only guild_id is read, even though the empty-id message also names guild_name.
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
    case ERoute::V2MatchOverview:
    case ERoute::V2Matches:
    case ERoute::V2Match:
    case ERoute::V2Worlds:
    case ERoute::V2Objectives:
    case ERoute::V2Maps:
    case ERoute::V2Build:
    case ERoute::V2Guild:
    case ERoute::V2EmblemBackgrounds:
    case ERoute::V2EmblemForegrounds:
    case ERoute::V2Colours:
    case ERoute::EmblemLayer:
        if (current_) {
            return DispatchCurrent(RouteOf(request.path), request);
        }
        break;
    case ERoute::Unknown:
        break;
    }
    return NotFoundReply(request.path);
}

CDocumentReply CSimulatedService::DispatchCurrent(ERoute route,
                                                  const CDocumentRequest& request) const {
    // ids is empty when the request carries no ids query. In that case none makes the list routes
    // return bare ids.
    const auto ids = IdsOf(request);
    const int language = LanguageOf(request.Query("lang"));
    const CIdsQuery none; // no ids: the list of ids
    switch (route) {
    case ERoute::V2MatchOverview:
        return {200, CurrentOverview(ids.value_or(none))};
    case ERoute::V2Matches: {
        // Without ids this route lists match ids, the same as the overview.
        if (!ids) {
            return {200, CurrentOverview(none)};
        }
        std::string body = "[";
        bool first = true;
        for (const auto* match : CurrentMatches()) {
            const std::string& id = match->simulation->Id();
            if (ids->all || std::find(ids->ids.begin(), ids->ids.end(), id) != ids->ids.end()) {
                body += (first ? "" : ",") +
                        match->simulation->CurrentDocument(*current_, match->sides);
                first = false;
            }
        }
        body += "]";
        // Explicit ids that match nothing get a 404, while ids=all with no matches still gives [].
        return first && !ids->all ? CurrentErrorReply(404, "all ids provided are invalid")
                                  : CDocumentReply{200, body};
    }
    case ERoute::V2Match: {
        auto document = CurrentMatch(V2MatchIdOf(request.path));
        return document ? CDocumentReply{200, std::move(*document)}
                        : CurrentErrorReply(404, "no such id");
    }
    case ERoute::V2Worlds:
        return {200, CurrentWorlds(ids.value_or(none), language)};
    case ERoute::V2Objectives:
        return {200, CurrentObjectives(ids.value_or(none), language)};
    case ERoute::V2Maps:
        return {200, CurrentMaps(ids.value_or(none))};
    case ERoute::V2Build:
        return {200, CurrentBuild()};
    case ERoute::V2Guild: {
        auto document = CurrentGuild(V2GuildIdOf(request.path));
        return document ? CDocumentReply{200, std::move(*document)}
                        : CurrentErrorReply(404, "no such id");
    }
    case ERoute::V2Colours:
        return {200, CurrentColours(ids.value_or(none))};
    case ERoute::V2EmblemBackgrounds:
    case ERoute::V2EmblemForegrounds:
        return EmblemParts(route == ERoute::V2EmblemBackgrounds, request);
    case ERoute::EmblemLayer:
        return EmblemLayer(request.path);
    default:
        return NotFoundReply(request.path);
    }
}

std::optional<std::string> CSimulatedService::CurrentGuild(const std::string& guildId) const {
    return guilds_.CurrentDocument(guildId);
}

// Non-numeric ids become 0 through atoi before being passed to the dye roster.
std::string CSimulatedService::CurrentColours(const CIdsQuery& ids) const {
    std::vector<int> wanted;
    for (const std::string& id : ids.ids) {
        wanted.push_back(std::atoi(id.c_str()));
    }
    return dyes_.CurrentDocument(ids.all, wanted);
}

CDocumentReply CSimulatedService::EmblemParts(bool backgrounds,
                                              const CDocumentRequest& request) const {
    // The ids of the layers the roster's guilds use.
    constexpr int kBackgrounds = 60;
    constexpr int kForegrounds = 200;
    const auto ids = IdsOf(request);
    // Both ids=all and a missing ids query are refused, since this route only answers explicit
    // ids.
    if (!ids || ids->all) {
        return CurrentErrorReply(400, "ids required");
    }
    if (ids->ids.size() > kMaxEmblemIds) {
        return CurrentErrorReply(400,
                                 "id list too long; this endpoint is limited to 200 ids at once");
    }
    const std::string base = request.origin + kEmblemLayerPrefix;
    CJsonText json(false);
    json.BeginArray();
    bool any = false;
    for (const std::string& text : ids->ids) {
        const int id = std::atoi(text.c_str());
        // Only canonical decimal ids in range count. "07" and "7x" fail the round trip through
        // to_string and are skipped, as are 0 and ids above 60 or 200.
        if (id < 1 || id > (backgrounds ? kBackgrounds : kForegrounds) ||
            std::to_string(id) != text) {
            continue;
        }
        json.BeginObject().Key("id").Int(id).Key("layers").BeginArray();
        if (backgrounds) {
            char name[16];
            // Background ids are zero-padded to two digits, so id 7 gives GMb/07.png. Layer URLs
            // start with the request's origin.
            std::snprintf(name, sizeof name, "GMb/%02d.png", id);
            json.String(base + name);
        } else {
            // The whole picture, then the primary and the secondary mask.
            for (const char* suffix : {"", "a", "b"}) {
                json.String(base + "GM/" + std::to_string(id) + suffix + ".png");
            }
        }
        json.EndArray().EndObject();
        any = true;
    }
    json.EndArray();
    // A 404 is returned only when every id was skipped; otherwise the valid ones are listed.
    return any ? CDocumentReply{200, json.Take()}
               : CurrentErrorReply(404, "all ids provided are invalid");
}

CDocumentReply CSimulatedService::EmblemLayer(const std::string& path) const {
    constexpr std::size_t kMaxLayerBytes = 4u << 20;
    const std::string name = EmblemLayerOf(path);
    // With no layer folder or an empty layer name, the reply is not found without any read.
    auto bytes = layerFolder_.empty() || name.empty()
                     ? std::nullopt
                     : ReadFileBytes(layerFolder_ / name, kMaxLayerBytes);
    if (!bytes) {
        return NotFoundReply(path);
    }
    return {200, std::move(*bytes), "image/png"};
}

// North America's matches come before Europe's. The pointers point into the weeks' vectors, and
// they are used only inside one locked Answer, before any week can be rebuilt.
std::vector<const CTeamWeek::CTeamMatch*> CSimulatedService::CurrentMatches() const {
    std::vector<const CTeamWeek::CTeamMatch*> matches;
    for (const auto* week : {&northAmericaTeams_, &europeTeams_}) {
        if (*week) {
            for (const auto& match : (*week)->Matches()) {
                matches.push_back(&match);
            }
        }
    }
    return matches;
}

namespace {

bool Wanted(const CIdsQuery& ids, const std::string& id) {
    return ids.all || std::find(ids.ids.begin(), ids.ids.end(), id) != ids.ids.end();
}

// No ids query and an empty id list both mean: list the ids instead of whole objects.
bool ListsIds(const CIdsQuery& ids) {
    return !ids.all && ids.ids.empty();
}

// Population depends only on the world id modulo 4; for example, 1001 gives High.
const char* Population(int worldId) {
    static const char* const kPopulations[] = {"Medium", "High", "VeryHigh", "Full"};
    return kPopulations[static_cast<std::size_t>(worldId) % 4];
}

} // namespace

std::string CSimulatedService::CurrentOverview(const CIdsQuery& ids) const {
    CJsonText json(false);
    json.BeginArray();
    for (const auto* match : CurrentMatches()) {
        const CMatchSimulation& simulation = *match->simulation;
        if (ListsIds(ids)) {
            json.String(simulation.Id());
            continue;
        }
        if (!Wanted(ids, simulation.Id())) {
            continue;
        }
        json.BeginObject().Key("id").String(simulation.Id());
        const char* const colours[] = {"red", "blue", "green"};
        json.Key("worlds").BeginObject();
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& side = match->sides[i];
            // Names the side's first legacy world when it has one, else the team id itself.
            json.Key(colours[i]).Int(side.size() > 1 ? side[1] : side.front());
        }
        json.EndObject().Key("all_worlds").BeginObject();
        for (std::size_t i = 0; i < 3; ++i) {
            json.Key(colours[i]).BeginArray();
            for (const int world : match->sides[i]) {
                json.Int(world);
            }
            json.EndArray();
        }
        json.EndObject();
        // Times come from UtcTimeText here, while the original match list formats them with
        // FormatUtc.
        json.Key("start_time").String(UtcTimeText(simulation.Start()));
        json.Key("end_time").String(UtcTimeText(simulation.End()));
        json.EndObject();
    }
    json.EndArray();
    return json.Take();
}

// Searches both regions' team matches in order. An unknown id gives nothing, which becomes a 404
// in DispatchCurrent.
std::optional<std::string> CSimulatedService::CurrentMatch(const std::string& matchId) const {
    for (const auto* match : CurrentMatches()) {
        if (match->simulation->Id() == matchId) {
            return match->simulation->CurrentDocument(*current_, match->sides);
        }
    }
    return std::nullopt;
}

std::string CSimulatedService::CurrentWorlds(const CIdsQuery& ids, int language) const {
    CJsonText json(false);
    json.BeginArray();
    for (const auto& world : AllWorlds()) {
        if (ListsIds(ids)) {
            json.Int(world.id);
            continue;
        }
        if (!Wanted(ids, std::to_string(world.id))) {
            continue;
        }
        json.BeginObject().Key("id").Int(world.id).Key("name").String(world.Name(language));
        json.Key("population").String(Population(world.id)).EndObject();
    }
    json.EndArray();
    return json.Take();
}

std::string CSimulatedService::CurrentObjectives(const CIdsQuery& ids, int language) const {
    CJsonText json(false);
    json.BeginArray();
    for (const CV2Place& place : current_->Places()) {
        if (ListsIds(ids)) {
            json.String(place.id);
            continue;
        }
        if (!Wanted(ids, place.id)) {
            continue;
        }
        json.BeginObject().Key("id").String(place.id);
        // The language from LanguageOf indexes the place's names directly.
        json.Key("name").String(place.names[static_cast<std::size_t>(language)]);
        json.Key("type").String(V2KindWord(place.kind));
        json.Key("map_type").String(place.mapType).Key("map_id").Int(place.mapId);
        // Objectives without coordinates leave out the coord key entirely.
        if (place.hasCoord) {
            json.Key("coord").BeginArray().Number(place.x).Number(place.y).EndArray();
        }
        json.EndObject();
    }
    json.EndArray();
    return json.Take();
}

std::string CSimulatedService::CurrentMaps(const CIdsQuery& ids) const {
    CJsonText json(false);
    json.BeginArray();
    // Writes a rectangle as [[x1, y1], [x2, y2]].
    const auto rect = [&json](const CServiceRect& r) {
        json.BeginArray();
        json.BeginArray().Number(r.x1).Number(r.y1).EndArray();
        json.BeginArray().Number(r.x2).Number(r.y2).EndArray();
        json.EndArray();
    };
    for (const CBattleMapRect& map : current_->Maps()) {
        if (ListsIds(ids)) {
            json.Int(map.mapId);
            continue;
        }
        if (!Wanted(ids, std::to_string(map.mapId))) {
            continue;
        }
        json.BeginObject().Key("id").Int(map.mapId);
        json.Key("map_rect");
        rect(map.mapRect);
        json.Key("continent_rect");
        rect(map.continentRect);
        json.EndObject();
    }
    json.EndArray();
    return json.Take();
}

std::string CSimulatedService::CurrentBuild() const {
    CJsonText json;
    json.BeginObject().Key("id").Int(buildId_).EndObject();
    return json.Take();
}

std::string CSimulatedService::MatchList() const {
    CJsonText json;
    json.BeginObject().Key("wvw_matches").BeginArray();
    // North America's matches come first, then Europe's, each in its week's match order.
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

// Only world matches are searched, so a team match's id is not found through this route.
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
    // results counts the worlds of both regions together.
    document["results"] = northAmerica_.Ratings().size() + europe_.Ratings().size();
    for (const CRegionWeek* region : {&northAmerica_, &europe_}) {
        // Each world's entry sits under na or eu, keyed by its id as a string; any region other
        // than 1 goes under eu.
        auto& ratings = document[region->Region() == 1 ? "na" : "eu"]["ratings"];
        for (const auto& rating : region->Ratings()) {
            const CWorld* world = FindWorld(rating.world);
            nlohmann::ordered_json entry;
            entry["world_id"] = rating.world;
            // A world missing from the table gets an empty name. Names always use language 0.
            entry["world_name"] = world != nullptr ? std::string(world->Name(0)) : std::string();
            auto& data = entry["data"];
            data["start_rank"] = rating.startRank;
            data["current_rank"] = rating.currentRank;
            data["start_rating"] = rating.startRating;
            data["start_deviation"] = rating.startDeviation;
            data["current_deviation"] = rating.currentDeviation;
            data["volatility"] = rating.volatility;
            data["current_rating"] = rating.currentRating;
            // evolution is rounded to 8 decimals, the same as the current values it is computed
            // from.
            data["evolution"] = std::round((rating.currentRating - rating.startRating) * 1e8) / 1e8;
            ratings[std::to_string(rating.world)] = std::move(entry);
        }
    }
    // The ratings document is indented by 2 spaces, and ordered_json keeps keys in insertion
    // order.
    return document.dump(2);
}

// Reads the running program's product version through CVersionInfo and converts it to UTF-8.
std::string CSimulatedService::RunningVersion() {
    CVersionInfo version;
    // The version numbers are the same in every translation.
    version.Read(0x0409);
    return ToUtf8(version.GetProductVersion());
}

// The update list puts announcedVersion_ into its version line exactly as given.
std::string CSimulatedService::UpdateList() const {
    return "[Velmora]\nversion=" + announcedVersion_ +
           "\ndate=2026-12-01\nnotes=Replay update list\n";
}

} // namespace velmora::replay
