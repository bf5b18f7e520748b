#pragma once

#include "net/workers/SoundPlayer.h"
#include "net/workers/Worker.h"

#include <filesystem>
#include <memory>

namespace velmora {

// The worker that plays notification sounds, one after the other in the
// order requested (command 2 with the sound id; 0 is ignored).
class CUtilThread {
public:
    // programFolder holds the "Snd" folder; player defaults to SDL audio.
    CUtilThread(IReportSink* owner, std::filesystem::path programFolder,
                std::shared_ptr<ISoundPlayer> player = nullptr);

    void PostCommand(int code, std::int64_t value = 0) { worker_.Post(code, value); }

    CWorker& Worker() { return worker_; }

private:
    CWorker worker_;
};

} // namespace velmora
