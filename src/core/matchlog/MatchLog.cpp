#include "core/matchlog/MatchLog.h"

#include "core/text/TextOps.h"
#include "core/time/LocalTime.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {
constexpr std::size_t kMaxErrorText = 255;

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
    std::u16string name(folder);
    name += u'/';
    name += CLocalTime::Format(start, "%U%H%M");
    name += u'_';
    name += SafeNamePart(green);
    name += u'-';
    name += SafeNamePart(blue);
    name += u'-';
    name += SafeNamePart(red);
    name += u".log";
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

void CMatchLog::WriteMatchLogLine(std::u16string_view text) {
    if (descriptor_ < 0) {
        return;
    }
    std::u16string line(text);
    line += u"\r\n";
    WriteText(line);
}

void CMatchLog::CloseMatchLog() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

void CMatchLog::WriteText(std::u16string_view text) {
    const std::string bytes = ToUtf8(text);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return; // the line is lost; the file stays open
        }
        done += static_cast<std::size_t>(written);
    }
}

} // namespace velmora
