/*
 * Replays match documents through a tracking run and prints one JSON line per file, holding the
 * snapshot index, its clock time, a refused flag when the document was turned down, the view
 * events the engine emitted for it and a dump of the engine's statistics and state afterwards.
 * RunTrack clears the recorder's events before each file, so every line carries only the events of
 * that file. WriteEvents folds consecutive objective cell events into rows. WriteStats, WriteSplit
 * and WriteMapTeams render per-map, per-team arrays in which map index 0 is written as the total
 * and team indices 1, 2 and 3 become green, blue and red.
 */
#include "Commands.h"
#include "Json.h"
#include "TrackingRun.h"

#include "core/tracking/DashboardEngine.h"
#include "support/RecordingViews.h"

#include <iostream>

namespace velmora::inspect {

namespace {

// Team index 0 is never written; only indices 1 to 3 appear, under their colour names.
void WriteTeams(CJson& json, const PerTeam<int>& values) {
    json.BeginObject();
    json.Key("green").Value(values[1]).Key("blue").Value(values[2]).Key("red").Value(values[3]);
    json.EndObject();
}

// Same layout as WriteTeams, for 64-bit values, so that WriteMapTeams can serve both element
// widths.
void WriteTeams64(CJson& json, const PerTeam<std::int64_t>& values) {
    json.BeginObject();
    json.Key("green").Value(values[1]).Key("blue").Value(values[2]).Key("red").Value(values[3]);
    json.EndObject();
}

// {"total":{teams},"maps":[{"map":1,teams}...]}
template <typename T> void WriteMapTeams(CJson& json, const PerMapTeam<T>& values) {
    json.BeginObject().Key("total");
    // The writer is chosen by element width: an 8-byte T goes to WriteTeams64, any other to
    // WriteTeams. The branch not taken is discarded at compile time, so only the chosen overload
    // has to accept values[0].
    if constexpr (sizeof(T) == 8) {
        WriteTeams64(json, values[0]);
    } else {
        WriteTeams(json, values[0]);
    }
    json.Key("maps").BeginArray();
    // Maps 1 through 4 follow the total row at index 0. Each team value is widened to 64 bits, so
    // one Value overload serves every T.
    for (int map = 1; map <= 4; ++map) {
        const auto& row = values[static_cast<std::size_t>(map)];
        json.BeginObject().Key("map").Value(map);
        json.Key("green").Value(static_cast<std::int64_t>(row[1]));
        json.Key("blue").Value(static_cast<std::int64_t>(row[2]));
        json.Key("red").Value(static_cast<std::int64_t>(row[3]));
        json.EndObject();
    }
    json.EndArray().EndObject();
}

void WriteSplit(CJson& json, const CSplitSums& sums) {
    json.BeginObject().Key("objective");
    WriteMapTeams(json, sums.objective);
    json.Key("kill");
    WriteMapTeams(json, sums.kill);
    // The combined split is rebuilt cell by cell, for the total row (map 0) and each of the four
    // maps, because it comes from sums.Total rather than from a stored array.
    PerMapTeam<std::int64_t> total{};
    for (std::size_t map = 0; map <= 4; ++map) {
        for (std::size_t team = 1; team <= 3; ++team) {
            total[map][team] = sums.Total(static_cast<int>(map), static_cast<int>(team));
        }
    }
    json.Key("total");
    WriteMapTeams(json, total);
    json.EndObject();
}

void WriteStats(CJson& json, const CDashboardEngine& engine) {
    const CMatchStatistics& stats = engine.Statistics();
    json.BeginObject();
    json.Key("snapshot_count").Value(engine.State().snapshotCount);
    json.Key("ppt");
    WriteMapTeams(json, stats.ppt);
    json.Key("score");
    WriteMapTeams(json, stats.score);
    json.Key("counts").BeginObject();
    // The empty first entry lets the array be indexed directly by team number 1 to 3.
    static constexpr const char* kTeams[] = {"", "green", "blue", "red"};
    for (std::size_t team = 1; team <= 3; ++team) {
        const CTeamCounts& counts = stats.counts[team];
        json.Key(kTeams[team]).BeginObject();
        json.Key("guild_claims").Value(counts.guildClaims);
        json.Key("bloodlust").Value(counts.bloodlust);
        json.Key("ruins").Value(counts.ruins);
        json.Key("camps").Value(counts.camps);
        json.Key("towers").Value(counts.towers);
        json.Key("keeps").Value(counts.keeps);
        json.Key("castles").Value(counts.castles);
        json.EndObject();
    }
    json.EndObject();
    json.Key("score_shares");
    WriteMapTeams(json, stats.scoreShare);
    json.Key("tick").Value(stats.tickDetected);
    json.Key("tick_count").Value(stats.tickCount);
    json.Key("next_tick_not_before").Value(engine.State().nextTickNotBefore);
    json.Key("tick_points");
    WriteMapTeams(json, stats.tickPoints);
    json.Key("kill_points");
    WriteMapTeams(json, stats.killPoints);
    json.Key("split_since_tracking");
    WriteSplit(json, stats.sinceTracking);
    json.Key("split_last_hour");
    WriteSplit(json, stats.lastHour);
    // The hourly window is reported only as its sample count and its length, not its contents.
    json.Key("hourly_samples").Value(engine.HourlyWindow().Count());
    json.Key("hourly_length").Value(engine.HourlyWindow().Length());
    json.Key("capture_counts").BeginArray();
    // Objective ids 1 to 76 are written in order, so array position p holds the capture count of
    // objective p + 1; slot 0 of objectives is not written.
    for (std::size_t id = 1; id <= 76; ++id) {
        json.Value(engine.State().objectives[id].captureCount);
    }
    json.EndArray();
    json.EndObject();
}

// Consecutive cell updates of one objective become one "objective_row" event.
void WriteEvents(CJson& json, const std::vector<CViewEvent>& events) {
    json.BeginArray();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const CViewEvent& event = events[i];
        const std::string& kind = event.kind;
        // The first cell event of a run opens a row. numbers[0] is the objective id, numbers[1]
        // the column and, for an image cell, numbers[2] the image.
        if (kind == "objective_text" || kind == "objective_image" || kind == "objective_visible") {
            const std::int64_t id = event.numbers[0];
            json.BeginObject().Key("kind").Value("objective_row").Key("id").Value(id);
            json.Key("cells").BeginArray();
            bool visible = false;
            std::size_t j = i;
            // The run lasts while events keep an objective_ kind and the same id. Another
            // objective or any other kind ends it, so a later run for the same id becomes a
            // separate row.
            for (; j < events.size() && events[j].kind.starts_with("objective_") &&
                   events[j].numbers[0] == id;
                 ++j) {
                const CViewEvent& cell = events[j];
                // A visible event adds no cell. It only sets the row's flag, which stays false
                // when the run has no such event.
                if (cell.kind == "objective_visible") {
                    visible = true;
                    continue;
                }
                json.BeginObject().Key("column").Value(cell.numbers[1]);
                if (cell.kind == "objective_text") {
                    json.Key("text").Value(std::u16string_view(cell.texts[0]));
                } else {
                    json.Key("image").Value(cell.numbers[2]);
                }
                json.EndObject();
            }
            json.EndArray().Key("visible").Value(visible).EndObject();
            // j stops at the first event outside the run, and the outer ++i lands on it. For
            // text(5), image(5), sound: j = 2, i becomes 1, and the next pass handles the sound at
            // 2.
            i = j - 1;
        } else if (kind == "claims_row") {
            json.BeginObject().Key("kind").Value("claims_row");
            json.Key("id").Value(event.numbers[5]);
            json.Key("text").Value(std::u16string_view(event.texts[0]));
            json.Key("image").Value(event.numbers[0]);
            json.Key("icons").BeginArray();
            json.Value(event.numbers[1]).Value(event.numbers[2]).Value(event.numbers[3]);
            json.EndArray();
            json.Key("name").Value(std::u16string_view(event.texts[1]));
            json.Key("tag").Value(std::u16string_view(event.texts[2]));
            json.Key("data").Value(event.numbers[4]);
            json.EndObject();
        } else if (kind == "claims_delete_last") {
            json.BeginObject().Key("kind").Value("claims_delete_last").EndObject();
        } else if (kind == "popup") {
            json.BeginObject().Key("kind").Value("popup");
            json.Key("code").Value(event.numbers[0]);
            json.Key("text").Value(std::u16string_view(event.texts[0]));
            json.Key("id").Value(event.numbers[1]).EndObject();
        } else if (kind == "sound") {
            json.BeginObject().Key("kind").Value("sound").Key("id").Value(event.numbers[0]);
            json.EndObject();
        } else if (kind == "log") {
            json.BeginObject().Key("kind").Value("log");
            json.Key("line").Value(std::u16string_view(event.texts[0])).EndObject();
        } else if (kind == "display_line") {
            json.BeginObject().Key("kind").Value("display_line");
            // Any nonzero first number counts as a gain.
            json.Key("gain").Value(event.numbers[0] != 0);
            json.Key("name").Value(std::u16string_view(event.texts[0])).EndObject();
        } else if (kind == "timer_start" && event.numbers[0] == timer::kCountdown) {
            json.BeginObject().Key("kind").Value("countdown_start").EndObject();
        } else if (kind == "last_claim") {
            json.BeginObject().Key("kind").Value("last_claim");
            json.Key("tag").Value(std::u16string_view(event.texts[0]));
            json.Key("guild").Value(std::u16string_view(event.texts[1]));
            json.Key("objective").Value(std::u16string_view(event.texts[2])).EndObject();
        } else if (kind == "emblem") {
            json.BeginObject().Key("kind").Value("emblem");
            json.Key("path").Value(std::u16string_view(event.texts[0])).EndObject();
        }
    }
    json.EndArray();
}

} // namespace

