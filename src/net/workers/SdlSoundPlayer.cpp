/*
 * Plays a WAV file synchronously. The device is opened lazily, once; the file is size-checked,
 * loaded, converted to the device's format through an SDL audio stream and queued, and Play then
 * waits until the sound has played out or cancel is set. OpenDevice records the obtained rate,
 * format, channels and buffer size. ConvertedBytes and the wait timing both depend on these, so
 * the device must be open before either runs.
 */
#include "net/workers/SdlSoundPlayer.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

// Notification sounds are short; a larger file is not one of ours.
constexpr std::uintmax_t kMaxSoundFileBytes = 8u << 20;
// Converted for the device, a small file of a low rate can grow a lot.
constexpr std::uint64_t kMaxConvertedBytes = 32u << 20;

// Deleters so the WAV buffer and the conversion stream are freed on every early return.
struct CWavFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
struct CStreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

std::uint64_t CSdlSoundPlayer::ConvertedBytes(const SDL_AudioSpec& source,
                                              std::uint32_t sourceBytes) const {
    // Bytes per second are bytes per sample times channels times frequency. Example: 16-bit mono
    // 22050 Hz gives 2*1*22050 = 44100, and 16-bit stereo 44100 Hz gives 176400, so converting one
    // 1 MB file between them yields 4 MB.
    const std::uint64_t sourceRate = static_cast<std::uint64_t>(SDL_AUDIO_BITSIZE(source.format)) /
                                     8 * source.channels * static_cast<std::uint64_t>(source.freq);
    const std::uint64_t deviceRate = static_cast<std::uint64_t>(SDL_AUDIO_BITSIZE(format_)) / 8 *
                                     static_cast<std::uint64_t>(channels_) *
                                     static_cast<std::uint64_t>(frequency_);
    // A source with no rate can't be sized, so it is reported as larger than any limit and
    // rejected.
    if (sourceRate == 0) {
        return UINT64_MAX;
    }
    return static_cast<std::uint64_t>(sourceBytes) * deviceRate / sourceRate;
}

CSdlSoundPlayer::~CSdlSoundPlayer() {
    if (state_ == State::kOpen) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool CSdlSoundPlayer::OpenDevice() {
    // Opening is tried only once: after a failure the state stays unavailable and every later
    // sound is silent.
    if (state_ != State::kUnopened) {
        return state_ == State::kOpen;
    }
    state_ = State::kUnavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // Any change is allowed, so the device may differ from the wanted spec; the obtained values
    // below are what sounds are converted to.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    frequency_ = obtained.freq;
    format_ = obtained.format;
    channels_ = obtained.channels;
    bufferFrames_ = obtained.samples;
    // Unpauses the device so queued audio starts playing.
    SDL_PauseAudioDevice(device_, 0);
    state_ = State::kOpen;
    return true;
}

void CSdlSoundPlayer::Play(const std::filesystem::path& file, const std::atomic<bool>& cancel) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Cancel is checked before the device is opened, so a cancelled request never opens it.
    if (error || size > kMaxSoundFileBytes || cancel || !OpenDevice()) {
        return;
    }

    SDL_AudioSpec wavFormat{};
    Uint8* rawBuffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &wavFormat, &rawBuffer, &length) == nullptr) {
        return;
    }
    const std::unique_ptr<Uint8, CWavFree> wav(rawBuffer);
    if (ConvertedBytes(wavFormat, length) > kMaxConvertedBytes) {
        return;
    }

    // Convert to the device's format, so one device plays every file.
    const std::unique_ptr<SDL_AudioStream, CStreamFree> stream(
        SDL_NewAudioStream(wavFormat.format, wavFormat.channels, wavFormat.freq, format_,
                           static_cast<Uint8>(channels_), frequency_));
    if (!stream || SDL_AudioStreamPut(stream.get(), wav.get(), static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return;
    }
    // After the flush all converted data is available, so one Get takes the whole sound.
    std::vector<Uint8> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int got =
        SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
    if (got <= 0) {
        return;
    }
    SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(got));

    // Wait until it has been played: the queue runs dry, then the device's
    // own buffer plays out. Bounded by the sound's length.
    const int frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    // Example: 88200 bytes at 16-bit mono 22050 Hz (frameBytes 2) give 2000 ms, and 1024 buffer
    // frames give 46 ms, so the wait loop stops at the latest after 2000 + 92 + 1000 ms.
    const std::int64_t soundMs = static_cast<std::int64_t>(got) * 1000 /
                                 (static_cast<std::int64_t>(frameBytes) * frequency_);
    const std::int64_t bufferMs = static_cast<std::int64_t>(bufferFrames_) * 1000 / frequency_;
    const std::int64_t deadline = NowMs() + soundMs + 2 * bufferMs + 1000;
    while (SDL_GetQueuedAudioSize(device_) > 0 && !cancel && NowMs() < deadline) {
        SDL_Delay(10);
    }
    // On cancel the rest of the queue is cleared, so the next sound is not preceded by leftover
    // audio.
    if (cancel) {
        SDL_ClearQueuedAudio(device_);
        return;
    }
    // An empty queue only means the last bytes reached the device's buffer; this delay lets that
    // buffer play out.
    SDL_Delay(static_cast<Uint32>(bufferMs + 20));
}

} // namespace velmora
