/*
 * Loads a match list and a world names file into a CMatchSelection and prints what it made of them
 * as one JSON object. The selection reports through a CPlainSelectionView and a CDashboardEngine
 * driven by a manual clock at 0. WriteSelection then reads back the selection's worlds, matches,
 * chosen match and home side, together with the view's status, lines, labels and title. With --v2
 * the team names file from --dir or the data folder is needed as well, and --lang picks the
 * language.
 */
#include "Commands.h"
#include "InputFiles.h"
#include "Json.h"

#include "core/selection/MatchSelection.h"
#include "core/selection/PlainSelectionView.h"
#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"
#include "core/tracking/DashboardEngine.h"
#include "core/v2/TeamNames.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

namespace velmora::inspect {

namespace {
// 16 << 20, 16 MiB, caps each of the two input files.
constexpr std::size_t kMaxDocumentBytes = 16u << 20;

// Any value outside the four named statuses gives an empty string.
const char* StatusName(ESelectionStatus status) {
    switch (status) {
    case ESelectionStatus::Busy:
        return "busy";
    case ESelectionStatus::Failed:
        return "failed";
    case ESelectionStatus::Ready:
        return "ready";
    case ESelectionStatus::Incomplete:
        return "incomplete";
    }
    return "";
}

// Gives nullopt when the file cannot be read within the cap, otherwise the bytes decoded from
// UTF-8 into UTF-16.
std::optional<std::u16string> ReadText(const std::string& path) {
    const auto bytes = ReadFileBytes(path, kMaxDocumentBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return CUtf8Decoder::Decode(*bytes);
}

// What the selection made of a load, in the same fields for both services.
void WriteSelection(int loaded, const CPlainSelectionView& view, const CMatchSelection& selection,
                    const CDashboardEngine& engine, std::ostream& out) {
    CJson json(out);
    json.BeginObject();
    json.Key("loaded").Value(loaded);
    json.Key("status").Value(StatusName(view.Status()));
    json.Key("worlds").BeginArray();
    // The world list ends at the first entry with id 0; entries after it are not written.
    for (const auto& world : selection.Worlds()) {
        if (world.id == 0) {
            break;
        }
        json.BeginObject().Key("id").Value(world.id);
        json.Key("name").Value(std::u16string_view(world.name)).EndObject();
    }
    json.EndArray();
    json.Key("matches").BeginArray();
    // The view's match lines and the selection's matches are taken as index-aligned: line i is
    // written beside match i.
    for (std::size_t i = 0; i < view.matches.size(); ++i) {
        const CMatchEntry& match = selection.Matches()[i];
        json.BeginObject();
        json.Key("match_id").Value(std::u16string_view(match.matchId));
        json.Key("red").Value(match.redWorld);
        json.Key("blue").Value(match.blueWorld);
        json.Key("green").Value(match.greenWorld);
        json.Key("start_text").Value(std::u16string_view(match.startText));
        json.Key("end_text").Value(std::u16string_view(match.endText));
        json.Key("start").Value(match.startTime);
        json.Key("end").Value(match.endTime);
        json.Key("line").Value(std::u16string_view(view.matches[i]));
        json.EndObject();
    }
    json.EndArray();
    json.Key("selected_world").Value(view.world);
    json.Key("home_world").Value(selection.HomeWorldId());
    json.Key("chosen_match");
    // A negative CurrentMatch means no match was chosen, and chosen_match is written as null; the
    // end time comes from the engine, not from the match entry.
    if (selection.CurrentMatch() >= 0) {
        const CMatchEntry& match =
            selection.Matches()[static_cast<std::size_t>(selection.CurrentMatch())];
        json.BeginObject().Key("index").Value(selection.CurrentMatch());
        json.Key("match_id").Value(std::u16string_view(match.matchId));
        json.Key("end").Value(engine.MatchEndTime()).EndObject();
    } else {
        json.Null();
    }
    json.Key("home_side").Value(selection.HomeSide());
    json.Key("world_labels").BeginArray();
    for (const auto& label : view.labels) {
        json.Value(std::u16string_view(label));
    }
    json.EndArray();
    json.Key("title").Value(std::u16string_view(view.title));
    json.EndObject();
    out << '\n';
}
} // namespace

int RunMatches(const CArgs& args, std::ostream& out) {
    const bool v2 = args.Flag("v2");
    if (args.Positional().size() != 2) {
        std::cerr << "usage: velmora-inspect matches MATCHES_FILE WORLD_NAMES_FILE [--home ID]\n"
                     "       velmora-inspect matches --v2 OVERVIEW_FILE WORLDS_FILE [--home ID] "
                     "[--lang N] [--dir DIR]\n"
                     "Times are shown in UTC.\n";
        return 2;
    }
    // TZ is set to UTC before any load, so times formatted while loading come out in UTC, as the
    // usage text says.
    setenv("TZ", "UTC", 1);
    tzset();
    const auto matchList = ReadText(args.Positional()[0]);
    if (!matchList) {
        std::cerr << "velmora-inspect matches: cannot read '" << args.Positional()[0] << "'\n";
        return 1;
    }
    // An unreadable world names file counts as a failed download.
    const auto worldNames = ReadText(args.Positional()[1]);

    // The clock stays at 0 for the whole run.
    CManualClock clock(0);
    CDashboardEngine engine(clock, CDashboardViews{});
    CPlainSelectionView view;
    CMatchSelection selection(view, engine);
    // --home defaults to the home world of default-constructed options.
    selection.SetHomeWorldId(static_cast<int>(args.IntOption("home", COptions{}.homeWorld)));
    int loaded = 0;
    if (v2) {
        const std::filesystem::path directory =
            args.Option("dir") ? std::filesystem::path(*args.Option("dir")) : DataFolder();
        const auto teams = CTeamNames::Load(directory);
        if (!teams) {
            std::cerr << "velmora-inspect matches: cannot read '"
                      << (directory / CTeamNames::kFileName).string() << "'\n";
            return 1;
        }
        loaded = selection.LoadMatchListV2(matchList, worldNames, *teams,
                                           static_cast<int>(args.IntOption("lang", 0)));
    } else {
        // The non-v2 load is given the current working directory.
        loaded = selection.LoadMatchList(matchList, worldNames, std::filesystem::current_path());
    }
    WriteSelection(loaded, view, selection, engine, out);
    return 0;
}

} // namespace velmora::inspect
