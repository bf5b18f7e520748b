/*
 * Fills the match chooser and keeps the tracking engine on the chosen match. LoadMatchList (older
 * service) and LoadMatchListV2 (current service) clear the fixed world and match tables and read
 * the documents. They hand the results to ShowLists, which copies them into the tables and the
 * view and, when the list is complete, picks the home world and its match. Choosing a world or a
 * match stops tracking, resets claims, snapshot count and home side, and gives the engine the new
 * match through ShowMatchNames. Tracking then restarts if it was running before. The view's lists
 * use the same indices as worlds_ and matches_.
 */
#include "core/selection/MatchSelection.h"

#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "core/tracking/DashboardEngine.h"
#include "core/v2/V2MatchOverviewReader.h"
#include "core/v2/V2WorldsReader.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {
// 1 << 20 is 1048576 bytes, the most read from the fallback file.
constexpr std::size_t kMaxFallbackBytes = 1 << 20;

// The lines of the file joined without their line ends.
std::u16string ReadFallbackWorldNames(const std::filesystem::path& file) {
    const auto bytes = ReadFileBytes(file, kMaxFallbackBytes);
    // A file that cannot be read gives an empty text, which reads as no worlds.
    if (!bytes) {
        return {};
    }
    std::u16string text = CUtf8Decoder::Decode(*bytes);
    // Removing CR and LF joins the lines into one document for the positional reader.
    std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    return text;
}
} // namespace

CMatchSelection::CMatchSelection(ISelectionView& view, CDashboardEngine& engine,
                                 std::u16string internalName)
    : view_(view), engine_(engine), internalName_(std::move(internalName)) {}

// Only the ids are reset. A world id of 0 ends WorldNameById's scan, so names left over from an
// earlier, longer list are never found.
void CMatchSelection::ClearTables() {
    view_.SetSelectionStatus(ESelectionStatus::Busy);
    for (auto& world : worlds_) {
        world.id = 0;
    }
    for (auto& match : matches_) {
        match.matchId.clear();
    }
}

int CMatchSelection::LoadMatchList(const std::optional<std::u16string>& matchList,
                                   std::optional<std::u16string> worldNames,
                                   const std::filesystem::path& fallbackFolder) {
    ClearTables();
    // Without a match list nothing is shown; the tables stay cleared and 0 is returned.
    if (!matchList) {
        view_.SetSelectionStatus(ESelectionStatus::Failed);
        return 0;
    }
    // A missing world names answer becomes an empty text, which the length check below then
    // replaces with the fallback file.
    if (!worldNames) {
        worldNames.emplace();
        view_.SetSelectionStatus(ESelectionStatus::Failed);
    }
    // A text under ten characters is taken as no list, and the world names file in the fallback
    // folder is read instead.
    if (worldNames->size() < 10) {
        *worldNames = ReadFallbackWorldNames(fallbackFolder / kFallbackWorldNames);
    }
    const std::vector<CMatchEntry> matches = CMatchListReader::ReadMatchList(*matchList);
    // With fewer than kCompleteMatchCount matches the list is incomplete, so ShowLists shows it
    // but selects nothing.
    const bool complete = static_cast<int>(matches.size()) >= kCompleteMatchCount;
    return ShowLists(CMatchListReader::ReadWorldNames(*worldNames), matches, complete);
}

int CMatchSelection::LoadMatchListV2(const std::optional<std::u16string>& overview,
                                     const std::optional<std::u16string>& worlds,
                                     const CTeamNames& teams, int language) {
    ClearTables();
    if (!overview) {
        view_.SetSelectionStatus(ESelectionStatus::Failed);
        return 0;
    }
    // Team names come first, then legacy world names. Names past kWorldTableSize are cut, so the
    // table and the view list hold the same entries.
    std::vector<CWorldEntry> names = teams.Entries(language);
    const auto legacy = worlds ? CV2WorldsReader::ReadDocument(ToUtf8(*worlds)) : std::nullopt;
    // A missing or unreadable worlds document only marks the status as failed; the team names are
    // still used.
    if (legacy) {
        names.insert(names.end(), legacy->begin(), legacy->end());
    } else {
        view_.SetSelectionStatus(ESelectionStatus::Failed);
    }
    if (names.size() > kWorldTableSize) {
        names.resize(kWorldTableSize);
    }
    const auto matches = CV2MatchOverviewReader::ReadDocument(ToUtf8(*overview));
    // An overview that does not read gives no matches and an incomplete list.
    const bool complete = matches && CV2MatchOverviewReader::IsComplete(*matches);
    return ShowLists(names, matches.value_or(std::vector<CMatchEntry>{}), complete);
}

