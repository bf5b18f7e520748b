#pragma once

#include "core/catalogue/MapShortLabel.h"
#include "core/catalogue/SiegePlace.h"
#include "core/model/WvWMatch.h"
#include "core/popups/PopupFlood.h"
#include "core/settings/Options.h"
#include "core/tracking/DashboardViews.h"
#include "core/tracking/HourlyWindow.h"
#include "core/tracking/MatchStatistics.h"
#include "core/tracking/StaleDataRule.h"
#include "core/tracking/TrackingState.h"

namespace velmora {

// What one snapshot pass reads and changes: the dashboard's state, statistics
// and views (every view present), its settings and home side.
struct CSnapshotContext {
    CTrackingState& state;
    CMatchStatistics& stats;
    CHourlyWindow& hourly;
    const CDashboardViews& views;
    const COptions& options;
    int language = 0;
    int homeSide = 0;
    // The siege table whose entries follow the objectives' map codes, or null.
    SiegeTable* siege = nullptr;
    // The stale-data rule that tells a catch-up burst's old flips, or null.
    const CStaleDataRule* stale = nullptr;
};

// The work of one snapshot while tracking: the objective pass with its
// events, counting, bloodlust, shares, ticks, split sums and the refreshes.
// Lives for one call of CDashboardEngine::OnMatchSnapshot.
class CSnapshotPass {
public:
    CSnapshotPass(const CSnapshotContext& context, CWvWMatch& snapshot, TimeSec now);
    void Run();

private:
    void InitialiseFirstSnapshot();
    void ObjectivePass();
    void UpdateChangedObjective(int id);
    void UpdateObjectiveRow(const CWvWObjective& entry);
    void ShowClaimingGuild(const CWvWObjective& entry);
    void AddClaimsRow(const CWvWObjective& entry, const CWvWObjective& previous);
    // A claim without a change of owner: the row shows the protection left
    // from the last capture, or is done at once when there is none.
    void ShowClaimOnlyCountdown(const CWvWObjective& entry, CClaimsRow& row);
    // Collects the home side's popup for the change; ShowPopups shows them.
    void NotifyHome(const CWvWObjective& entry, const CWvWObjective& previous);
    void ShowPopups();
    void RequestObjectiveSounds(const CWvWObjective& entry, const CWvWObjective& previous);
    void WriteLogLine(const CWvWObjective& entry, const CWvWObjective& previous);
    void CountObjective(const CWvWObjective& entry);
    void Bloodlust();
    void PublishSums();
    void ScoreShares();
    void TicksAndKillPoints();
    void SplitSums();
    void KillActivity();
    void Texts();
    void Refresh();
    void CommitObjectives();
    void PlaySound(int soundId);

    CTrackingState& state_;
    CMatchStatistics& stats_;
    CHourlyWindow& hourly_;
    const CDashboardViews& views_;
    const COptions& options_;
    const int language_;
    const CLabels labels_;
    const int homeSide_;
    SiegeTable* const siege_;
    const CStaleDataRule* const stale_;
    CWvWMatch& snapshot_;
    const TimeSec now_;
    int changes_ = 0;
    // A claims row was added that counts down with the protection timer.
    bool countingRow_ = false;
    // The popups of this snapshot, shown together once the objectives are read.
    std::vector<CPopupEvent> popups_;
};

} // namespace velmora
