#pragma once

#include "core/map/PositionBlock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

namespace velmora::test {

// The game's side of a position block in POSIX shared memory, under a name
// only this test process uses ("<prefix>-<pid>-<n>"). The object is removed
// when this one goes.
class CGamePositionBlock {
public:
    explicit CGamePositionBlock(const std::string& prefix) {
        static int counter = 0;
        name_ = prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    }
    ~CGamePositionBlock() { shm_unlink(SystemName().c_str()); }
    CGamePositionBlock(const CGamePositionBlock&) = delete;
    CGamePositionBlock& operator=(const CGamePositionBlock&) = delete;

    // The name as a profile gives it, and as the system knows it.
    const std::string& Name() const { return name_; }
    std::string SystemName() const { return "/" + name_; }

    bool Exists() const {
        const int descriptor = shm_open(SystemName().c_str(), O_RDONLY, 0);
        if (descriptor >= 0) {
            close(descriptor);
        }
        return descriptor >= 0;
    }

    // Makes the block with the given size, or gives an existing one that size.
    void Make(off_t size) {
        const int descriptor = shm_open(SystemName().c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(ftruncate(descriptor, size), 0);
        close(descriptor);
    }

    // Writes a position into the existing block.
    void Write(const CLinkPosition& position) {
        const int descriptor = shm_open(SystemName().c_str(), O_RDWR, 0);
        ASSERT_GE(descriptor, 0);
        void* view =
            mmap(nullptr, CPositionBlock::kSize, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
        close(descriptor);
        ASSERT_NE(view, MAP_FAILED);
        CPositionBlock::Write({static_cast<std::byte*>(view), CPositionBlock::kSize}, position);
        munmap(view, CPositionBlock::kSize);
    }

private:
    std::string name_;
};

} // namespace velmora::test
