/*
 * Test double for the dashboard workers: each request is recorded in order as the worker message
 * and command that would serve it, with a value and, when options are passed, their query time and
 * language copied at call time. SendSettings records two entries, match details first and then
 * download. StopPolling uses the same poll command as StartPolling and differs only in having no
 * settings. Match ids and halts are kept apart from the posted entries.
 */
#pragma once

#include "core/messages/MessageCodes.h"
#include "ui/DashboardWorkers.h"

#include <vector>

namespace velmora::test {

// Keeps every request the window sends to the workers, in order, as the
// worker message and command that serve it.
class CRecordingWorkers final : public IDashboardWorkers {
public:
    struct CPosted {
        int workerMessage = 0;
        int command = 0;
        std::int64_t value = 0;
        bool hasSettings = false;
        int queryTime = 0;
        int language = 0;
    };

    void SetMatchId(const std::u16string& matchId) override { matchIds.push_back(matchId); }
    void SetPollPeriod(int seconds) override {
        // The poll period goes in the entry's value field.
        Add(kMsgMatchDetailsCommand, matchcmd::kPeriod, seconds);
    }
    void StartPolling(const COptions& settings) override {
        Add(kMsgMatchDetailsCommand, matchcmd::kPoll, 0, &settings);
    }
    void StopPolling() override { Add(kMsgMatchDetailsCommand, matchcmd::kPoll); }
    void RequestColours(std::int64_t build) override {
        Add(kMsgDownloadCommand, downloadcmd::kColours, build);
    }
    // Always reports a utility worker, so code that checks for one goes ahead and plays sounds.
    bool HasUtilityWorker() const override { return true; }
    void PlaySound(int soundId) override { Add(kMsgUtilityCommand, utilcmd::kPlaySound, soundId); }
    void SendSettings(const COptions& settings) override {
        Add(kMsgMatchDetailsCommand, matchcmd::kSettings, 0, &settings);
        Add(kMsgDownloadCommand, downloadcmd::kSettings, 0, &settings);
    }
    void CheckBuild() override { Add(kMsgDownloadCommand, downloadcmd::kBuildCheck); }
    void CheckForUpdate() override { Add(kMsgDownloadCommand, downloadcmd::kUpdateCheck); }
    void HaltMatchAndDownload() override { ++halts; }

    std::vector<CPosted> posted;
    std::vector<std::u16string> matchIds;
    int halts = 0;

private:
    void Add(int workerMessage, int command, std::int64_t value = 0,
             const COptions* settings = nullptr) {
        // Copies the fields now, so a recorded entry does not depend on the options outliving the
        // call.
        posted.push_back({workerMessage, command, value, settings != nullptr,
                          settings ? settings->queryTime : 0, settings ? settings->language : 0});
    }
};

} // namespace velmora::test
