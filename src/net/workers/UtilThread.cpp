/*
 * Builds the sound worker. Its handler turns a play-sound command into a file path and plays the
 * file on the worker thread, so sounds play one at a time in queue order and a halt cancels the
 * one playing.
 */
#include "net/workers/UtilThread.h"

#include "core/messages/MessageCodes.h"
#include "net/workers/SdlSoundPlayer.h"
#include "net/workers/SoundFiles.h"

#include <system_error>

namespace velmora {

namespace {

class CUtilWork final : public IWorkerHandler {
public:
    CUtilWork(std::filesystem::path programFolder, std::shared_ptr<ISoundPlayer> player)
        : programFolder_(std::move(programFolder)),
          player_(player ? std::move(player) : std::make_shared<CSdlSoundPlayer>()) {}

    void OnCommand(CWorkerMessage& message, IWorkerContext& context) override {
        if (message.code != utilcmd::kPlaySound || message.value == 0) {
            return;
        }
        const std::filesystem::path file = SoundFilePath(programFolder_, message.value);
        std::error_code error;
        // A missing file plays nothing, not the default sound; an error from the check counts as
        // missing.
        if (std::filesystem::is_regular_file(file, error)) {
            player_->Play(file, context.CancelFlag());
        }
    }

private:
    std::filesystem::path programFolder_;
    std::shared_ptr<ISoundPlayer> player_;
};

} // namespace

CUtilThread::CUtilThread(IReportSink* owner, std::filesystem::path programFolder,
                         std::shared_ptr<ISoundPlayer> player)
    : worker_(std::make_shared<CUtilWork>(std::move(programFolder), std::move(player)), owner) {}

} // namespace velmora
