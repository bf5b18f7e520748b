/*
 * Serves recorded documents from a folder tree. Answer maps each route to a fixed file under the
 * root folder, and sends the current service's routes to AnswerCurrent, which reads under the v2
 * subfolder. Match documents go through MatchRun, which picks one file of a per-match run by how
 * many steps of stepSeconds the simulated time is past start. Ids taken from requests pass
 * IsSafeId before they become parts of a path. Localized lists fall back to the unlocalized file
 * when the language's file is absent.
 */
#include "RecordedService.h"

#include "core/text/FileBytes.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace velmora::replay {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxIdLength = 64;
// Caps how many directory entries are collected for one run. Files past the cap in iteration order
// are left out of the run.
constexpr std::size_t kMaxRunFiles = 100000;

// Maps the index from LanguageOf to the suffix used in localized file names: 0 en, 1 fr, 2 de, 3
// es.
std::string LanguageCode(int language) {
    static const char* const kCodes[] = {"en", "fr", "de", "es"};
    return kCodes[language];
}

} // namespace

// A step of zero or less is raised to 1 second, so the division in MatchRun never has a zero
// divisor.
CRecordedService::CRecordedService(fs::path folder, TimeSec start, TimeSec stepSeconds)
    : folder_(std::move(folder)), start_(start), stepSeconds_(std::max<TimeSec>(stepSeconds, 1)) {}

// Accepts 1 to 64 ASCII letters, digits, '-' or '_'. With no '/', '\\' or '.', a joined id names a
// single entry directly inside its folder.
bool CRecordedService::IsSafeId(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdLength) {
        return false;
    }
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// When ReadFileBytes gives nothing, the reply is not found and names only the file's last part,
// not the folder it was looked for in.
CDocumentReply CRecordedService::FileReply(const fs::path& file,
                                           const std::string& contentType) const {
    auto bytes = ReadFileBytes(file, kMaxDocumentBytes);
    if (!bytes) {
        return NotFoundReply(file.filename().string());
    }
    return {200, std::move(*bytes), contentType};
}

std::optional<CDocumentReply> CRecordedService::MatchRun(const fs::path& folder,
                                                         const std::string& id, TimeSec now) const {
    const std::string json = "application/json; charset=utf-8";
    std::error_code error;
    const fs::path run = folder / id;
    // One error_code is shared by every filesystem call here. A failing check counts as absent, so
    // the lookup falls through to the single file.
    if (fs::is_directory(run, error)) {
        std::vector<fs::path> files;
        // The loop stops at the first iteration error, at the end of the directory or at
        // kMaxRunFiles. Only regular .json files join the run.
        for (fs::directory_iterator it(run, error), end;
             !error && it != end && files.size() < kMaxRunFiles; it.increment(error)) {
            if (it->path().extension() == ".json" && it->is_regular_file(error)) {
                files.push_back(it->path());
            }
        }
        if (!files.empty()) {
            // The run is sorted by full path, so file names decide the order. For example, 10.json
            // sorts before 9.json unless the numbers are zero-padded.
            std::sort(files.begin(), files.end());
            // Example: with start 1000, a step of 60 and now 1150, the step is 2 and the third
            // file is served. Any time at or before start gives the first file, and times beyond
            // the run stay on the last one.
            const TimeSec step = now <= start_ ? 0 : (now - start_) / stepSeconds_;
            const auto index = static_cast<std::size_t>(
                std::min<TimeSec>(step, static_cast<TimeSec>(files.size() - 1)));
            return FileReply(files[index], json);
        }
    }
    // This is reached when the run directory is missing, unreadable or holds no .json files.
    const fs::path single = folder / (id + ".json");
    if (fs::is_regular_file(single, error)) {
        return FileReply(single, json);
    }
    return std::nullopt;
}

// An absent match gets the same 400 as a malformed id, not a 404.
CDocumentReply CRecordedService::MatchDetails(const std::string& id, TimeSec now) const {
    auto reply = MatchRun(folder_ / "match_details", id, now);
    return reply ? std::move(*reply) : ErrorReply(400, "invalid match_id");
}