std::vector<CMatchEntry> CMatchSelection::ReadMatches(const std::u16string& document,
                                                      bool currentService) {
    // A current-service document that does not read gives no matches.
    if (currentService) {
        return CV2MatchOverviewReader::ReadDocument(ToUtf8(document))
            .value_or(std::vector<CMatchEntry>{});
    }
    return CMatchListReader::ReadMatchList(document);
}

int CMatchSelection::ShowLists(const std::vector<CWorldEntry>& worlds,
                               const std::vector<CMatchEntry>& matches, bool complete) {
    view_.ClearWorlds();
    // The view gets the names in table order, so HomeWorldIndex and OnHomeWorldSelected can use a
    // view index as a table index.
    for (std::size_t i = 0; i < worlds.size() && i < worlds_.size(); ++i) {
        worlds_[i] = worlds[i];
        view_.AddWorld(worlds[i].name);
    }
    for (std::size_t i = 0; i < matches.size() && i < matches_.size(); ++i) {
        matches_[i] = matches[i];
    }
    // Counts only the matches that fit the table. Later loops stop at readMatches_, so they never
    // read cleared slots.
    readMatches_ = static_cast<int>(std::min(matches.size(), matches_.size()));
    view_.ClearMatches();
    for (int i = 0; i < readMatches_; ++i) {
        view_.AddMatch(MatchLine(matches_[static_cast<std::size_t>(i)]));
    }
    view_.SetSelectionStatus(ESelectionStatus::Ready);
    // An incomplete list is shown, but matchCount_ and worldCount_ keep their old values and
    // nothing is selected.
    if (!complete) {
        view_.SetSelectionStatus(ESelectionStatus::Incomplete);
        return 0;
    }
    matchCount_ = readMatches_;
    worldCount_ = static_cast<int>(std::min(worlds.size(), worlds_.size()));
    view_.SelectWorld(HomeWorldIndex(homeWorldId_));
    // Each complete load resets renameOnly_. When it was set and the followed match is still
    // listed, that match is shown again without stopping tracking or clearing claims. Otherwise
    // the home world selection runs as a user's choice would.
    const int followed = std::exchange(renameOnly_, false) ? FollowedMatchIndex() : -1;
    if (followed >= 0) {
        view_.SelectMatch(followed);
        ShowMatchNames(followed);
    } else {
        OnHomeWorldSelected();
    }
    return matchCount_;
}

// The last entry with the id wins, and an unknown id gives an empty name. The scan stops at the
// first id 0, the end of the loaded list.
std::u16string CMatchSelection::WorldNameById(int worldId) const {
    std::u16string name;
    for (const auto& world : worlds_) {
        if (world.id == 0) {
            break;
        }
        if (world.id == worldId) {
            name = world.name;
        }
    }
    return name;
}

// Falls back to index 0, the first world, when the id is not among the first worldCount_ entries.
int CMatchSelection::HomeWorldIndex(int worldId) const {
    int index = 0;
    for (int i = 0; i < worldCount_; ++i) {
        if (worlds_[static_cast<std::size_t>(i)].id == worldId) {
            index = i;
        }
    }
    return index;
}

// Returns 1 for green, 2 for blue, 3 for red and 0 when the world is on no side. An id counts when
// it is a side's main world or in that side's all-worlds list, and green is checked first.
int CMatchSelection::SideOf(const CMatchEntry& match, int worldId) {
    const auto holds = [worldId](int sideId, const std::vector<int>& all) {
        return sideId == worldId || std::find(all.begin(), all.end(), worldId) != all.end();
    };
    if (holds(match.greenWorld, match.greenAllWorlds)) {
        return 1;
    }
    if (holds(match.blueWorld, match.blueAllWorlds)) {
        return 2;
    }
    if (holds(match.redWorld, match.redAllWorlds)) {
        return 3;
    }
    return 0;
}

bool CMatchSelection::StopTracking() {
    const bool wasTracking = engine_.IsTracking();
    engine_.StopTrackingForSelection();
    return wasTracking;
}

// The IsTracking check keeps ToggleTracking from switching off tracking that is already running.
void CMatchSelection::ResumeTracking(bool wasTracking, bool switched) {
    // Without a match to switch to there is nothing to track.
    if (wasTracking && switched && !engine_.IsTracking()) {
        engine_.ToggleTracking();
    }
}

void CMatchSelection::OnHomeWorldSelected() {
    const bool wasTracking = StopTracking();
    homeSide_ = 0;
    engine_.SetHomeSide(0);
    const int world = view_.SelectedWorld();
    // A selection outside the table gives a home id of 0.
    homeWorldId_ = world >= 0 && world < static_cast<int>(kWorldTableSize)
                       ? worlds_[static_cast<std::size_t>(world)].id
                       : 0;
    int found = -1;
    int side = 0;
    // When several matches hold the world, the last one is taken.
    for (int i = 0; i < readMatches_; ++i) {
        const int matchSide = SideOf(matches_[static_cast<std::size_t>(i)], homeWorldId_);
        if (matchSide != 0) {
            found = i;
            side = matchSide;
        }
    }
    if (found >= 0) {
        view_.SelectMatch(found);
        if (side != 0) {
            SetHomeSide(side);
        }
    }
    // Claims and the snapshot count are cleared even when no match holds the world.
    engine_.ClearClaims();
    engine_.ClearSnapshotCount();
    if (found >= 0) {
        SwitchToMatch(found);
    }
    ResumeTracking(wasTracking, found >= 0);
}

