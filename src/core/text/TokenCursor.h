#pragma once

#include "core/text/CharSet.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Walks a document token by token. The cursor does not own its text: the
// caller keeps the text alive while tokens (views into it) are in use.
class CTokenCursor {
public:
    CTokenCursor() = default;
    explicit CTokenCursor(std::u16string_view text);

    // Skips leading delimiters, returns the run up to the next delimiter and
    // consumes exactly one delimiter after it.
    inline std::u16string_view NextToken(const CCharSet& delimiters);
    bool IsAtEnd() const { return position_ == -1; }

    std::int32_t Position() const { return position_; }
    void SetPosition(std::int32_t position) { position_ = position; }
    std::u16string_view Text() const { return text_; }

private:
    std::u16string_view text_;
    std::int32_t position_ = 0;
};

// Inline: the readers call it with constant sets, which the compiler then folds.
std::u16string_view CTokenCursor::NextToken(const CCharSet& delimiters) {
    if (position_ < 0) {
        return {};
    }
    const std::size_t n = text_.size();
    std::size_t i = static_cast<std::size_t>(position_);
    while (i < n && delimiters.Contains(text_[i])) {
        ++i;
    }
    if (i >= n) {
        position_ = -1;
        return {};
    }
    const std::size_t start = i;
    while (i < n && !delimiters.Contains(text_[i])) {
        ++i;
    }
    position_ = static_cast<std::int32_t>(i + 1);
    return text_.substr(start, i - start);
}

} // namespace velmora
