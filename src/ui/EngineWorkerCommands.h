/*
 * Adapts the engine's IWorkerCommands to IWorkerPorts, holding the ports by reference.
 */
#pragma once

#include "core/tracking/WorkerCommands.h"
#include "ui/WorkerPorts.h"

namespace velmora {

// The dashboard engine's worker requests as commands on the worker ports.
class CEngineWorkerCommands final : public IWorkerCommands {
public:
    // Only a reference is kept, so the ports must outlive this object.
    explicit CEngineWorkerCommands(IWorkerPorts& ports) : ports_(ports) {}

    void SetMatchId(const std::u16string& matchId) override;
    void SetPollPeriod(int seconds) override;
    void StartPolling(const COptions& settings) override;
    void StopPolling() override;
    void RequestColours(std::int64_t build) override;
    // Always claims a utility worker, so callers may send PlaySound.
    bool HasUtilityWorker() const override { return true; }
    void PlaySound(int soundId) override;

private:
    IWorkerPorts& ports_;
};

} // namespace velmora