// Example: stem worlds with a French lang query looks for worlds-fr.json first, then worlds.json.
// If neither file exists, FileReply answers not found.
CDocumentReply CRecordedService::LocalizedReply(const fs::path& folder, const std::string& stem,
                                                const CDocumentRequest& request) const {
    const fs::path localized =
        folder / (stem + "-" + LanguageCode(LanguageOf(request.Query("lang"))) + ".json");
    std::error_code error;
    return FileReply(fs::is_regular_file(localized, error) ? localized : folder / (stem + ".json"),
                     "application/json; charset=utf-8");
}

// An unsafe id never reaches the file system, and it gets the same 404 "no such id" as an unknown
// match, in the current service's error form.
CDocumentReply CRecordedService::AnswerCurrent(ERoute route, const CDocumentRequest& request,
                                               TimeSec now) const {
    const fs::path folder = folder_ / "v2";
    const std::string json = "application/json; charset=utf-8";
    switch (route) {
    case ERoute::V2MatchOverview:
        return FileReply(folder / "matches-overview.json", json);
    case ERoute::V2Matches:
        return FileReply(folder / "matches.json", json);
    case ERoute::V2Match: {
        const std::string id = V2MatchIdOf(request.path);
        auto reply = IsSafeId(id) ? MatchRun(folder / "matches", id, now) : std::nullopt;
        return reply ? std::move(*reply) : CurrentErrorReply(404, "no such id");
    }
    case ERoute::V2Worlds:
        return LocalizedReply(folder, "worlds", request);
    case ERoute::V2Objectives:
        return LocalizedReply(folder, "objectives", request);
    case ERoute::V2Maps:
        return FileReply(folder / "maps.json", json);
    case ERoute::V2Build:
        return FileReply(folder / "build.json", json);
    default:
        return NotFoundReply(request.path);
    }
}

// Each route reads a fixed name under the root folder. Match and guild ids are checked before use,
// and routes with no recorded files fall through to not found.
CDocumentReply CRecordedService::Answer(const CDocumentRequest& request, TimeSec now) {
    const std::string json = "application/json; charset=utf-8";
    switch (RouteOf(request.path)) {
    case ERoute::MatchDetails: {
        const std::string id = request.Query("match_id");
        if (id.empty()) {
            return ErrorReply(400, "match_id not supplied");
        }
        // An empty id and an unsafe id get different messages, and only safe ids reach
        // MatchDetails.
        return IsSafeId(id) ? MatchDetails(id, now) : ErrorReply(400, "invalid match_id");
    }
    case ERoute::GuildDetails: {
        const std::string id = request.Query("guild_id");
        if (!IsSafeId(id)) {
            return ErrorReply(400, "invalid guild_id");
        }
        // A missing guild file is answered as a 400, the same as a malformed id.
        const fs::path file = folder_ / "guild_details" / (id + ".json");
        std::error_code error;
        return fs::is_regular_file(file, error) ? FileReply(file, json)
                                                : ErrorReply(400, "invalid guild_id");
    }
    case ERoute::Build:
        return FileReply(folder_ / "build.json", json);
    case ERoute::Colours:
        return FileReply(folder_ / "colors.json", json);
    case ERoute::Matches:
        return FileReply(folder_ / "matches.json", json);
    case ERoute::WorldNames:
        return LocalizedReply(folder_, "world_names", request);
    case ERoute::Ratings:
        return FileReply(folder_ / "ratings.json", json);
    case ERoute::Updates:
        return FileReply(folder_ / "updates_new.txt", "text/plain");
    case ERoute::V2MatchOverview:
    case ERoute::V2Matches:
    case ERoute::V2Match:
    case ERoute::V2Worlds:
    case ERoute::V2Objectives:
    case ERoute::V2Maps:
    case ERoute::V2Build:
        // RouteOf is evaluated a second time here, and AnswerCurrent switches on that same route
        // again.
        return AnswerCurrent(RouteOf(request.path), request, now);
    case ERoute::V2Guild:
    case ERoute::V2EmblemBackgrounds:
    case ERoute::V2EmblemForegrounds:
    case ERoute::V2Colours:
    // These routes have no recorded files, so they break out of the switch and end as not found
    // below.
    case ERoute::EmblemLayer:
    case ERoute::Unknown:
        break;
    }
    return NotFoundReply(request.path);
}

} // namespace velmora::replay
