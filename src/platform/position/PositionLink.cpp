#include "platform/position/PositionLink.h"

#include "core/map/PositionLinkName.h"

#include <cstring>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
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

bool CPositionLink::IsOpen() const {
    return view_ != nullptr;
}

#ifdef _WIN32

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

// The size of the object behind descriptor; -1 when it cannot be learnt or
// is no shared memory object.
off_t ObjectSize(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return -1;
    }
    return status.st_size;
}

constexpr off_t kBlockSize = static_cast<off_t>(CPositionBlock::kSize);

} // namespace

int CPositionLink::OpenPositionLink(std::string_view name, EOpen mode) {
    ClosePositionLink();
    if (!IsUsableName(name)) {
        return -1;
    }
    const std::string systemName = SystemName(name);
    int descriptor = shm_open(systemName.c_str(), O_RDONLY, 0);
    bool created = false;
    if (descriptor < 0 && errno == ENOENT && mode == EOpen::OpenOrCreate) {
        descriptor = shm_open(systemName.c_str(), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) {
            created = true;
            // The new object grows filled with zeros.
            if (ftruncate(descriptor, kBlockSize) != 0) {
                close(descriptor);
                shm_unlink(systemName.c_str());
                return -1;
            }
        } else if (errno == EEXIST) {
            // The game made it in the meantime.
            descriptor = shm_open(systemName.c_str(), O_RDONLY, 0);
        }
    }
    if (descriptor < 0) {
        return -1;
    }
    // Reading past the end of a mapped object raises SIGBUS: a short object is no link.
    if (ObjectSize(descriptor) < kBlockSize) {
        close(descriptor);
        return -1;
    }
    void* view = mmap(nullptr, CPositionBlock::kSize, PROT_READ, MAP_SHARED, descriptor, 0);
    if (view == MAP_FAILED) {
        close(descriptor);
        return -1;
    }
    descriptor_ = descriptor;
    view_ = view;
    created_ = created;
    return 0;
}

void CPositionLink::ClosePositionLink() {
    if (view_) {
        munmap(const_cast<void*>(view_), CPositionBlock::kSize);
        view_ = nullptr;
    }
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
    created_ = false;
}

bool CPositionLink::CopyBlock(CPositionBlock::Bytes& out) const {
    if (!view_) {
        return false;
    }
    // Another process may have shrunk the object since it was mapped.
    if (ObjectSize(descriptor_) < kBlockSize) {
        return false;
    }
    std::memcpy(out.data(), view_, out.size());
    return true;
}

#endif

} // namespace velmora
