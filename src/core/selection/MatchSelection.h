#pragma once

#include "core/selection/MatchListReader.h"
#include "core/selection/SelectionView.h"
#include "core/time/DateWords.h"
#include "core/v2/TeamNames.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class CDashboardEngine;

// Chooses the match to follow: fills the selection controls from the match
// list and world names documents, finds the home world's match and side, and
// switches the dashboard to the chosen match. Runs on the window thread.
class CMatchSelection {
public:
    // A load with fewer matches than this is incomplete and is repeated.
    static constexpr int kCompleteMatchCount = 17;
    static constexpr const char* kFallbackWorldNames = "WorldNames.txt";
    // Teams and legacy worlds of the current web service together.
    static constexpr std::size_t kWorldTableSize = 128;

    CMatchSelection(ISelectionView& view, CDashboardEngine& engine,
                    std::u16string internalName = u"Velmora");

    // The home world id of the settings (applied before the next load).
    void SetHomeWorldId(int worldId) { homeWorldId_ = worldId; }
    int HomeWorldId() const { return homeWorldId_; }

    // The two documents as fetched (nullopt: the fetch failed). A missing or
    // too short world names text falls back to "WorldNames.txt" in
    // fallbackFolder. Returns the number of matches, or 0 when the load must
    // be repeated (failure, or fewer than 17 matches).
    int LoadMatchList(const std::optional<std::u16string>& matchList,
                      std::optional<std::u16string> worldNames,
                      const std::filesystem::path& fallbackFolder);
    // The same from the current web service: the match overview and the
    // worlds document (nullopt: the fetch failed), with the teams named in the
    // language (index 0..3). The selection lists the teams first, then the
    // legacy worlds. The list is complete when the overview reads and every
    // match has three sides; otherwise 0 (the load must be repeated).
    int LoadMatchListV2(const std::optional<std::u16string>& overview,
                        const std::optional<std::u16string>& worlds, const CTeamNames& teams,
                        int language);

    // The matches of a match list document: the current service's overview
    // or the original service's list; none from an unreadable one.
    static std::vector<CMatchEntry> ReadMatches(const std::u16string& document,
                                                bool currentService);

    // Name of the world id: the last matching entry before the first empty
    // one, or an empty text.
    std::u16string WorldNameById(int worldId) const;
    // Index of the last world entry with the id, 0 when none has it.
    int HomeWorldIndex(int worldId) const;

    // A new home world or match resets the tracking; when it was on, it
    // starts again on the newly selected match.
    void OnHomeWorldSelected();
    void OnMatchSelected();
    void SetHomeSide(int side);

    // "(id)  green vs blue vs red"
    std::u16string MatchLine(const CMatchEntry& match) const;
    // "<internal name> / green vs blue vs red   <start> - <end>"
    std::u16string WindowTitle(const CMatchEntry& match) const;
    // Start as long local date and time, end as long local date, in the C
    // library's words.
    static std::u16string LongDateTime(TimeSec time);
    static std::u16string LongDate(TimeSec time);
    // The words of the title's dates (null: the C library's); they must
    // outlive the selection. Retitle shows the current match's title in them.
    void SetDateWords(const IDateWords* words) { dateWords_ = words ? words : &systemDates_; }
    void Retitle();
    // The next complete load only renames the match followed when it lists it
    // unchanged (same id and times): tracking, lists and charts go on. A
    // language change reloads the lists for their names alone.
    void RenameAtNextLoad() { renameOnly_ = true; }

    int MatchCount() const { return matchCount_; }
    int WorldCount() const { return worldCount_; }
    const std::array<CWorldEntry, kWorldTableSize>& Worlds() const { return worlds_; }
    const std::array<CMatchEntry, CMatchListReader::kMaxMatches>& Matches() const {
        return matches_;
    }
    int HomeSide() const { return homeSide_; }
    // Index of the match last switched to, or -1.
    int CurrentMatch() const { return currentMatch_; }
    const std::u16string& Title() const { return title_; }

    // Side (1 green, 2 blue, 3 red) on which the world or team fights in the
    // match, by the side's id or its "all_worlds"; 0 when it does not.
    static int SideOf(const CMatchEntry& match, int worldId);

private:
    void ClearTables();
    // Fills the controls and tables from what was read; a complete list then
    // selects the home world. Returns the match count, 0 when incomplete.
    int ShowLists(const std::vector<CWorldEntry>& worlds, const std::vector<CMatchEntry>& matches,
                  bool complete);
    // Stops the tracking for a new selection; returns whether it was on.
    bool StopTracking();
    void SwitchToMatch(int index);
    // The world labels, the engine's names and the title of match index.
    void ShowMatchNames(int index);
    // The followed match's index in the new tables, or -1 when it is not
    // listed as it was.
    int FollowedMatchIndex() const;
    std::u16string TitleOf(const CMatchEntry& match, std::u16string_view green,
                           std::u16string_view blue, std::u16string_view red) const;
    void ResumeTracking(bool wasTracking, bool switched);

    ISelectionView& view_;
    CDashboardEngine& engine_;
    std::u16string internalName_;
    std::array<CWorldEntry, kWorldTableSize> worlds_{};
    std::array<CMatchEntry, CMatchListReader::kMaxMatches> matches_{};
    // Entries read by the last load (whatever its outcome).
    int readMatches_ = 0;
    int matchCount_ = 0;
    int worldCount_ = 0;
    int homeWorldId_ = 0;
    int homeSide_ = 0;
    int currentMatch_ = -1;
    bool renameOnly_ = false;
    std::u16string title_;
    // The match of the title and its sides' names as they were when it was
    // chosen: a later load may change the tables under them.
    std::optional<CMatchEntry> titleMatch_;
    std::array<std::u16string, 3> titleNames_;
    CSystemDateWords systemDates_;
    const IDateWords* dateWords_ = &systemDates_;
};

} // namespace velmora
