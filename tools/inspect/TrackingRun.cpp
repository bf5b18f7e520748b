/*
 * Drives a replay of match document files through a dashboard engine on a manual clock. The
 * constructor reads the command-line options and wires the recording views, adding a tee to a real
 * match log file when --log is given. Start creates the engine, loads the data files and switches
 * tracking on. Feed reads each positional file, sets the clock and passes accepted snapshots to
 * the engine. Read accepts or refuses each document, using either the v1 match details reader or
 * the v2 reader and then the shared answer rule. Calls must run constructor, Start, then Feed,
 * because the engine exists only after Start.
 */
#include "TrackingRun.h"

#include "InputFiles.h"

#include "core/model/MatchDetailsReader.h"
#include "core/text/JsonValue.h"
#include "core/text/TextOps.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace velmora::inspect {

namespace {
// Each document file is read with a cap of 64 MiB (64 × 2^20 bytes).
constexpr std::size_t kMaxDocumentBytes = 64u << 20;

// The match id a document names first, as written (empty when it names none).
std::u16string MatchIdOf(std::u16string_view text) {
    std::u16string id;
    // Raw keeps the surrounding quotes, so the first and last characters are cut off. A raw value
    // of "1-2" with its quotes gives 1-2.
    const CJsonValue match = CJsonValue::Parse(text).Member(u"match_id");
    if (match.IsString()) {
        const std::u16string_view raw = match.Raw();
        id.assign(raw.substr(1, raw.size() - 2));
    }
    return id;
}
} // namespace

// Writes the real log file and records each call as the views do.
class CTrackingRun::CTeeLog final : public IMatchLogWriter {
public:
    // The tee holds references. tee_ is declared after recorder_ and logFile_, so it is destroyed
    // before the objects it refers to.
    CTeeLog(CMatchLog& file, CRecordingViews& recorder) : file_(file), recorder_(recorder) {}
    // Each call reaches the recorder first and then the file; the file's result is what is
    // returned.
    std::u16string OpenMatchLog(const std::u16string& path) override {
        recorder_.OpenMatchLog(path);
        return file_.OpenMatchLog(path);
    }
    void WriteMatchLogLine(std::u16string_view text) override {
        recorder_.WriteMatchLogLine(text);
        file_.WriteMatchLogLine(text);
    }
    void CloseMatchLog() override {
        recorder_.CloseMatchLog();
        file_.CloseMatchLog();
    }
    // Open and failing state come from the real file only, never from the recorder.
    bool IsMatchLogOpen() const override { return file_.IsMatchLogOpen(); }
    bool IsMatchLogFailing() const override { return file_.IsMatchLogFailing(); }

private:
    CMatchLog& file_;
    CRecordingViews& recorder_;
};

CTrackingRun::CTrackingRun(const std::string& command, const CArgs& args)
    : command_(command), args_(args) {
    // The interval is read first because it is the default for step.
    interval_ = static_cast<int>(args.IntOption("interval", 10));
    start_ = args.IntOption("start", 1400000000);
    step_ = args.IntOption("step", interval_);
    language_ = static_cast<int>(args.IntOption("lang", 0));
    logDir_ = args.Option("log");
    v2_ = args.Flag("v2");

    options_.language = language_;
    options_.sound = static_cast<int>(args.IntOption("sound", 1));
    options_.popupMessage = static_cast<int>(args.IntOption("popups", 1));
    options_.notifyRuins = static_cast<int>(args.IntOption("ruins", 0));
    options_.queryTime = interval_;
    if (logDir_) {
        options_.logMatch = 1;
        options_.logsFolder = FromUtf8(*logDir_);
    }
    // The clock starts at the start time before the engine is created in Start.
    clock_.Set(start_);
    tee_ = std::make_unique<CTeeLog>(logFile_, recorder_);
    views_ = recorder_.Views();
    // Without --log the views get no log writer, so nothing is written to a file or recorded as
    // log calls.
    views_.log = logDir_ ? static_cast<IMatchLogWriter*>(tee_.get()) : nullptr;
}

CTrackingRun::~CTrackingRun() = default;

