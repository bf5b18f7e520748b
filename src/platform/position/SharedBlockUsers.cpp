#include "platform/position/SharedBlockUsers.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr mode_t kGroupAndOthers = S_IRWXG | S_IRWXO;
constexpr std::size_t kMapsLineBytes = 4096;

struct CFileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const CFileId&) const = default;
};

enum class EUse { Unused, Used, Unknown };

struct CDirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirPtr = std::unique_ptr<DIR, CDirCloser>;

bool IsNumber(const char* text) {
    if (!*text) {
        return false;
    }
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') {
            return false;
        }
    }
    return true;
}

// Whether the process holds the file open (not counting skipDescriptor).
EUse DescriptorUse(const std::string& process, const CFileId& file, int skipDescriptor) {
    const std::string folder = process + "/fd";
    const DirPtr dir(opendir(folder.c_str()));
    if (!dir) {
        // Gone, or a process of another user: neither can hold the object.
        return errno == ENOENT || errno == EACCES ? EUse::Unused : EUse::Unknown;
    }
    while (const dirent* entry = readdir(dir.get())) {
        if (!IsNumber(entry->d_name) || std::atoi(entry->d_name) == skipDescriptor) {
            continue;
        }
        struct stat status {};
        if (stat((folder + "/" + entry->d_name).c_str(), &status) == 0 &&
            CFileId{status.st_dev, status.st_ino} == file) {
            return EUse::Used;
        }
    }
    return EUse::Unused;
}

struct CFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Whether the process has the file mapped (the descriptor may be closed).
EUse MappingUse(const std::string& process, const CFileId& file) {
    const std::unique_ptr<std::FILE, CFileCloser> maps(
        std::fopen((process + "/maps").c_str(), "re"));
    if (!maps) {
        // Gone, or closed to inspection like a process of another user.
        return errno == ENOENT || errno == EACCES || errno == ESRCH ? EUse::Unused : EUse::Unknown;
    }
    char line[kMapsLineBytes];
    while (std::fgets(line, sizeof line, maps.get()) != nullptr) {
        unsigned int major = 0;
        unsigned int minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line, "%*s %*s %*s %x:%x %llu", &major, &minor, &inode) == 3 &&
            inode == file.inode && makedev(major, minor) == file.device) {
            return EUse::Used;
        }
        // A line longer than the buffer (a long path) goes on in the next read,
        // where the scan finds no fields.
    }
    return EUse::Unused;
}

} // namespace

bool CSharedBlockUsers::IsUnusedOutside(int ownDescriptor, const std::string& systemName) {
    struct stat own {};
    if (fstat(ownDescriptor, &own) != 0 || own.st_uid != geteuid() ||
        (own.st_mode & kGroupAndOthers) != 0) {
        return false;
    }
    const CFileId file{own.st_dev, own.st_ino};
    // The name must still lead to this object, not to one made since.
    const int named = shm_open(systemName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
    if (named < 0) {
        return false;
    }
    struct stat current {};
    const bool same =
        fstat(named, &current) == 0 && CFileId{current.st_dev, current.st_ino} == file;
    close(named);
    if (!same) {
        return false;
    }

    const DirPtr processes(opendir("/proc"));
    if (!processes) {
        return false;
    }
    const std::string self = std::to_string(getpid());
    while (const dirent* entry = readdir(processes.get())) {
        if (!IsNumber(entry->d_name)) {
            continue;
        }
        const std::string process = std::string("/proc/") + entry->d_name;
        const int skip = entry->d_name == self ? ownDescriptor : -1;
        if (DescriptorUse(process, file, skip) != EUse::Unused) {
            return false;
        }
        struct stat owner {};
        if (stat(process.c_str(), &owner) == 0 && owner.st_uid != own.st_uid) {
            continue; // its mappings are not ours to read
        }
        if (MappingUse(process, file) != EUse::Unused) {
            return false;
        }
    }
    return true;
}

} // namespace velmora
