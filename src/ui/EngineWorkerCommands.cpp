/*
 * Turns each engine request into a command posted on the worker port it belongs to. Poll period,
 * start and stop go to the match-details port, colours to the download port, and sounds to the
 * utility port. The match id is handed to the ports directly rather than posted.
 */
#include "ui/EngineWorkerCommands.h"

#include "core/messages/MessageCodes.h"

namespace velmora {

void CEngineWorkerCommands::SetMatchId(const std::u16string& matchId) {
    ports_.SetMatchId(matchId);
}

void CEngineWorkerCommands::SetPollPeriod(int seconds) {
    ports_.Post(kMsgMatchDetailsCommand, CWorkerCommand::Value(matchcmd::kPeriod, seconds));
}

void CEngineWorkerCommands::StartPolling(const COptions& settings) {
    // Starting carries a copy of the settings along with the poll command.
    ports_.Post(kMsgMatchDetailsCommand, CWorkerCommand::WithSettings(matchcmd::kPoll, settings));
}

void CEngineWorkerCommands::StopPolling() {
    // Stopping is the same poll command with the value 0 instead of settings.
    ports_.Post(kMsgMatchDetailsCommand, CWorkerCommand::Value(matchcmd::kPoll, 0));
}

void CEngineWorkerCommands::RequestColours(std::int64_t build) {
    ports_.Post(kMsgDownloadCommand, CWorkerCommand::Value(downloadcmd::kColours, build));
}

void CEngineWorkerCommands::PlaySound(int soundId) {
    ports_.Post(kMsgUtilityCommand, CWorkerCommand::Value(utilcmd::kPlaySound, soundId));
}

} // namespace velmora
