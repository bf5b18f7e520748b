/*
 * Maps a numeric sound id to a WAV file name and to its path in the Snd folder below the program
 * folder. Ids 1 to 15 index kSoundFiles one-based; every other id, including zero and negatives,
 * gets Default.wav.
 */
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace velmora {

// The notification sounds, by sound id, in the folder "Snd" beside the program.
inline constexpr std::string_view kSoundFolder = "Snd";
inline constexpr std::array<std::string_view, 15> kSoundFiles = {
    "Claim.wav",         // 1
    "GuildClaim.wav",    // 2
    "LostClaim.wav",     // 3
    "GuildNeutral.wav",  // 4
    "KeepClaim.wav",     // 5
    "KeepLost.wav",      // 6
    "CampWon.wav",       // 7
    "CampLost.wav",      // 8
    "RuinWon.wav",       // 9
    "RuinLost.wav",      // 10
    "SMWon.wav",         // 11
    "SMLost.wav",        // 12
    "BloodLustWon.wav",  // 13
    "BloodLustLost.wav", // 14
    "SiegeTimer.wav",    // 15
};
// Played for any other id.
inline constexpr std::string_view kDefaultSoundFile = "Default.wav";

// Example: id 3 takes entry 2, LostClaim.wav; id 16 is out of range and gives Default.wav.
inline std::string_view SoundFileName(std::int64_t soundId) {
    if (soundId >= 1 && soundId <= static_cast<std::int64_t>(kSoundFiles.size())) {
        return kSoundFiles[static_cast<std::size_t>(soundId - 1)];
    }
    return kDefaultSoundFile;
}

inline std::filesystem::path SoundFilePath(const std::filesystem::path& programFolder,
                                           std::int64_t soundId) {
    return programFolder / kSoundFolder / SoundFileName(soundId);
}

} // namespace velmora