void CMatchSelection::OnMatchSelected() {
    const bool wasTracking = StopTracking();
    engine_.ClearClaims();
    // A match picked by hand has no known home side, so the side buttons are released and the
    // engine gets side 0.
    view_.ReleaseHomeButtons();
    homeSide_ = 0;
    engine_.SetHomeSide(0);
    engine_.ClearSnapshotCount();
    const int index = view_.SelectedMatch();
    // Only an index among the read matches switches; any other selection leaves tracking stopped.
    const bool switched = index >= 0 && index < readMatches_;
    if (switched) {
        SwitchToMatch(index);
    }
    ResumeTracking(wasTracking, switched);
}

void CMatchSelection::SetHomeSide(int side) {
    view_.PressHomeButton(side);
    homeSide_ = side;
    engine_.SetHomeSide(side);
}

void CMatchSelection::SwitchToMatch(int index) {
    ShowMatchNames(index);
    engine_.CloseMatchLog();
}

int CMatchSelection::FollowedMatchIndex() const {
    // The followed match must still be the engine's current match. It is then found again by id
    // and both times, so a listed match with the same id but other times is not taken for it.
    if (!titleMatch_ || titleMatch_->matchId != engine_.CurrentMatchId()) {
        return -1;
    }
    for (int i = 0; i < readMatches_; ++i) {
        const CMatchEntry& match = matches_[static_cast<std::size_t>(i)];
        if (match.matchId == titleMatch_->matchId && match.startTime == titleMatch_->startTime &&
            match.endTime == titleMatch_->endTime) {
            return i;
        }
    }
    return -1;
}

void CMatchSelection::ShowMatchNames(int index) {
    // index must be below readMatches_; every caller keeps to that.
    const CMatchEntry& match = matches_[static_cast<std::size_t>(index)];
    currentMatch_ = index;
    const std::u16string green = WorldNameById(match.greenWorld);
    const std::u16string blue = WorldNameById(match.blueWorld);
    const std::u16string red = WorldNameById(match.redWorld);
    engine_.SetCurrentMatch(match.matchId, match.endTime, green, blue, red);
    view_.SetWorldLabels(green, blue, red);
    // The match and its names are copied so that Retitle can rebuild the title after the tables
    // have been reloaded.
    titleMatch_ = match;
    titleNames_ = {green, blue, red};
    title_ = TitleOf(match, green, blue, red);
    view_.SetWindowTitle(title_);
}

std::u16string CMatchSelection::MatchLine(const CMatchEntry& match) const {
    // Gives, for example, "(2-1)  A vs B vs C" in green, blue, red order; an unknown world shows
    // as an empty name.
    return u"(" + match.matchId + u")  " + WorldNameById(match.greenWorld) + u" vs " +
           WorldNameById(match.blueWorld) + u" vs " + WorldNameById(match.redWorld);
}

std::u16string CMatchSelection::WindowTitle(const CMatchEntry& match) const {
    return TitleOf(match, WorldNameById(match.greenWorld), WorldNameById(match.blueWorld),
                   WorldNameById(match.redWorld));
}

// Joins internalName_, the three names, the start date and time from dateWords_ and the end date.
std::u16string CMatchSelection::TitleOf(const CMatchEntry& match, std::u16string_view green,
                                        std::u16string_view blue, std::u16string_view red) const {
    std::u16string title = internalName_ + u" / ";
    title += green;
    title += u" vs ";
    title += blue;
    title += u" vs ";
    title += red;
    return title + u"   " + dateWords_->LongDateTime(match.startTime) + u" - " +
           dateWords_->LongDate(match.endTime);
}

void CMatchSelection::Retitle() {
    // Does nothing until a match has been shown.
    if (!titleMatch_) {
        return;
    }
    title_ = TitleOf(*titleMatch_, titleNames_[0], titleNames_[1], titleNames_[2]);
    view_.SetWindowTitle(title_);
}

// Builds a new CSystemDateWords on each call instead of using dateWords_.
std::u16string CMatchSelection::LongDateTime(TimeSec time) {
    return CSystemDateWords().LongDateTime(time);
}

std::u16string CMatchSelection::LongDate(TimeSec time) {
    return CSystemDateWords().LongDate(time);
}

} // namespace velmora
