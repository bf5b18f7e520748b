#pragma once

#include "core/map/PositionBlockSource.h"

#include <string>
#include <string_view>

namespace velmora {

// The shared block the game publishes the player's position in: a named
// shared memory object (POSIX), read into the caller's buffer on every copy,
// or a named file mapping (Windows), mapped read-only. Created empty (all
// zeros, readable by this user only) when the game has not made it yet, so
// that the game finds it when it starts; a block made here is removed again
// on closing when no other process has it open or mapped.
class CPositionLink final : public IPositionBlockSource {
public:
    enum class EOpen {
        OpenOrCreate, // the dashboard: the game may start later
        OpenExisting, // a one-time look: never leaves a block behind
    };

    CPositionLink() = default;
    ~CPositionLink() override;
    CPositionLink(const CPositionLink&) = delete;
    CPositionLink& operator=(const CPositionLink&) = delete;

    // 0 when the block is open, -1 otherwise (no link). A name that is not a
    // valid link name, anything but a plain shared memory object (a named
    // pipe never holds the open), or any failing step gives -1 and leaves
    // nothing open. A block shorter than the layout opens but gives no
    // position until it has grown.
    int OpenPositionLink(std::string_view name, EOpen mode = EOpen::OpenOrCreate);
    // Closes the block, removing it when it was made here and nobody else
    // uses it; harmless when nothing is open.
    void ClosePositionLink();
    bool IsOpen() const;
    // Whether this link made the block (it did not exist before).
    bool Created() const { return created_; }

    bool CopyBlock(CPositionBlock::Bytes& out) const override;

    // The operating system's name of a link name ("/NAME" for POSIX).
    static std::string SystemName(std::string_view name);

private:
    bool created_ = false;
#ifdef _WIN32
    const void* view_ = nullptr;
    void* mapping_ = nullptr;
#else
    int descriptor_ = -1;
    std::string systemName_;
#endif
};

} // namespace velmora
