#pragma once

#include <atomic>
#include <filesystem>

namespace velmora {

// Plays one sound file to its end before returning; stops early when cancel
// becomes true. A file that cannot be played plays nothing.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const std::filesystem::path& file, const std::atomic<bool>& cancel) = 0;
};

} // namespace velmora
