#pragma once

#include "net/workers/SoundPlayer.h"

#include <cstdint>

struct SDL_AudioSpec;

namespace velmora {

// Plays WAV files through SDL's audio. The audio device is opened on the
// first sound, on the calling thread, and kept open; without a device every
// sound is silent.
class CSdlSoundPlayer final : public ISoundPlayer {
public:
    CSdlSoundPlayer() = default;
    ~CSdlSoundPlayer() override;
    CSdlSoundPlayer(const CSdlSoundPlayer&) = delete;
    CSdlSoundPlayer& operator=(const CSdlSoundPlayer&) = delete;

    void Play(const std::filesystem::path& file, const std::atomic<bool>& cancel) override;

private:
    bool OpenDevice();
    // Bytes that sourceBytes of the source format become in the device's.
    std::uint64_t ConvertedBytes(const SDL_AudioSpec& source, std::uint32_t sourceBytes) const;

    enum class State { kUnopened, kOpen, kUnavailable };
    State state_ = State::kUnopened;
    std::uint32_t device_ = 0;
    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    int bufferFrames_ = 0;
};

} // namespace velmora
