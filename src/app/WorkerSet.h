#pragma once

#include "core/messages/Report.h"
#include "ui/WorkerPorts.h"

#include <QString>

#include <filesystem>
#include <memory>

namespace velmora {

class CDownloadThread;
class CMatchDetailThread;
class CUtilThread;

// The three workers of the program behind the window's worker ports. Their
// reports go to the sink (the bridge to the window thread).
class CWorkerSet final : public IWorkerPorts {
public:
    // programFolder holds the sounds and the emblem layers; profileFile is the
    // INI file of the settings (empty: the user's profile).
    CWorkerSet(IReportSink& sink, const std::filesystem::path& programFolder,
               const QString& profileFile);
    ~CWorkerSet() override;

    bool Post(int workerMessage, CWorkerCommand command) override;
    void SetMatchId(const std::u16string& matchId) override;
    void HaltMatchAndDownload() override;
    // Halts all three without waiting for their work, then lets them end.
    void Shutdown();

private:
    std::unique_ptr<CMatchDetailThread> matchDetails_;
    std::unique_ptr<CDownloadThread> download_;
    std::unique_ptr<CUtilThread> utility_;
};

} // namespace velmora
