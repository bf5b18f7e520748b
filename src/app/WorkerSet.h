#pragma once

#include "core/messages/Report.h"
#include "ui/DashboardWorkers.h"

#include <QString>

#include <filesystem>
#include <memory>

namespace velmora {

class CDownloadThread;
class CMatchDetailThread;
class CUtilThread;

// The three workers of the program, each request of the window posted to the
// worker that serves it. Their reports go to the sink (the bridge to the
// window thread).
class CWorkerSet final : public IDashboardWorkers {
public:
    // programFolder holds the sounds, the emblem layers and the objective slot
    // file; profileFile is the INI file of the settings (empty: the user's
    // profile); cacheFolder keeps the current service's objective catalogue.
    CWorkerSet(IReportSink& sink, const std::filesystem::path& programFolder,
               const QString& profileFile, const std::filesystem::path& cacheFolder = {});
    ~CWorkerSet() override;

    void SetMatchId(const std::u16string& matchId) override;
    void SetPollPeriod(int seconds) override;
    void StartPolling(const COptions& settings) override;
    void StopPolling() override;
    void RequestColours(std::int64_t build) override;
    bool HasUtilityWorker() const override { return utility_ != nullptr; }
    void PlaySound(int soundId) override;
    void SendSettings(const COptions& settings) override;
    void CheckBuild() override;
    void CheckForUpdate() override;
    void HaltMatchAndDownload() override;
    // Halts all three without waiting for their work, then lets them end.
    void Shutdown();

private:
    std::unique_ptr<CMatchDetailThread> matchDetails_;
    std::unique_ptr<CDownloadThread> download_;
    std::unique_ptr<CUtilThread> utility_;
};

} // namespace velmora
