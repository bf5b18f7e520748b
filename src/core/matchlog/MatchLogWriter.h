#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The match log as the dashboard uses it (CMatchLog writes the file).
class IMatchLogWriter {
public:
    virtual ~IMatchLogWriter() = default;
    // Opens (or reopens) the file and writes the two empty lines. Returns an
    // empty text on success, otherwise the message to show to the user.
    virtual std::u16string OpenMatchLog(const std::u16string& path) = 0;
    // Appends one line when a file is open; otherwise does nothing.
    virtual void WriteMatchLogLine(std::u16string_view text) = 0;
    virtual void CloseMatchLog() = 0;
    virtual bool IsMatchLogOpen() const = 0;
    // Whether the last line could not be written (a full disk, a file-size
    // limit); false again once a line is written or the log is closed.
    virtual bool IsMatchLogFailing() const = 0;
};

} // namespace velmora