// Returns 2 after printing usage to stderr when no file is given; otherwise returns Feed's code, 0
// or 1.
int RunTrack(const CArgs& args, std::ostream& out) {
    CTrackingRun run("track", args);
    if (!run.HasFiles()) {
        std::cerr << "usage: velmora-inspect track " << CTrackingRun::kUsage << "\n"
                  << "Local times (objective times, log lines and file names) are shown in UTC.\n";
        return 2;
    }
    CRecordingViews& recorder = run.Recorder();
    // Start must come before Feed, because Feed and Engine use the engine that Start creates.
    run.Start();
    // Clearing the events before each file means the second callback sees only what that file
    // produced.
    return run.Feed([&recorder](TimeSec) { recorder.ClearEvents(); },
                    [&](int index, TimeSec time) {
                        // One JSON object per file, followed by a newline. For a refused file,
                        // events and stats are still written, with the stats as left by earlier
                        // snapshots.
                        CJson json(out);
                        json.BeginObject().Key("snapshot").Value(index).Key("time").Value(time);
                        if (run.LastRefused()) {
                            json.Key("refused").Value(true);
                        }
                        json.Key("events");
                        WriteEvents(json, recorder.events);
                        json.Key("stats");
                        WriteStats(json, run.Engine());
                        json.EndObject();
                        out << '\n';
                    });
}

} // namespace velmora::inspect
