/*
 * Test double for the worker ports: each Post is recorded in order as a flat CPosted and always
 * reports success. Only the settings' presence and query time are copied, so no options pointer is
 * kept. Match ids set and halts requested are recorded separately for tests to check.
 */
#pragma once

#include "ui/WorkerPorts.h"

#include <vector>

namespace velmora::test {

// Keeps every command the window posts, in order.
class CRecordingWorkerPorts final : public IWorkerPorts {
public:
    struct CPosted {
        int workerMessage = 0;
        int command = 0;
        std::int64_t value = 0;
        bool hasSettings = false;
        int queryTime = 0;
    };

    bool Post(int workerMessage, CWorkerCommand command) override {
        posted.push_back({workerMessage, command.command, command.value,
                          command.settings != nullptr,
                          command.settings ? command.settings->queryTime : 0});
        return true;
    }
    void SetMatchId(const std::u16string& matchId) override { matchIds.push_back(matchId); }
    void HaltMatchAndDownload() override { ++halts; }

    std::vector<CPosted> posted;
    std::vector<std::u16string> matchIds;
    int halts = 0;
};

} // namespace velmora::test
