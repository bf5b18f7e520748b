#pragma once

#include "core/settings/Options.h"

#include <cstdint>
#include <string>

namespace velmora {

// Requests of the window to the workers. A worker that does not exist makes
// its calls do nothing.
class IWorkerCommands {
public:
    virtual ~IWorkerCommands() = default;
    // Match-details worker: the match to poll (read by the worker when polling).
    virtual void SetMatchId(const std::u16string& matchId) = 0;
    // Match-details worker, command 5: the polling period in seconds.
    virtual void SetPollPeriod(int seconds) = 0;
    // Match-details worker, command 4 with a copy of the settings: start polling.
    virtual void StartPolling(const COptions& settings) = 0;
    // Match-details worker, command 4 without settings: stop polling.
    virtual void StopPolling() = 0;
    // Download worker, command 32: the dye colour download for a game build.
    virtual void RequestColours(std::int64_t build) = 0;
    // Utility worker, command 2: play one sound (ids of the sound table).
    virtual bool HasUtilityWorker() const = 0;
    virtual void PlaySound(int soundId) = 0;
};

} // namespace velmora
