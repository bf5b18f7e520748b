/*
 * Owns the match-details, download and utility workers and turns each dashboard request into a
 * command posted to the one worker that serves it; all three report through the same sink. Every
 * request checks its worker pointer first, so once Shutdown has reset the workers, requests are
 * dropped instead of reaching a null worker. Shutdown halts all three before waiting on any, so
 * each stops taking work at once; the destructor calls Shutdown again, which then finds no worker
 * left.
 */
#include "app/WorkerSet.h"

#include "core/messages/MessageCodes.h"
#include "core/settings/ProfileStoredBuild.h"
#include "net/workers/DownloadThread.h"
#include "net/workers/MatchDetailThread.h"
#include "net/workers/UtilThread.h"
#include "platform/QSettingsProfile.h"

#include <chrono>
#include <iostream>

namespace velmora {

namespace {

// The stored game build in a settings profile of the download thread's own.
class COwnProfileStoredBuild final : public IStoredBuild {
public:
    // The profile is the named INI file, or the user's profile when the name is empty; stored_ is
    // built from *profile_, so profile_ must stay declared before stored_.
    explicit COwnProfileStoredBuild(const QString& profileFile)
        : profile_(profileFile.isEmpty() ? std::make_unique<CQSettingsProfile>()
                                         : std::make_unique<CQSettingsProfile>(profileFile)),
          stored_(*profile_) {}
    int ReadStoredBuild() const override { return stored_.ReadStoredBuild(); }
    // Sync follows every write, so the new build is written out to the profile file straight away.
    void WriteStoredBuild(int build) override {
        stored_.WriteStoredBuild(build);
        profile_->Sync();
    }

private:
    std::unique_ptr<CQSettingsProfile> profile_;
    CProfileStoredBuild stored_;
};

// The slot rule of the current web service, read once for the worker.
CMatchDetailThread::CV2Sources CurrentServiceSources(const std::filesystem::path& dataFolder,
                                                     const std::filesystem::path& cacheFolder) {
    // A missing or unreadable slot file leaves slotRule empty; the error is printed, but the
    // worker is still built with the empty rule.
    CMatchDetailThread::CV2Sources sources;
    sources.slotRule = CObjectiveSlotRule::Load(dataFolder);
    if (!sources.slotRule) {
        std::cerr << "velmora: cannot read '"
                  << (dataFolder / CObjectiveSlotRule::kFileName).string()
                  << "': matches of the current web service cannot be read\n";
    }
    sources.cacheFolder = cacheFolder;
    return sources;
}

} // namespace

// All three workers share the one sink; the download worker owns its stored-build object through a
// shared pointer.
CWorkerSet::CWorkerSet(IReportSink& sink, const std::filesystem::path& programFolder,
                       const QString& profileFile, const std::filesystem::path& cacheFolder)
    : matchDetails_(std::make_unique<CMatchDetailThread>(
          &sink, DefaultFetchFunction(), CMatchDetailThread::GuildRegistryFactory(programFolder),
          nullptr, TickSource{}, CurrentServiceSources(programFolder, cacheFolder))),
      download_(std::make_unique<CDownloadThread>(
          &sink, CDownloadThread::ReferenceDownloads(
                     std::make_shared<COwnProfileStoredBuild>(profileFile)))),
      utility_(std::make_unique<CUtilThread>(&sink, programFolder)) {}

CWorkerSet::~CWorkerSet() {
    Shutdown();
}

// After Shutdown the workers are gone: what is sent then is dropped.

void CWorkerSet::SetMatchId(const std::u16string& matchId) {
    if (matchDetails_) {
        matchDetails_->SetMatchId(matchId);
    }
}

// The period in seconds travels as the command's value.
void CWorkerSet::SetPollPeriod(int seconds) {
    if (matchDetails_) {
        matchDetails_->PostCommand(matchcmd::kPeriod, seconds);
    }
}

// Starting and stopping post the same kPoll command: starting passes the settings, stopping passes
// none.
void CWorkerSet::StartPolling(const COptions& settings) {
    if (matchDetails_) {
        matchDetails_->PostCommand(matchcmd::kPoll, 0, &settings);
    }
}

void CWorkerSet::StopPolling() {
    if (matchDetails_) {
        matchDetails_->PostCommand(matchcmd::kPoll);
    }
}

void CWorkerSet::RequestColours(std::int64_t build) {
    if (download_) {
        download_->PostCommand(downloadcmd::kColours, build);
    }
}

void CWorkerSet::PlaySound(int soundId) {
    if (utility_) {
        utility_->PostCommand(utilcmd::kPlaySound, soundId);
    }
}

// Only the match-details and download workers take settings; the utility worker gets none.
void CWorkerSet::SendSettings(const COptions& settings) {
    if (matchDetails_) {
        matchDetails_->PostCommand(matchcmd::kSettings, 0, &settings);
    }
    if (download_) {
        download_->PostCommand(downloadcmd::kSettings, 0, &settings);
    }
}

void CWorkerSet::CheckBuild() {
    if (download_) {
        download_->PostCommand(downloadcmd::kBuildCheck);
    }
}

void CWorkerSet::CheckForUpdate() {
    if (download_) {
        download_->PostCommand(downloadcmd::kUpdateCheck);
    }
}

// The utility worker keeps running, so sounds can still be played.
void CWorkerSet::HaltMatchAndDownload() {
    if (matchDetails_) {
        matchDetails_->Worker().Halt();
    }
    if (download_) {
        download_->Worker().Halt();
    }
}

void CWorkerSet::Shutdown() {
    using namespace std::chrono_literals;
    // Every worker is halted before any is waited on.
    for (CWorker* worker :
         {matchDetails_ ? &matchDetails_->Worker() : nullptr,
          download_ ? &download_->Worker() : nullptr, utility_ ? &utility_->Worker() : nullptr}) {
        if (worker) {
            worker->Halt();
        }
    }
    // A worker that does not end at once is let go; it ends on its own.
    for (CWorker* worker :
         {matchDetails_ ? &matchDetails_->Worker() : nullptr,
          download_ ? &download_->Worker() : nullptr, utility_ ? &utility_->Worker() : nullptr}) {
        if (worker) {
            // Each wait is at most 200 ms, so three slow workers hold shutdown for at most about
            // 600 ms.
            worker->Shutdown(200ms);
        }
    }
    // Resetting the pointers makes every later request a no-op.
    matchDetails_.reset();
    download_.reset();
    utility_.reset();
}

} // namespace velmora
