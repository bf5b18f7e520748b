#include "platform/position/PositionLink.h"

#include "core/map/PositionLinkName.h"

#include <cstring>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include "platform/position/SharedBlockUsers.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

bool IsUsableName(std::string_view name) {
    return CPositionLinkName::IsValid(std::u16string(name.begin(), name.end()));
}

} // namespace

CPositionLink::~CPositionLink() {
    ClosePositionLink();
}

#ifdef _WIN32

bool CPositionLink::IsOpen() const {
    return view_ != nullptr;
}

std::string CPositionLink::SystemName(std::string_view name) {
    return std::string(name);
}

int CPositionLink::OpenPositionLink(std::string_view name, EOpen mode) {
    ClosePositionLink();
    if (!IsUsableName(name)) {
        return -1;
    }
    // Valid names are plain ASCII: widening each character is exact.
    const std::wstring wide(name.begin(), name.end());
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, wide.c_str());
    bool created = false;
    if (!mapping && mode == EOpen::OpenOrCreate) {
        // Backed by the paging file, which starts out zero-filled.
        mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     static_cast<DWORD>(CPositionBlock::kSize), wide.c_str());
        created = mapping && GetLastError() != ERROR_ALREADY_EXISTS;
    }
    if (!mapping) {
        return -1;
    }
    // Mapping more than the object holds fails here: a short block is no link.
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, CPositionBlock::kSize);
    if (!view) {
        CloseHandle(mapping);
        return -1;
    }
    mapping_ = mapping;
    view_ = view;
    created_ = created;
    return 0;
}

void CPositionLink::ClosePositionLink() {
    if (view_) {
        UnmapViewOfFile(view_);
        view_ = nullptr;
    }
    if (mapping_) {
        CloseHandle(mapping_);
        mapping_ = nullptr;
    }
    created_ = false;
}

bool CPositionLink::CopyBlock(CPositionBlock::Bytes& out) const {
    if (!view_) {
        return false;
    }
    std::memcpy(out.data(), view_, out.size());
    return true;
}

#else

std::string CPositionLink::SystemName(std::string_view name) {
    return "/" + std::string(name);
}

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Opening never waits (a named pipe planted under the name would hold the
// start for ever) and never follows a link.
int OpenBlock(const std::string& systemName, int flags) {
    return shm_open(systemName.c_str(), flags | O_NONBLOCK | O_NOCTTY, kOwnerOnly);
}

bool IsRegularFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

int CPositionLink::OpenPositionLink(std::string_view name, EOpen mode) {
    ClosePositionLink();
    if (!IsUsableName(name)) {
        return -1;
    }
    const std::string systemName = SystemName(name);
    int descriptor = OpenBlock(systemName, O_RDONLY);
    bool created = false;
    if (descriptor < 0 && errno == ENOENT && mode == EOpen::OpenOrCreate) {
        descriptor = OpenBlock(systemName, O_RDWR | O_CREAT | O_EXCL);
        if (descriptor >= 0) {
            created = true;
            // The new object grows filled with zeros.
            if (ftruncate(descriptor, static_cast<off_t>(CPositionBlock::kSize)) != 0) {
                close(descriptor);
                shm_unlink(systemName.c_str());
                return -1;
            }
        } else if (errno == EEXIST) {
            // The game made it in the meantime.
            descriptor = OpenBlock(systemName, O_RDONLY);
        }
    }
    if (descriptor < 0) {
        return -1;
    }
    // Only a plain shared memory object is a block: no pipe, device or socket.
    if (!IsRegularFile(descriptor)) {
        close(descriptor);
        return -1;
    }
    descriptor_ = descriptor;
    systemName_ = systemName;
    created_ = created;
    return 0;
}

void CPositionLink::ClosePositionLink() {
    if (descriptor_ < 0) {
        return;
    }
    if (created_ && CSharedBlockUsers::IsUnusedOutside(descriptor_, systemName_)) {
        shm_unlink(systemName_.c_str());
    }
    close(descriptor_);
    descriptor_ = -1;
    systemName_.clear();
    created_ = false;
}

bool CPositionLink::IsOpen() const {
    return descriptor_ >= 0;
}

bool CPositionLink::CopyBlock(CPositionBlock::Bytes& out) const {
    if (descriptor_ < 0) {
        return false;
    }
    // Read, not mapped: another process may shrink the object at any moment,
    // and a mapping would fault past its end. A short read is no position.
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got =
            pread(descriptor_, out.data() + done, out.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

#endif

} // namespace velmora
