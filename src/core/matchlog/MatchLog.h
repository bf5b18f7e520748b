#pragma once

#include "core/matchlog/MatchLogWriter.h"
#include "core/time/Clock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The per-match log: UTF-8 without a byte-order mark, CRLF line ends, one
// file open at most, every line written straight through, whole or not at
// all. A file that has reached 5,000,000 bytes is emptied when it is opened
// again.
class CMatchLog final : public IMatchLogWriter {
public:
    static constexpr std::int64_t kSizeLimit = 5'000'000;

    CMatchLog() = default;
    ~CMatchLog() override;
    CMatchLog(const CMatchLog&) = delete;
    CMatchLog& operator=(const CMatchLog&) = delete;

    // "<folder>/<%U%H%M of start>_<green>-<blue>-<red>.log" with the world
    // names made safe for a file name; a name over 255 bytes keeps its start
    // and ends in "~" and a hash of the whole before ".log".
    static std::u16string FileName(std::u16string_view folder, TimeSec start,
                                   std::u16string_view green, std::u16string_view blue,
                                   std::u16string_view red);
    // A world name without path separators, control characters or "..".
    static std::u16string SafeNamePart(std::u16string_view name);
    // "Match : green , blue , red ;"
    static std::u16string HeaderLine(std::u16string_view green, std::u16string_view blue,
                                     std::u16string_view red);

    // Creates a missing folder, opens without truncating (or truncated when
    // the file has reached the size limit) and writes two empty lines. A name
    // that is a symbolic link or anything but a plain file is refused.
    std::u16string OpenMatchLog(const std::u16string& path) override;
    void WriteMatchLogLine(std::u16string_view text) override;
    void CloseMatchLog() override;
    bool IsMatchLogOpen() const override { return descriptor_ >= 0; }
    bool IsMatchLogFailing() const override { return failing_; }

    // The text with every control character and line break replaced.
    static std::u16string PlainLine(std::u16string_view text);

private:
    static constexpr char16_t kReplacement = u'\uFFFD';

    static bool IsLineBreaking(char16_t c);
    void WriteText(std::u16string_view text);
    // Writes all of bytes or, when the file takes only part, cuts the file
    // back to where it ended before; false when nothing was written.
    bool WriteWhole(std::string_view bytes);

    int descriptor_ = -1;
    bool failing_ = false;
};

} // namespace velmora
