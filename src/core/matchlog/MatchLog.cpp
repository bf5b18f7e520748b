#include "core/matchlog/MatchLog.h"

#include "core/text/TextOps.h"
#include "core/time/LocalTime.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {
constexpr std::size_t kMaxErrorText = 255;

// The longest file name the file systems take, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;
constexpr std::u16string_view kExtension = u".log";
// "~" and sixteen hexadecimal digits.
constexpr std::size_t kHashTextLength = 17;

std::uint64_t Fnv1a(std::string_view bytes) {
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    return hash;
}

// The leading code points of text that take at most budget bytes in UTF-8.
std::u16string Utf8Prefix(std::u16string_view text, std::size_t budget) {
    std::u16string kept;
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF &&
                          text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        const std::u16string_view point = text.substr(i, pair ? 2 : 1);
        const std::size_t size = ToUtf8(point).size();
        if (used + size > budget) {
            break;
        }
        kept += point;
        used += size;
        i += point.size();
    }
    return kept;
}

// A name too long for the file system keeps its start and gets a hash of the
// whole, so that the same match still finds the same file.
std::u16string FittingLeaf(const std::u16string& leaf) {
    const std::string bytes = ToUtf8(leaf);
    if (bytes.size() + kExtension.size() <= kMaxFileNameBytes) {
        return leaf;
    }
    char hash[kHashTextLength + 1];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(Fnv1a(bytes)));
    std::u16string fitted =
        Utf8Prefix(leaf, kMaxFileNameBytes - kExtension.size() - kHashTextLength);
    fitted += FromUtf8(hash);
    return fitted;
}

std::u16string OpenFailure(int error) {
    std::string message = std::strerror(error);
    if (message.size() > kMaxErrorText) {
        message.resize(kMaxErrorText);
    }
    return u"The data file could not be opened Error: " + FromUtf8(message);
}
} // namespace

CMatchLog::~CMatchLog() {
    CloseMatchLog();
}

std::u16string CMatchLog::SafeNamePart(std::u16string_view name) {
    std::u16string safe;
    safe.reserve(name.size());
    for (const char16_t c : name) {
        if (c == u'/' || c == u'\\' || c < 0x20 || c == 0x7F) {
            continue;
        }
        if (c == u'.' && !safe.empty() && safe.back() == u'.') {
            continue;
        }
        safe += c;
    }
    return safe;
}

std::u16string CMatchLog::FileName(std::u16string_view folder, TimeSec start,
                                   std::u16string_view green, std::u16string_view blue,
                                   std::u16string_view red) {
    std::u16string leaf = CLocalTime::Format(start, "%U%H%M");
    leaf += u'_';
    leaf += SafeNamePart(green);
    leaf += u'-';
    leaf += SafeNamePart(blue);
    leaf += u'-';
    leaf += SafeNamePart(red);
    std::u16string name(folder);
    name += u'/';
    name += FittingLeaf(leaf);
    name += kExtension;
    return name;
}

std::u16string CMatchLog::HeaderLine(std::u16string_view green, std::u16string_view blue,
                                     std::u16string_view red) {
    std::u16string line = u"Match : ";
    line += green;
    line += u" , ";
    line += blue;
    line += u" , ";
    line += red;
    line += u" ;";
    return line;
}

std::u16string CMatchLog::OpenMatchLog(const std::u16string& path) {
    CloseMatchLog();
    const std::filesystem::path file(ToUtf8(path));
    if (file.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    // A link planted under the log's name is never followed, and opening
    // never waits (a named pipe without a reader would hold the window).
    const int descriptor = ::open(
        file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        return OpenFailure(errno);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return OpenFailure(error);
    }
    // Only a plain file is written to: no device, pipe or socket.
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return OpenFailure(EINVAL);
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (status.st_size >= kSizeLimit) {
        if (::ftruncate(descriptor, 0) != 0) {
            const int error = errno;
            ::close(descriptor);
            return OpenFailure(error);
        }
    }
    ::lseek(descriptor, 0, SEEK_END);
    descriptor_ = descriptor;
    WriteText(u"\r\n\r\n");
    return {};
}

std::u16string CMatchLog::PlainLine(std::u16string_view text) {
    std::u16string line(text);
    for (char16_t& c : line) {
        if (IsLineBreaking(c)) {
            c = kReplacement;
        }
    }
    return line;
}

bool CMatchLog::IsLineBreaking(char16_t c) {
    // C0 and C1 controls, DEL, and the two Unicode line breaks.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

void CMatchLog::WriteMatchLogLine(std::u16string_view text) {
    if (descriptor_ < 0) {
        return;
    }
    // Service text (names) must never start a line of its own.
    std::u16string line = PlainLine(text);
    line += u"\r\n";
    WriteText(line);
}

void CMatchLog::CloseMatchLog() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    failing_ = false;
}

void CMatchLog::WriteText(std::u16string_view text) {
    failing_ = !WriteWhole(ToUtf8(text));
}

bool CMatchLog::WriteWhole(std::string_view bytes) {
    const off_t start = ::lseek(descriptor_, 0, SEEK_CUR);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // The line is lost, not cut: a part of it would run into the next one.
            if (done > 0 && start >= 0 && ::ftruncate(descriptor_, start) == 0) {
                ::lseek(descriptor_, start, SEEK_SET);
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace velmora