void CTrackingRun::Start() {
    // TZ is forced to UTC before the engine exists, so every local time the engine formats is in
    // UTC.
    setenv("TZ", "UTC", 1);
    tzset();
    engine_ = std::make_unique<CDashboardEngine>(clock_, views_);
    engine_->ApplyOptions(options_);
    engine_->SetQueryInterval(interval_);

    // A nonzero result only prints a warning; the run continues without objective names or types.
    if (engine_->LoadCatalogue(DataFolder(), false) != 0) {
        std::cerr << "velmora-inspect " << command_
                  << ": no objective catalogue beside the executable; "
                     "objectives have no names or types\n";
    }
    for (const std::string& damaged : engine_->DamagedDataFiles()) {
        std::cerr << "velmora-inspect " << command_ << ": '" << damaged
                  << "' beside the executable is missing or damaged; the built-in copy is used\n";
    }

    if (v2_) {
        auto slots = CObjectiveSlotRule::Load(DataFolder());
        // When the slot file cannot be loaded, v2Reader_ stays null and Read refuses every
        // document.
        if (!slots) {
            std::cerr << "velmora-inspect " << command_ << ": cannot read '"
                      << (DataFolder() / CObjectiveSlotRule::kFileName).string()
                      << "'; every document is refused\n";
        } else {
            v2Reader_ = std::make_unique<CV2MatchReader>(std::move(*slots));
        }
    }

    // No match list: the log is named and headed with empty world names.
    engine_->SetHomeSide(static_cast<int>(args_.IntOption("home-side", 0)));
    // Tracking is toggled exactly once here, after the home side is set.
    engine_->ToggleTracking();
}

// As the match-details worker takes it: null for a document it refuses.
std::unique_ptr<CWvWMatch> CTrackingRun::Read(std::u16string text, TimeSec time) {
    // A fresh id-only guild resolver is made for each document.
    CIdOnlyGuildResolver guilds;
    std::u16string matchId;
    std::unique_ptr<CWvWMatch> snapshot;
    CMatchRunningTime running;
    if (v2_) {
        if (!v2Reader_) {
            return nullptr;
        }
        CV2MatchReader::CResult read = v2Reader_->ReadDocument(text, time, guilds);
        // A v2 document is refused when it yields no snapshot, no match id or zero objectives.
        if (!read.snapshot || read.matchId.empty() || read.objectives == 0) {
            return nullptr;
        }
        matchId = FromUtf8(read.matchId);
        snapshot = std::move(read.snapshot);
        running = {read.startTime, read.endTime};
    } else {
        // For v1 the id is taken from the text first; an empty id is still passed to the details
        // check.
        matchId = MatchIdOf(text);
        if (!CMatchDetailsReader::IsMatchDetails(text, matchId)) {
            return nullptr;
        }
        snapshot = CMatchDetailsReader::ReadDocument(std::move(text), time, guilds);
    }
    // Both paths then go through answers_, a member that persists across documents. For v1 the
    // running time is left at its default.
    if (answers_.Judge(*snapshot, matchId, running) != CMatchAnswerRule::EVerdict::kAccepted) {
        return nullptr;
    }
    return snapshot;
}

int CTrackingRun::Feed(const std::function<void(TimeSec)>& before,
                       const std::function<void(int, TimeSec)>& after) {
    int index = 0;
    for (const auto& path : args_.Positional()) {
        auto text = ReadDocumentText(command_, path, kMaxDocumentBytes);
        // An unreadable file stops the run with 1; the files before it have already been
        // processed.
        if (!text) {
            return 1;
        }
        // Time depends only on the file's position, refused files included: start 1400000000 and
        // step 10 put the third file (index 2) at 1400000020.
        const TimeSec time = start_ + static_cast<TimeSec>(index) * step_;
        clock_.Set(time);
        if (before) {
            before(time);
        }
        std::unique_ptr<CWvWMatch> snapshot = Read(std::move(*text), time);
        // Set before the second callback runs, so that callback can query LastRefused.
        lastRefused_ = snapshot == nullptr;
        if (snapshot) {
            engine_->OnMatchSnapshot(std::move(snapshot));
        }
        if (after) {
            after(index, time);
        }
        ++index;
    }
    return 0;
}

} // namespace velmora::inspect
