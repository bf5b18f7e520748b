#pragma once

#include "Args.h"

#include "core/matchlog/MatchLog.h"
#include "core/model/MatchAnswerRule.h"
#include "core/time/Clock.h"
#include "core/tracking/DashboardEngine.h"
#include "core/v2/V2MatchReader.h"
#include "support/RecordingViews.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::inspect {

// A tracking run over match details files, shared by the commands that replay
// snapshots: the options, the engine with recording views and the shipped
// catalogue, tracking switched on at the start time, and snapshot i read at
// start + i × step on a manual clock. Local times are UTC.
//
// Options: --home-side N (0), --sound N (1), --popups 0|1 (1), --ruins 0|1 (0),
// --log DIR (no log), --lang N (0), --interval S (10), --start T (1400000000),
// --step S (the interval), --v2 (the files are the current service's match
// documents, read into the slots of the data folder's slot file).
class CTrackingRun {
public:
    // The option part of a usage line.
    static constexpr const char* kUsage =
        "[--home-side N] [--sound N] [--popups 0|1] [--ruins 0|1] [--log DIR] [--lang N] "
        "[--interval S] [--start T] [--step S] [--v2] FILE...";

    // Reads the options; throws on a number that is not one.
    CTrackingRun(const std::string& command, const CArgs& args);
    ~CTrackingRun();

    bool HasFiles() const { return !args_.Positional().empty(); }
    // The views the engine will drive (the recorder's); change before Start.
    CDashboardViews& Views() { return views_; }
    CRecordingViews& Recorder() { return recorder_; }
    int Language() const { return language_; }
    TimeSec StartTime() const { return start_; }

    // Makes the engine, loads the catalogue and switches tracking on.
    void Start();
    CDashboardEngine& Engine() { return *engine_; }
    CManualClock& Clock() { return clock_; }

    // Each file in order: the clock is set to the snapshot's time, before(time)
    // runs, the snapshot is processed, then after(index, time). As in the
    // program, a file that is not a whole match details document is no
    // snapshot, nor is one that would only raise false alarms (an older copy
    // of the match, a map all neutral; LastRefused tells). Documents of different matches may
    // follow each other. Returns the exit code: 1 when a file cannot be read (the run stops there).
    int Feed(const std::function<void(TimeSec)>& before,
             const std::function<void(int, TimeSec)>& after);
    // Whether the file just fed was refused.
    bool LastRefused() const { return lastRefused_; }

private:
    class CTeeLog;
    std::unique_ptr<CWvWMatch> Read(std::u16string text, TimeSec time);

    std::string command_;
    const CArgs& args_;
    int interval_ = 10;
    TimeSec start_ = 0;
    TimeSec step_ = 0;
    int language_ = 0;
    std::optional<std::string> logDir_;
    COptions options_;
    CManualClock clock_;
    CRecordingViews recorder_;
    CMatchLog logFile_;
    std::unique_ptr<CTeeLog> tee_;
    CDashboardViews views_;
    std::unique_ptr<CDashboardEngine> engine_;
    bool v2_ = false;
    std::unique_ptr<CV2MatchReader> v2Reader_;
    CMatchAnswerRule answers_;
    bool lastRefused_ = false;
};

} // namespace velmora::inspect
