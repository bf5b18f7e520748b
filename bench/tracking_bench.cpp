// OnMatchSnapshot over a run of snapshots with a few changes each, the views
// recording nothing.
#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/FileBytes.h"
#include "core/text/Utf8Decoder.h"
#include "core/tracking/DashboardEngine.h"
#include "support/RecordingViews.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace velmora;

std::filesystem::path FixturesDir() {
    // The environment variable, when set, takes precedence over the built-in fixtures path.
    const char* dir = std::getenv("VELMORA_FIXTURES_DIR");
    return dir ? dir : VELMORA_BENCH_FIXTURES_DIR;
}

// 64 snapshots from one recorded document: every snapshot two objectives
// change owner, one guild claim comes or goes, and the scores grow (a tick
// every 60 snapshots).
std::vector<CWvWMatch> MakeRun(const CWvWMatch& base) {
    // Each snapshot is copied after its changes, so the changes pile up from one snapshot to the
    // next.
    std::vector<CWvWMatch> run;
    CWvWMatch current = base;
    for (int i = 0; i < 64; ++i) {
        // Both indices stay within 1 to 76: at i = 0 they are 1 and 6, and at i = 1 they are 8 and
        // 19.
        const auto a = static_cast<std::size_t>(1 + (i * 7) % 76);
        const auto b = static_cast<std::size_t>(1 + (i * 13 + 5) % 76);
        // Moves the owner 1 to 2, 2 to 3 and 3 to 1; an owner of 0 becomes 1.
        current.objectives[a].owner = 1 + (current.objectives[a].owner % 3);
        current.objectives[b].owner = 1 + (current.objectives[b].owner % 3);
        auto& claimed = current.objectives[static_cast<std::size_t>(1 + (i * 3) % 76)];
        // An empty guild id becomes a claim and a claim becomes empty, so the claim comes or goes
        // every snapshot.
        claimed.guildId = claimed.guildId.empty() ? u"GUILD-ID" : u"";
        // Only i = 59 gains 200; the other 63 snapshots gain 3, and red always gains twice green's
        // amount.
        const int gain = i % 60 == 59 ? 200 : 3;
        for (std::size_t map = 1; map <= 4; ++map) {
            current.scores[map].greenScore += gain;
            current.scores[map].redScore += gain * 2;
        }
        run.push_back(current);
    }
    return run;
}

void BM_OnMatchSnapshot(benchmark::State& state) {
    const auto bytes =
        ReadFileBytes(FixturesDir() / "match_details-01.json", std::size_t{64} << 20);
    if (!bytes) {
        state.SkipWithError("match_details-01.json not found (set VELMORA_FIXTURES_DIR)");
        return;
    }
    CIdOnlyGuildResolver guilds;
    const auto base = CMatchDetailsReader::ReadDocument(CUtf8Decoder::Decode(*bytes), 0, guilds);
    const std::vector<CWvWMatch> run = MakeRun(*base);

    CManualClock clock(1400000000);
    CRecordingViews views;
    // With recording off, the views keep almost nothing, so their cost hardly counts.
    views.record = false;
    CDashboardEngine engine(clock, views.Views());
    COptions options;
    options.logMatch = 1;
    options.notifyRuins = 1;
    engine.ApplyOptions(options);
    engine.SetHomeSide(1);
    // Tracking is switched on last, after the options and the home side are set.
    engine.ToggleTracking();

    std::size_t next = 0;
    for (auto _ : state) {
        // Copying the snapshot and trimming the rows happen with the timer paused, so only
        // OnMatchSnapshot is timed; next wraps around after 64 snapshots.
        state.PauseTiming();
        auto snapshot = std::make_unique<CWvWMatch>(run[next]);
        snapshot->snapshotTime = clock.Now();
        next = (next + 1) % run.size();
        // Keeps claimsRows at no more than 17 entries, so its size cannot grow from iteration to
        // iteration.
        if (views.claimsRows.size() > 17) {
            views.claimsRows.resize(17);
        }
        state.ResumeTiming();
        engine.OnMatchSnapshot(std::move(snapshot));
        // Ten seconds pass per snapshot; this step runs while the timer is on.
        clock.Advance(10);
    }
    // Counts one snapshot per iteration, so the output shows snapshots per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnMatchSnapshot);

} // namespace

BENCHMARK_MAIN();
