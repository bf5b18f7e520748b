#include "app/WorkerSet.h"

#include "core/messages/MessageCodes.h"
#include "core/settings/ProfileStoredBuild.h"
#include "net/workers/DownloadThread.h"
#include "net/workers/MatchDetailThread.h"
#include "net/workers/UtilThread.h"
#include "platform/QSettingsProfile.h"

#include <chrono>

namespace velmora {

namespace {

// The stored game build in a settings profile of the download thread's own.
class COwnProfileStoredBuild final : public IStoredBuild {
public:
    explicit COwnProfileStoredBuild(const QString& profileFile)
        : profile_(profileFile.isEmpty() ? std::make_unique<CQSettingsProfile>()
                                         : std::make_unique<CQSettingsProfile>(profileFile)),
          stored_(*profile_) {}
    int ReadStoredBuild() const override { return stored_.ReadStoredBuild(); }
    void WriteStoredBuild(int build) override {
        stored_.WriteStoredBuild(build);
        profile_->Sync();
    }

private:
    std::unique_ptr<CQSettingsProfile> profile_;
    CProfileStoredBuild stored_;
};

} // namespace

CWorkerSet::CWorkerSet(IReportSink& sink, const std::filesystem::path& programFolder,
                       const QString& profileFile)
    : matchDetails_(std::make_unique<CMatchDetailThread>(
          &sink, DefaultFetchFunction(), CMatchDetailThread::GuildRegistryFactory(programFolder))),
      download_(std::make_unique<CDownloadThread>(
          &sink, CDownloadThread::ReferenceDownloads(
                     std::make_shared<COwnProfileStoredBuild>(profileFile)))),
      utility_(std::make_unique<CUtilThread>(&sink, programFolder)) {}

CWorkerSet::~CWorkerSet() {
    Shutdown();
}

bool CWorkerSet::Post(int workerMessage, CWorkerCommand command) {
    switch (workerMessage) {
    case kMsgMatchDetailsCommand:
        if (!matchDetails_) {
            return false;
        }
        matchDetails_->PostCommand(command.command, command.value, command.settings.get());
        return true;
    case kMsgDownloadCommand:
        if (!download_) {
            return false;
        }
        download_->PostCommand(command.command, command.value, command.settings.get());
        return true;
    case kMsgUtilityCommand:
        if (!utility_) {
            return false;
        }
        utility_->PostCommand(command.command, command.value);
        return true;
    default:
        return false;
    }
}

void CWorkerSet::SetMatchId(const std::u16string& matchId) {
    if (matchDetails_) {
        matchDetails_->SetMatchId(matchId);
    }
}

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
            worker->Shutdown(200ms);
        }
    }
    matchDetails_.reset();
    download_.reset();
    utility_.reset();
}

} // namespace velmora
