#pragma once

#include "core/settings/Options.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

// One command to a worker: a command code, a value and, for the commands that
// carry it, a copy of the settings.
struct CWorkerCommand {
    int command = 0;
    std::int64_t value = 0;
    std::unique_ptr<COptions> settings;

    static CWorkerCommand Value(int command, std::int64_t value) {
        CWorkerCommand result;
        result.command = command;
        result.value = value;
        return result;
    }
    static CWorkerCommand WithSettings(int command, const COptions& options) {
        CWorkerCommand result;
        result.command = command;
        result.settings = std::make_unique<COptions>(options);
        return result;
    }
};

// How the window reaches the three workers. A worker that does not exist
// silently drops what is posted to it (Post returns false).
class IWorkerPorts {
public:
    virtual ~IWorkerPorts() = default;
    // workerMessage: kMsgMatchDetailsCommand, kMsgDownloadCommand or kMsgUtilityCommand.
    virtual bool Post(int workerMessage, CWorkerCommand command) = 0;
    // The match the match-details worker polls.
    virtual void SetMatchId(const std::u16string& matchId) = 0;
    // Report code 2: halt the match-details and download workers.
    virtual void HaltMatchAndDownload() = 0;
};

// No workers at all.
class CNoWorkerPorts final : public IWorkerPorts {
public:
    bool Post(int, CWorkerCommand) override { return false; }
    void SetMatchId(const std::u16string&) override {}
    void HaltMatchAndDownload() override {}
};

} // namespace velmora
