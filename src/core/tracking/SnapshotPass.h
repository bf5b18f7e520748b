#pragma once

#include "core/model/WvWMatch.h"

namespace velmora {

class CDashboardEngine;

// The work of one snapshot while tracking: the objective pass with its
// events, counting, bloodlust, shares, ticks, split sums and the refreshes.
// Lives for one call of CDashboardEngine::OnMatchSnapshot.
class CSnapshotPass {
public:
    CSnapshotPass(CDashboardEngine& engine, CWvWMatch& snapshot, TimeSec now);
    void Run();

private:
    void InitialiseFirstSnapshot();
    void ObjectivePass();
    void UpdateChangedObjective(int id);
    void UpdateObjectiveRow(const CWvWObjective& entry);
    void ShowClaimingGuild(const CWvWObjective& entry);
    void AddClaimsRow(const CWvWObjective& entry, const CWvWObjective& previous);
    void NotifyHome(const CWvWObjective& entry, const CWvWObjective& previous);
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

    CDashboardEngine& engine_;
    CWvWMatch& snapshot_;
    const TimeSec now_;
    int changes_ = 0;
};

} // namespace velmora
