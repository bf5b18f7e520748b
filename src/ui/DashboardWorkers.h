#pragma once

#include "core/settings/Options.h"
#include "core/tracking/WorkerCommands.h"

namespace velmora {

// How the window reaches the three workers: the dashboard engine's requests
// and the window's own. A worker that does not exist drops what is sent to it.
class IDashboardWorkers : public IWorkerCommands {
public:
    // Match-details and download workers, command 1: a copy of the settings.
    virtual void SendSettings(const COptions& settings) = 0;
    // Download worker: the game build check.
    virtual void CheckBuild() = 0;
    // Download worker: the check for a newer version.
    virtual void CheckForUpdate() = 0;
    // Report code 2: halt the match-details and download workers.
    virtual void HaltMatchAndDownload() = 0;
};

// No workers at all.
class CNoWorkers final : public IDashboardWorkers {
public:
    void SetMatchId(const std::u16string&) override {}
    void SetPollPeriod(int) override {}
    void StartPolling(const COptions&) override {}
    void StopPolling() override {}
    void RequestColours(std::int64_t) override {}
    bool HasUtilityWorker() const override { return false; }
    void PlaySound(int) override {}
    void SendSettings(const COptions&) override {}
    void CheckBuild() override {}
    void CheckForUpdate() override {}
    void HaltMatchAndDownload() override {}
};

} // namespace velmora
