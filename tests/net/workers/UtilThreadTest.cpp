/*
 * Checks the utility worker's sound queue. A recording player shows the order and choice of files
 * without any audio device. SDL's disk driver shows that real playback puts two sounds one after
 * the other rather than mixed together. The shipped sound files are also checked: each must load
 * as WAV and differ from all others. Sound files are written with WriteFileAtomically at the path
 * SoundFilePath gives for an id, the same path the worker reads from.
 */
#include "support/Fixtures.h"

#include "core/messages/MessageCodes.h"
#include "core/text/FileBytes.h"
#include "net/workers/SoundFiles.h"
#include "net/workers/UtilThread.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace velmora {
namespace {

// Stands in for real playback. It keeps only the file name of each sound, in call order, and never
// looks at the stop flag.
class CRecordingPlayer final : public ISoundPlayer {
public:
    void Play(const std::filesystem::path& file, const std::atomic<bool>&) override {
        // Play runs on the worker's thread while the test reads Played from its own thread, so
        // both take the same mutex.
        std::lock_guard lock(mutex_);
        played_.push_back(file.filename().string());
    }
    std::vector<std::string> Played() {
        // Returns a copy taken under the lock, so the caller never sees the vector while Play
        // appends to it.
        std::lock_guard lock(mutex_);
        return played_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> played_;
};

// A 16-bit mono WAV file whose every sample is value.
std::string ConstantWav(std::int16_t value, int samples, int rate = 22050) {
    auto put32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    auto put16 = [](std::string& out, std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    // Two bytes per 16-bit mono sample. For 2205 samples that is 4410 data bytes, and at 22050 Hz
    // it lasts 0.1 s.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    std::string wav = "RIFF";
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk header and body
    // (8 + 16), and the data chunk header (8). That makes 36 plus the data, so 4446 for 2205
    // samples.
    put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    put32(wav, 16);
    // Format 1 (PCM), then 1 channel.
    put16(wav, 1);
    put16(wav, 1);
    put32(wav, static_cast<std::uint32_t>(rate));
    // Byte rate and block align follow from 2 bytes per frame; 16 is the bits per sample.
    put32(wav, static_cast<std::uint32_t>(rate) * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, dataBytes);
    for (int i = 0; i < samples; ++i) {
        // The cast keeps the two's-complement bit pattern, so a negative sample such as -2222 is
        // written little-endian as is.
        put16(wav, static_cast<std::uint16_t>(value));
    }
    return wav;
}

void WriteSound(const std::filesystem::path& folder, std::int64_t id, const std::string& bytes) {
    ASSERT_TRUE(WriteFileAtomically(SoundFilePath(folder, id), bytes));
}

TEST(UtilThread, SoundsPlayInTheOrderRequested) {
    const auto folder = test::MakeTempDir("util-order");
    for (const std::int64_t id : {1, 7, 8, 15, 99}) {
        WriteSound(folder, id, "not played for real");
    }
    auto player = std::make_shared<CRecordingPlayer>();
    CUtilThread thread(nullptr, folder, player);
    // 0 is ignored, 3 has no file, 99 and -4 play the default sound, and
    // other commands are not sound requests.
    for (const std::int64_t id : {7, 0, 8, 3, 99, 15, -4, 1}) {
        thread.PostCommand(utilcmd::kPlaySound, id);
    }
    // Command code 1 with value 7 would play CampWon again if it were taken for a sound; the
    // expected list has it only once.
    thread.PostCommand(1, 7);
    // The list is compared only after the worker has drained its queue.
    ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    EXPECT_EQ(player->Played(),
              (std::vector<std::string>{"CampWon.wav", "CampLost.wav", "Default.wav",
                                        "SiegeTimer.wav", "Default.wav", "Claim.wav"}));
}

TEST(UtilThread, SdlPlaysTwoSoundsOneAfterTheOther) {
    const auto folder = test::MakeTempDir("util-sdl");
    const auto output = folder / "audio.raw";
    // The disk driver writes the mixed output to the file named by SDL_DISKAUDIOFILE instead of a
    // sound card. That lets the samples be read back.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);

    constexpr std::int16_t kFirst = 1111;
    constexpr std::int16_t kSecond = -2222;
    WriteSound(folder, 7, ConstantWav(kFirst, 2205));
    WriteSound(folder, 8, ConstantWav(kSecond, 2205));
    {
        CUtilThread thread(nullptr, folder);
        thread.PostCommand(utilcmd::kPlaySound, 7);
        thread.PostCommand(utilcmd::kPlaySound, 8);
        ASSERT_TRUE(thread.Worker().WaitUntilIdle());
    } // closing the device flushes the file

    const auto bytes = ReadFileBytes(output, 64u << 20);
    ASSERT_TRUE(bytes.has_value());
    std::vector<std::int16_t> samples(bytes->size() / 2);
    std::memcpy(samples.data(), bytes->data(), samples.size() * 2);
    // Each sound is one constant sample value, so finding the first position of each value shows
    // which sound started first.
    const auto first = std::find(samples.begin(), samples.end(), kFirst);
    const auto second = std::find(samples.begin(), samples.end(), kSecond);
    ASSERT_NE(first, samples.end());
    ASSERT_NE(second, samples.end());
    EXPECT_LT(first, second);
    // All 2205 samples of each sound come through unchanged. If the two sounds had overlapped,
    // mixing would have summed samples and lowered these counts.
    EXPECT_EQ(std::count(samples.begin(), samples.end(), kFirst), 2205);
    EXPECT_EQ(std::count(samples.begin(), samples.end(), kSecond), 2205);
    // No sample of the first sound appears after the second begins, so the two did not interleave.
    EXPECT_EQ(std::find(second, samples.end(), kFirst), samples.end());
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(ShippedSounds, EverySoundIdHasItsOwnPlayableFile) {
#ifndef VELMORA_HAVE_SOUNDS
    GTEST_SKIP() << "the sound generator is not part of this build";
#endif
    const std::filesystem::path programFolder = VELMORA_RUNTIME_DIR;
    std::set<std::string> contents;
    for (std::int64_t id = 1; id <= 16; ++id) { // 16: the default sound
        const auto path = SoundFilePath(programFolder, id);
        const auto bytes = ReadFileBytes(path, 1u << 20);
        ASSERT_TRUE(bytes.has_value()) << path;
        // insert returns false for contents already in the set, which flags two ids that share
        // identical bytes.
        EXPECT_TRUE(contents.insert(*bytes).second) << path << " sounds like another one";

        SDL_AudioSpec wavFormat{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // SDL_LoadWAV parses the header, so a file that only exists but is not valid WAV fails
        // here. The buffer is freed at once because only the result matters.
        ASSERT_NE(SDL_LoadWAV(path.string().c_str(), &wavFormat, &buffer, &length), nullptr)
            << path;
        EXPECT_GT(length, 0u);
        SDL_FreeWAV(buffer);
    }
}

} // namespace
} // namespace velmora
