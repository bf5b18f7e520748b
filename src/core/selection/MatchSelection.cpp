#include "core/selection/MatchSelection.h"

#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"
#include "core/time/LocalTime.h"
#include "core/tracking/DashboardEngine.h"

namespace velmora {

namespace {
constexpr std::size_t kMaxFallbackBytes = 1 << 20;

// The lines of the file joined without their line ends.
std::u16string ReadFallbackWorldNames(const std::filesystem::path& file) {
    const auto bytes = ReadFileBytes(file, kMaxFallbackBytes);
    if (!bytes) {
        return {};
    }
    std::u16string text = CUtf8Decoder::Decode(*bytes);
    std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    return text;
}
} // namespace

CMatchSelection::CMatchSelection(ISelectionView& view, CDashboardEngine& engine,
                                 std::u16string internalName)
    : view_(view), engine_(engine), internalName_(std::move(internalName)) {}

int CMatchSelection::LoadMatchList(const std::optional<std::u16string>& matchList,
                                   std::optional<std::u16string> worldNames,
                                   const std::filesystem::path& fallbackFolder) {
    view_.SetSelectionStatus(ESelectionStatus::Busy);
    for (auto& world : worlds_) {
        world.id = 0;
    }
    for (auto& match : matches_) {
        match.matchId.clear();
    }
    if (!matchList) {
        view_.SetSelectionStatus(ESelectionStatus::Failed);
        return 0;
    }
    if (!worldNames) {
        worldNames.emplace();
        view_.SetSelectionStatus(ESelectionStatus::Failed);
    }
    if (worldNames->size() < 10) {
        *worldNames = ReadFallbackWorldNames(fallbackFolder / kFallbackWorldNames);
    }

    view_.ClearWorlds();
    const std::vector<CWorldEntry> worlds = CMatchListReader::ReadWorldNames(*worldNames);
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        worlds_[i] = worlds[i];
        view_.AddWorld(worlds[i].name);
    }
    const std::vector<CMatchEntry> matches = CMatchListReader::ReadMatchList(*matchList);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        matches_[i] = matches[i];
    }
    readMatches_ = static_cast<int>(matches.size());
    view_.ClearMatches();
    for (const auto& match : matches) {
        view_.AddMatch(MatchLine(match));
    }
    view_.SetSelectionStatus(ESelectionStatus::Ready);
    if (readMatches_ < kCompleteMatchCount) {
        view_.SetSelectionStatus(ESelectionStatus::Incomplete);
        return 0;
    }
    matchCount_ = readMatches_;
    worldCount_ = static_cast<int>(worlds.size());
    view_.SelectWorld(HomeWorldIndex(homeWorldId_));
    OnHomeWorldSelected();
    return matchCount_;
}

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

int CMatchSelection::HomeWorldIndex(int worldId) const {
    int index = 0;
    for (int i = 0; i < worldCount_; ++i) {
        if (worlds_[static_cast<std::size_t>(i)].id == worldId) {
            index = i;
        }
    }
    return index;
}

void CMatchSelection::StopTracking() {
    engine_.StopTrackingForSelection();
}

void CMatchSelection::OnHomeWorldSelected() {
    StopTracking();
    homeSide_ = 0;
    engine_.SetHomeSide(0);
    const int world = view_.SelectedWorld();
    homeWorldId_ = world >= 0 && world < CMatchListReader::kMaxWorlds
                       ? worlds_[static_cast<std::size_t>(world)].id
                       : 0;
    int found = -1;
    int side = 0;
    for (int i = 0; i < readMatches_; ++i) {
        const CMatchEntry& match = matches_[static_cast<std::size_t>(i)];
        if (match.greenWorld == homeWorldId_) {
            found = i;
            side = 1;
        } else if (match.blueWorld == homeWorldId_) {
            found = i;
            side = 2;
        } else if (match.redWorld == homeWorldId_) {
            found = i;
            side = 3;
        }
    }
    if (found >= 0) {
        view_.SelectMatch(found);
        if (side != 0) {
            SetHomeSide(side);
        }
    }
    engine_.ClearClaims();
    engine_.ClearSnapshotCount();
    if (found >= 0) {
        SwitchToMatch(found);
    }
}

void CMatchSelection::OnMatchSelected() {
    StopTracking();
    engine_.ClearClaims();
    view_.ReleaseHomeButtons();
    homeSide_ = 0;
    engine_.SetHomeSide(0);
    engine_.ClearSnapshotCount();
    const int index = view_.SelectedMatch();
    if (index >= 0 && index < readMatches_) {
        SwitchToMatch(index);
    }
}

void CMatchSelection::SetHomeSide(int side) {
    view_.PressHomeButton(side);
    homeSide_ = side;
    engine_.SetHomeSide(side);
}

void CMatchSelection::SwitchToMatch(int index) {
    const CMatchEntry& match = matches_[static_cast<std::size_t>(index)];
    currentMatch_ = index;
    const std::u16string green = WorldNameById(match.greenWorld);
    const std::u16string blue = WorldNameById(match.blueWorld);
    const std::u16string red = WorldNameById(match.redWorld);
    engine_.SetCurrentMatch(match.matchId, match.endTime, green, blue, red);
    view_.SetWorldLabels(green, blue, red);
    title_ = WindowTitle(match);
    view_.SetWindowTitle(title_);
    engine_.CloseMatchLog();
}

std::u16string CMatchSelection::MatchLine(const CMatchEntry& match) const {
    return u"(" + match.matchId + u")  " + WorldNameById(match.greenWorld) + u" vs " +
           WorldNameById(match.blueWorld) + u" vs " + WorldNameById(match.redWorld);
}

std::u16string CMatchSelection::WindowTitle(const CMatchEntry& match) const {
    return internalName_ + u" / " + WorldNameById(match.greenWorld) + u" vs " +
           WorldNameById(match.blueWorld) + u" vs " + WorldNameById(match.redWorld) + u"   " +
           LongDateTime(match.startTime) + u" - " + LongDate(match.endTime);
}

std::u16string CMatchSelection::LongDateTime(TimeSec time) {
    return CLocalTime::Format(time, "%A, %B %d, %Y %H:%M:%S");
}

std::u16string CMatchSelection::LongDate(TimeSec time) {
    return CLocalTime::Format(time, "%A, %B %d, %Y");
}

} // namespace velmora
